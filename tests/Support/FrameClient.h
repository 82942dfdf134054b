#pragma once
// A bare asio client of the game-server protocol for tests: it masks and unmasks frames with the
// build's mask table by itself, so it checks the server's wire format rather than sharing its code.
// Every wait is bounded; a wait that runs out throws.

#include "SeashellConfig.h"

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct Frame {
    uint16_t word0 = 0;
    uint16_t length = 0;
    std::vector<uint8_t> body;

    uint16_t Type() const { return body.size() < 2 ? 0 : uint16_t(body[0] | body[1] << 8); }
};

inline uint16_t TableMask(uint16_t key, uint32_t counter)
{
    return uint16_t(key ^ BuildConfig::kSocketMaskTable[counter % 64]);
}

inline void PutWord(std::vector<uint8_t>& bytes, uint16_t value)
{
    bytes.push_back(uint8_t(value));
    bytes.push_back(uint8_t(value >> 8));
}

inline uint16_t WordAt(std::span<const uint8_t> bytes, size_t at)
{
    return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

// A body made of a type word and the given words, then `payload`.
inline std::vector<uint8_t> Body(
    uint16_t type, std::initializer_list<uint16_t> words = {}, std::string_view payload = {})
{
    std::vector<uint8_t> body;
    PutWord(body, type);
    for (uint16_t w : words)
        PutWord(body, w);
    body.insert(body.end(), payload.begin(), payload.end());
    return body;
}

// Header (word 0 = `word0`, the total length) and body, not yet masked.
inline std::vector<uint8_t> Unmasked(std::span<const uint8_t> body, uint16_t word0 = 0)
{
    std::vector<uint8_t> frame;
    PutWord(frame, word0);
    PutWord(frame, uint16_t(4 + body.size()));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

inline void MaskWords(std::vector<uint8_t>& frame, uint16_t mask)
{
    for (size_t at = 0; at + 2 <= frame.size() && at < 6; at += 2) {
        const uint16_t word = uint16_t(WordAt(frame, at) ^ mask);
        frame[at] = uint8_t(word);
        frame[at + 1] = uint8_t(word >> 8);
    }
}

class FrameClient {
public:
    static constexpr auto kLimit = std::chrono::seconds(10);

    explicit FrameClient(uint16_t port)
    {
        const asio::ip::tcp::endpoint server(asio::ip::address_v4::loopback(), port);
        Check(Await([&](auto done) { socket_.async_connect(server, [done](asio::error_code ec) { done(ec, 0); }); }),
            "connect");
    }

    // Reads the greeting (masked with key 0, counter 0) and takes its key for every later frame.
    uint16_t TakeGreeting()
    {
        const Frame greeting = Receive();
        if (greeting.body.size() != 4) throw std::runtime_error("greeting of " + std::to_string(greeting.length));
        key = WordAt(greeting.body, 2);
        return key;
    }

    // Masks the frame with the send counter, which advances, and writes it.
    void Send(std::vector<uint8_t> frame)
    {
        MaskWords(frame, TableMask(key, sendIndex++));
        Write(frame);
    }
    void SendBody(std::span<const uint8_t> body, uint16_t word0 = 0) { Send(Unmasked(body, word0)); }

    void Write(std::span<const uint8_t> bytes)
    {
        Check(Await([&](auto done) { asio::async_write(socket_, asio::buffer(bytes.data(), bytes.size()), done); }),
            "write");
    }

    std::vector<uint8_t> ReadExactly(size_t n)
    {
        std::vector<uint8_t> bytes(n);
        Check(Await([&](auto done) { asio::async_read(socket_, asio::buffer(bytes), done); }), "read");
        return bytes;
    }

    // Whatever one read returns once something has arrived.
    std::vector<uint8_t> ReadSome(size_t most)
    {
        std::vector<uint8_t> bytes(most);
        size_t got = 0;
        Check(Await([&](auto done) {
            socket_.async_read_some(asio::buffer(bytes), [&got, done](asio::error_code ec, size_t n) {
                got = n;
                done(ec, n);
            });
        }),
            "read");
        bytes.resize(got);
        return bytes;
    }

    Frame Receive()
    {
        return Unmask(ReadExactly(4), [&](size_t n) { return ReadExactly(n); });
    }

    // Unmasks a frame read as header, then body; the counter advances.
    template <class ReadBody>
    Frame Unmask(const std::vector<uint8_t>& header, ReadBody&& readBody)
    {
        const uint16_t mask = TableMask(key, receiveIndex++);
        Frame frame {uint16_t(WordAt(header, 0) ^ mask), uint16_t(WordAt(header, 2) ^ mask), {}};
        if (frame.length < 4) throw std::runtime_error("frame length " + std::to_string(frame.length));
        frame.body = readBody(frame.length - 4);
        if (frame.body.size() >= 2) {
            const uint16_t first = uint16_t(WordAt(frame.body, 0) ^ mask);
            frame.body[0] = uint8_t(first);
            frame.body[1] = uint8_t(first >> 8);
        }
        return frame;
    }

    // Unmasks the frame at the start of bytes read in one piece; the counter advances.
    Frame Parse(std::span<const uint8_t> bytes)
    {
        const std::vector<uint8_t> header(bytes.begin(), bytes.begin() + 4);
        return Unmask(header, [&](size_t n) {
            if (4 + n > bytes.size()) throw std::runtime_error("frame runs past the bytes read");
            return std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 4 + n);
        });
    }

    size_t Available()
    {
        asio::error_code ignored;
        return socket_.available(ignored);
    }

    // Whether the server ends the connection (end of stream or reset) before the limit;
    // anything that still arrives first is dropped.
    bool ServerCloses()
    {
        std::vector<uint8_t> sink(65536);
        for (;;) {
            const auto ec = Await([&](auto done) { socket_.async_read_some(asio::buffer(sink), done); });
            if (ec == asio::error::eof || ec == asio::error::connection_reset) return true;
            if (ec) return false;
        }
    }

    void Shutdown()
    {
        asio::error_code ignored;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    asio::io_context& Io() { return io_; }
    asio::ip::tcp::socket& Socket() { return socket_; }

    // Runs one asynchronous operation to its end or to `limit`; a late operation is cancelled
    // and reported as timed out.
    template <class Start>
    asio::error_code Await(Start&& start, std::chrono::milliseconds limit = kLimit)
    {
        std::optional<asio::error_code> result;
        io_.restart();
        start([&result](asio::error_code ec, size_t) { result = ec; });
        io_.run_for(limit);
        if (result) return *result;
        asio::error_code ignored;
        socket_.cancel(ignored);
        io_.restart();
        io_.run();
        return asio::error::timed_out;
    }

    uint16_t key = 0;
    uint32_t sendIndex = 0;
    uint32_t receiveIndex = 0;

private:
    static void Check(const asio::error_code& ec, const char* what)
    {
        if (ec) throw std::runtime_error(std::string(what) + ": " + ec.message());
    }

    asio::io_context io_;
    asio::ip::tcp::socket socket_ {io_};
};
