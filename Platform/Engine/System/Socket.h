#pragma once
// The language library's TCP stream socket, as the game-server connection uses it: an
// asynchronous connect completed on the I/O thread, reads of what is already waiting, sends that
// block for a bounded time, and a close that any thread may make. One small lock serialises the
// threads.

#include <asio/ip/tcp.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

namespace System {

class Socket : public std::enable_shared_from_this<Socket> {
public:
    enum class AddressFamily { InterNetwork, InterNetworkV6 };

    explicit Socket(AddressFamily family);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    AddressFamily family() const { return family_; }
    bool Connected() const { return connected_; }

    // Resolves `host` and connects to the first address of this socket's family; `done` runs on
    // the I/O thread once the attempt ends. Throws when the attempt cannot be started.
    void BeginConnect(const std::string& host, int32_t port, std::function<void()> done);
    // Bytes waiting to be read; 0 when not connected.
    size_t Available();
    // Waits at most `limit` for a byte to be waiting or the connection to end; for loops that
    // would otherwise spin on Available.
    bool WaitReadable(std::chrono::milliseconds limit);
    // Reads at most `count` of the bytes already waiting; never waits for more.
    size_t Receive(uint8_t* into, size_t count);
    // Sends all bytes or fails, waiting at most `limit` for the peer to take them (a peer that
    // stops reading fails with timed_out); the count is what went out. A failed send leaves the
    // connection broken, so the socket closes.
    size_t Send(const uint8_t* data, size_t count, std::chrono::milliseconds limit, std::error_code& error);
    // Ends the connection or a pending connect; a later BeginConnect opens the socket again.
    void Close();

private:
    // Puts the socket in non-blocking mode once; the caller holds mutex_.
    bool NonBlocking(std::error_code& error);

    const AddressFamily family_;
    std::mutex mutex_; // guards socket_ and resolver_ for the main and I/O threads
    asio::ip::tcp::socket socket_;
    asio::ip::tcp::resolver resolver_;
    std::atomic<bool> connected_ {false};
};

} // namespace System
