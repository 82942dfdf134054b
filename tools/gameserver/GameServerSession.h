#pragma once
// One client of the sample game server: reads its frames, answers them, and keeps the
// connection's session key and both frame counters. Lives on the server's I/O thread only.

#include "GameProtocol.h"
#include "GameServerEvent.h"

#include <asio.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class GameServerSession : public std::enable_shared_from_this<GameServerSession> {
public:
    using EventSink = std::function<void(const GameServerEvent&)>;
    using ClosedSink = std::function<void(uint32_t client)>;

    // `onEvent` belongs to the server and outlives every session; `onClosed` runs once, on close.
    GameServerSession(
        asio::ip::tcp::socket socket, uint32_t client, uint16_t key, const EventSink& onEvent, ClosedSink onClosed);

    // Sends the greeting and starts reading frames.
    void Start();
    // Closes the connection at once; completions still under way do nothing.
    void Close(std::string_view reason);

private:
    void ReadHeader();
    void OnHeader(const asio::error_code& ec);
    void OnBody(const asio::error_code& ec);
    void Handle(uint16_t type, std::span<const uint8_t> body);
    bool QueueLarge(std::span<const uint8_t> body);
    bool QueueSplit(std::span<const uint8_t> body);
    bool QueueBurst(std::span<const uint8_t> body);
    std::span<uint8_t> BeginFrame(uint16_t type, size_t total);
    void EndFrame(std::span<uint8_t> frame, uint16_t key);
    void Flush();
    void WriteNextPiece();
    void OnWritten(const asio::error_code& ec);
    void AfterOutput();
    bool CanRead() const;
    void Emit(GameServerEventKind kind, std::string_view text);

    asio::ip::tcp::socket socket_;
    asio::steady_timer pauseTimer_;
    const uint32_t client_;
    const uint16_t key_;
    const EventSink& onEvent_;
    ClosedSink onClosed_;

    uint32_t receiveIndex_ = 0;
    uint32_t sendIndex_ = 0;
    size_t inLength_ = 0;
    std::array<uint8_t, GameProtocol::kMaxFrame> in_ {};

    // Answers are appended to queued_ while sending_ is on the wire; the two swap when a write
    // ends, so both keep their capacity and a steady exchange allocates nothing.
    std::vector<uint8_t> queued_;
    std::vector<uint8_t> sending_;
    size_t sent_ = 0;
    // A split answer's cuts (offsets into its buffer) and pause; at most one is in flight.
    struct Cuts {
        std::array<size_t, GameProtocol::kMaxSplitCuts> at {};
        size_t count = 0;
        size_t next = 0;
        uint16_t pauseMs = 0;
        bool active = false;
    };
    Cuts queuedCuts_;
    Cuts sendingCuts_;

    bool reading_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool closed_ = false;
};
