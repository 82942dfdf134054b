#pragma once
// The sample game server: speaks the game-server protocol from the server's side to any number
// of clients, on one I/O thread of its own. It serves the tests, the benchmarks and the main job.

#include "GameServerEvent.h"

#include <asio.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class GameServerSession;

struct GameServerOptions {
    // Address or host name to listen on; port 0 takes a free port (Port() tells which).
    std::string host = "127.0.0.1";
    uint16_t port = 0;
    // Session key handed to every client; unset, each connection draws its own, never 0.
    std::optional<uint16_t> key;
    // Listen but never accept, with the accept queue kept full, so that a client's connect
    // neither succeeds nor fails (Linux).
    bool silent = false;
    // Stop by itself once the first client has gone.
    bool once = false;
    // Called on the I/O thread for every event; it must not block, nor call Stop.
    std::function<void(const GameServerEvent&)> onEvent;
};

class GameServer {
public:
    explicit GameServer(GameServerOptions options = {});
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds and listens (std::runtime_error when it cannot), then starts the I/O thread.
    void Start();
    // Closes every connection and the listener and joins the I/O thread. Safe to call again.
    void Stop();
    // Blocks until the server has stopped: after Stop, or with `once` after the first client.
    void Wait();

    uint16_t Port() const { return port_; }
    size_t OpenClients() const { return openClients_; }

private:
    void Accept();
    void OnClosed(uint32_t client);
    void FillAcceptQueue(asio::ip::tcp::endpoint target);
    void Shutdown();

    // Options first: sessions borrow onEvent until the io_context below is gone.
    const GameServerOptions options_;
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer acceptRetry_;
    // I/O thread only once started.
    std::vector<asio::ip::tcp::socket> fillers_;
    std::unordered_map<uint32_t, std::shared_ptr<GameServerSession>> sessions_;
    uint32_t nextClient_ = 1;
    std::mt19937 random_;
    bool shutDown_ = false;

    // Written by Start and the I/O thread, read by any thread.
    std::atomic<uint16_t> port_ = 0;
    std::atomic<size_t> openClients_ = 0;

    // Start, Stop and Wait may come from different threads.
    std::mutex controlMutex_;
    std::thread thread_;
    bool started_ = false;
    std::mutex stateMutex_;
    std::condition_variable stateChanged_;
    bool running_ = false;
};
