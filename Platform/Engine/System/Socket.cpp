#include "Engine/System/Socket.h"

#include "Engine/IoThread.h"

#include <asio/connect.hpp>

#include <poll.h>

#include <cerrno>

namespace System {

Socket::Socket(AddressFamily family)
    : family_(family)
    , socket_(Engine::IoThread::Context())
    , resolver_(Engine::IoThread::Context())
{
    socket_.open(family == AddressFamily::InterNetworkV6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4());
}

Socket::~Socket()
{
    Close();
}

void Socket::BeginConnect(const std::string& host, int32_t port, std::function<void()> done)
{
    std::lock_guard lock(mutex_);
    connected_ = false;
    if (!socket_.is_open())
        socket_.open(family_ == AddressFamily::InterNetworkV6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4());
    auto self = shared_from_this();
    resolver_.async_resolve(host, std::to_string(port), [self, done](std::error_code ec, auto results) {
        std::unique_lock lock(self->mutex_);
        if (ec || !self->socket_.is_open()) {
            lock.unlock();
            done();
            return;
        }
        // Only addresses the socket's family can reach.
        bool v6 = self->family_ == AddressFamily::InterNetworkV6;
        std::vector<asio::ip::tcp::endpoint> endpoints;
        for (const auto& entry : results)
            if (entry.endpoint().address().is_v6() == v6) endpoints.push_back(entry.endpoint());
        if (endpoints.empty()) {
            lock.unlock();
            done();
            return;
        }
        asio::async_connect(self->socket_, endpoints, [self, done](std::error_code ec, const auto&) {
            {
                std::lock_guard lock(self->mutex_);
                self->connected_ = !ec && self->socket_.is_open();
            }
            done();
        });
    });
}

size_t Socket::Available()
{
    if (!connected_) return 0;
    std::lock_guard lock(mutex_);
    std::error_code ec;
    size_t n = socket_.available(ec);
    return ec ? 0 : n;
}

bool Socket::WaitReadable(std::chrono::milliseconds limit)
{
    std::lock_guard lock(mutex_);
    if (!socket_.is_open()) return false;
    pollfd readable {socket_.native_handle(), POLLIN, 0};
    return ::poll(&readable, 1, static_cast<int>(limit.count())) > 0;
}

size_t Socket::Receive(uint8_t* into, size_t count)
{
    std::lock_guard lock(mutex_);
    std::error_code ec;
    // Non-blocking, so a read takes what is waiting and never waits: no separate count of the
    // waiting bytes first, which would cost a system call per read.
    if (count == 0 || !NonBlocking(ec)) return 0;
    size_t n = socket_.read_some(asio::buffer(into, count), ec);
    return ec ? 0 : n;
}

size_t Socket::Send(const uint8_t* data, size_t count, std::chrono::milliseconds limit, std::error_code& error)
{
    std::lock_guard lock(mutex_);
    error.clear();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    size_t sent = 0;
    // Non-blocking writes and a bounded wait between them: a blocking write would wait for a
    // peer that stopped reading for as long as it stays connected.
    NonBlocking(error);
    while (!error && sent < count) {
        sent += socket_.write_some(asio::buffer(data + sent, count - sent), error);
        if (error != asio::error::would_block && error != asio::error::try_again) continue;
        error.clear();
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            error = asio::error::timed_out;
            break;
        }
        pollfd writable {socket_.native_handle(), POLLOUT, 0};
        if (::poll(&writable, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            error = std::error_code(errno, std::generic_category());
    }
    if (error) {
        connected_ = false;
        std::error_code ignored;
        socket_.close(ignored);
    }
    return sent;
}

bool Socket::NonBlocking(std::error_code& error)
{
    // The flag is kept by asio, so only the first call on a connection costs a system call.
    if (!socket_.non_blocking()) socket_.non_blocking(true, error);
    return !error;
}

void Socket::Close()
{
    std::lock_guard lock(mutex_);
    connected_ = false;
    std::error_code ignored;
    resolver_.cancel();
    socket_.close(ignored);
}

} // namespace System
