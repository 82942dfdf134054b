#include "GameServer.h"

#include "GameServerSession.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

namespace {

constexpr const char* kCannotListen = "cannot listen on ";
constexpr const char* kStartedTwice = "the game server was started before";
constexpr const char* kCannotFillQueue = "cannot fill the accept queue of the silent listener";
constexpr const char* kServerStopped = "server stopped";

constexpr auto kAcceptRetry = std::chrono::milliseconds(100);
constexpr int kFillerConnectMs = 1000;
constexpr int kMaxFillers = 64;

// Connections waiting in a listener's accept queue, and whether the queue is full (Linux reports
// both through TCP_INFO on a listening socket).
struct AcceptQueue {
    uint32_t waiting;
    bool full;
};

AcceptQueue ReadAcceptQueue(int listener)
{
    tcp_info info {};
    socklen_t size = sizeof info;
    if (getsockopt(listener, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) throw std::runtime_error(kCannotFillQueue);
    return {info.tcpi_unacked, info.tcpi_unacked > info.tcpi_sacked};
}

// Connects with a time limit, so a queue that filled up meanwhile cannot hang the caller.
bool ConnectWithin(asio::ip::tcp::socket& socket, const asio::ip::tcp::endpoint& target, int limitMs)
{
    asio::error_code ec;
    socket.open(target.protocol(), ec);
    if (ec) return false;
    socket.non_blocking(true, ec);
    socket.connect(target, ec);
    if (!ec) return true;
    if (ec != asio::error::in_progress && ec != asio::error::would_block) return false;
    pollfd waiting {socket.native_handle(), POLLOUT, 0};
    if (poll(&waiting, 1, limitMs) != 1) return false;
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket.native_handle(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

} // namespace

GameServer::GameServer(GameServerOptions options)
    : options_(std::move(options))
    , work_(asio::make_work_guard(io_))
    , acceptor_(io_)
    , acceptRetry_(io_)
    , random_(std::random_device {}())
{
}

GameServer::~GameServer()
{
    Stop();
}

void GameServer::Start()
{
    std::lock_guard control(controlMutex_);
    if (started_) throw std::runtime_error(kStartedTwice);
    started_ = true;
    const std::string where = options_.host + ":" + std::to_string(options_.port);
    asio::ip::tcp::endpoint endpoint;
    try {
        asio::ip::tcp::resolver resolver(io_);
        const auto found = resolver.resolve(options_.host, std::to_string(options_.port),
            asio::ip::tcp::resolver::passive | asio::ip::tcp::resolver::numeric_service);
        endpoint = found.begin()->endpoint();
        acceptor_.open(endpoint.protocol());
        acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true));
        acceptor_.bind(endpoint);
        // A silent listener queues one connection at most; FillAcceptQueue puts its own there.
        acceptor_.listen(options_.silent ? 0 : asio::socket_base::max_listen_connections);
    } catch (const std::system_error& e) {
        throw std::runtime_error(kCannotListen + where + ": " + e.what());
    }
    port_ = acceptor_.local_endpoint().port();
    endpoint.port(port_);
    if (options_.silent)
        FillAcceptQueue(endpoint);
    else
        Accept();

    const std::string bound = endpoint.address().to_string() + ":" + std::to_string(port_.load());
    if (options_.onEvent)
        options_.onEvent(
            {GameServerEventKind::Listening, 0, 0, 0, 0, {}, options_.silent ? bound + " (silent)" : bound});
    {
        std::lock_guard lock(stateMutex_);
        running_ = true;
    }
    thread_ = std::thread([this] {
        io_.run();
        {
            std::lock_guard lock(stateMutex_);
            running_ = false;
        }
        stateChanged_.notify_all();
    });
}

void GameServer::Stop()
{
    std::lock_guard control(controlMutex_);
    if (!thread_.joinable()) return;
    asio::post(io_, [this] { Shutdown(); });
    thread_.join();
}

void GameServer::Wait()
{
    std::unique_lock lock(stateMutex_);
    stateChanged_.wait(lock, [this] { return !running_; });
}

void GameServer::Accept()
{
    acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (shutDown_) return;
        if (ec) {
            // Out of descriptors and the like: try again shortly rather than spin.
            acceptRetry_.expires_after(kAcceptRetry);
            acceptRetry_.async_wait([this](const asio::error_code& waitError) {
                if (!waitError && !shutDown_) Accept();
            });
            return;
        }
        asio::error_code ignored;
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        const uint32_t client = nextClient_++;
        const uint16_t key =
            options_.key ? *options_.key : uint16_t(std::uniform_int_distribution<uint32_t>(1, 0xFFFF)(random_));
        auto session = std::make_shared<GameServerSession>(
            std::move(socket), client, key, options_.onEvent, [this](uint32_t gone) { OnClosed(gone); });
        sessions_.emplace(client, session);
        ++openClients_;
        session->Start();
        Accept();
    });
}

void GameServer::OnClosed(uint32_t client)
{
    sessions_.erase(client);
    --openClients_;
    // Posted, so the closed client's own event is told first.
    if (options_.once) asio::post(io_, [this] { Shutdown(); });
}

void GameServer::FillAcceptQueue(asio::ip::tcp::endpoint target)
{
    if (target.address().is_unspecified())
        target.address(target.address().is_v6() ? asio::ip::address(asio::ip::address_v6::loopback())
                                                : asio::ip::address(asio::ip::address_v4::loopback()));
    for (int i = 0; i < kMaxFillers; ++i) {
        const AcceptQueue before = ReadAcceptQueue(acceptor_.native_handle());
        if (before.full) return;
        asio::ip::tcp::socket filler(io_);
        if (!ConnectWithin(filler, target, kFillerConnectMs)) throw std::runtime_error(kCannotFillQueue);
        fillers_.push_back(std::move(filler));
        // The listener counts the connection once the handshake's last step has reached it.
        for (int wait = 0;
             wait < kFillerConnectMs && ReadAcceptQueue(acceptor_.native_handle()).waiting <= before.waiting; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw std::runtime_error(kCannotFillQueue);
}

void GameServer::Shutdown()
{
    if (shutDown_) return;
    shutDown_ = true;
    asio::error_code ignored;
    acceptor_.close(ignored);
    acceptRetry_.cancel();
    for (auto& filler : fillers_)
        filler.close(ignored);
    fillers_.clear();
    auto sessions = std::move(sessions_);
    sessions_.clear();
    for (auto& [client, session] : sessions)
        session->Close(kServerStopped);
    work_.reset();
}
