#include "GameServerSession.h"

#include <algorithm>
#include <chrono>
#include <string>

using namespace GameProtocol;

namespace {

constexpr const char* kPeerClosed = "peer closed";
constexpr const char* kCloseRequested = "close requested";
constexpr const char* kBadFrameLength = "bad frame length ";
constexpr const char* kUnexpectedType = "unexpected message type ";
constexpr const char* kBadRequest = "bad request of type ";
constexpr const char* kReadError = "read error: ";
constexpr const char* kWriteError = "write error: ";

// Reading pauses while this much output waits, so a client that does not read cannot make the
// server grow without end.
constexpr size_t kMaxQueuedOutput = size_t(1) << 20;
constexpr size_t kInitialOutput = 2 * kMaxFrame;

} // namespace

GameServerSession::GameServerSession(
    asio::ip::tcp::socket socket, uint32_t client, uint16_t key, const EventSink& onEvent, ClosedSink onClosed)
    : socket_(std::move(socket))
    , pauseTimer_(socket_.get_executor())
    , client_(client)
    , key_(key)
    , onEvent_(onEvent)
    , onClosed_(std::move(onClosed))
{
    queued_.reserve(kInitialOutput);
    sending_.reserve(kInitialOutput);
}

void GameServerSession::Start()
{
    asio::error_code ignored;
    const auto peer = socket_.remote_endpoint(ignored);
    const std::string where = peer.address().to_string() + ":" + std::to_string(peer.port());
    Emit(GameServerEventKind::Accepted, where);

    auto frame = BeginFrame(Greeting, kHeaderSize + 4);
    WriteWord(frame.data() + 6, key_);
    // The client learns the key from this frame, so it goes out under key 0.
    EndFrame(frame, 0);
    Flush();
    ReadHeader();
}

void GameServerSession::Close(std::string_view reason)
{
    if (closed_) return;
    closed_ = true;
    asio::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    pauseTimer_.cancel();
    // The server forgets the client first, so whoever sees the event sees the server without it.
    if (onClosed_) onClosed_(client_);
    Emit(GameServerEventKind::Closed, reason);
}

void GameServerSession::ReadHeader()
{
    reading_ = true;
    asio::async_read(socket_, asio::buffer(in_.data(), kHeaderSize),
        [self = shared_from_this()](const asio::error_code& ec, size_t) { self->OnHeader(ec); });
}

void GameServerSession::OnHeader(const asio::error_code& ec)
{
    if (closed_) return;
    if (ec) return Close(ec == asio::error::eof ? std::string(kPeerClosed) : kReadError + ec.message());
    const uint16_t mask = Mask(key_, receiveIndex_);
    WriteWord(in_.data(), uint16_t(ReadWord(in_.data()) ^ mask));
    WriteWord(in_.data() + 2, uint16_t(ReadWord(in_.data() + 2) ^ mask));
    inLength_ = ReadWord(in_.data() + 2);
    if (inLength_ < kMinFrame || inLength_ > kMaxFrame) return Close(kBadFrameLength + std::to_string(inLength_));
    asio::async_read(socket_, asio::buffer(in_.data() + kHeaderSize, inLength_ - kHeaderSize),
        [self = shared_from_this()](const asio::error_code& ec, size_t) { self->OnBody(ec); });
}

void GameServerSession::OnBody(const asio::error_code& ec)
{
    if (closed_) return;
    if (ec) return Close(ec == asio::error::eof ? std::string(kPeerClosed) : kReadError + ec.message());
    WriteWord(in_.data() + 4, uint16_t(ReadWord(in_.data() + 4) ^ Mask(key_, receiveIndex_)));
    const uint16_t type = ReadWord(in_.data() + 4);
    const std::span<const uint8_t> body(in_.data() + kHeaderSize, inLength_ - kHeaderSize);
    if (onEvent_)
        onEvent_({GameServerEventKind::Received, client_, receiveIndex_, ReadWord(in_.data()), type, body, {}});
    ++receiveIndex_;
    Handle(type, body);
    if (closed_) return;
    Flush();
    if (CanRead())
        ReadHeader();
    else
        reading_ = false;
}

void GameServerSession::Handle(uint16_t type, std::span<const uint8_t> body)
{
    bool ok = true;
    switch (type) {
    case Echo: {
        auto frame = BeginFrame(Echo, kHeaderSize + body.size());
        std::copy(body.begin(), body.end(), frame.begin() + kHeaderSize);
        EndFrame(frame, key_);
        break;
    }
    case Large:
        ok = QueueLarge(body);
        break;
    case Split:
        ok = QueueSplit(body);
        break;
    case Burst:
        ok = QueueBurst(body);
        break;
    case GameProtocol::Close:
        closing_ = true;
        break;
    default:
        return Close(kUnexpectedType + std::to_string(type));
    }
    if (!ok) Close(kBadRequest + std::to_string(type));
}

bool GameServerSession::QueueLarge(std::span<const uint8_t> body)
{
    if (body.size() < 4) return false;
    const size_t n = ReadWord(body.data() + 2);
    if (n > kMaxLargeBody) return false;
    auto frame = BeginFrame(Large, kHeaderSize + n);
    auto out = frame.subspan(kHeaderSize);
    // BeginFrame wrote the type word; a body shorter than it keeps only what fits.
    for (size_t i = 2; i < n; ++i)
        out[i] = LargeBodyByte(i);
    EndFrame(frame, key_);
    return true;
}

bool GameServerSession::QueueSplit(std::span<const uint8_t> body)
{
    if (body.size() < 6) return false;
    const uint16_t pauseMs = ReadWord(body.data() + 2);
    const size_t count = ReadWord(body.data() + 4);
    if (pauseMs > kMaxSplitPauseMs || count > kMaxSplitCuts || body.size() < 6 + 2 * count) return false;
    const size_t total = kHeaderSize + body.size();
    size_t last = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t cut = ReadWord(body.data() + 6 + 2 * i);
        if (cut <= last || cut >= total) return false;
        last = cut;
    }
    const size_t start = queued_.size();
    auto frame = BeginFrame(Split, total);
    std::copy(body.begin(), body.end(), frame.begin() + kHeaderSize);
    EndFrame(frame, key_);
    queuedCuts_ = {};
    for (size_t i = 0; i < count; ++i)
        queuedCuts_.at[i] = start + ReadWord(body.data() + 6 + 2 * i);
    queuedCuts_.count = count;
    queuedCuts_.pauseMs = pauseMs;
    queuedCuts_.active = true;
    return true;
}

bool GameServerSession::QueueBurst(std::span<const uint8_t> body)
{
    if (body.size() < 4) return false;
    const uint16_t count = ReadWord(body.data() + 2);
    if (count < 1 || count > kMaxBurst) return false;
    for (uint16_t i = 0; i < count; ++i) {
        auto frame = BeginFrame(Burst, kHeaderSize + body.size());
        std::copy(body.begin(), body.end(), frame.begin() + kHeaderSize);
        WriteWord(frame.data() + 6, i);
        EndFrame(frame, key_);
    }
    return true;
}

std::span<uint8_t> GameServerSession::BeginFrame(uint16_t type, size_t total)
{
    const size_t start = queued_.size();
    queued_.resize(start + total);
    const std::span<uint8_t> frame(queued_.data() + start, total);
    uint8_t head[6];
    WriteWord(head, type);
    WriteWord(head + 2, uint16_t(total));
    WriteWord(head + 4, type);
    std::copy_n(head, std::min<size_t>(total, sizeof head), frame.begin());
    return frame;
}

void GameServerSession::EndFrame(std::span<uint8_t> frame, uint16_t key)
{
    MaskFrame(frame, Mask(key, sendIndex_++));
}

void GameServerSession::Flush()
{
    if (writing_ || closed_) return;
    if (queued_.empty()) return AfterOutput();
    std::swap(queued_, sending_);
    queued_.clear();
    sendingCuts_ = queuedCuts_;
    queuedCuts_ = {};
    sent_ = 0;
    writing_ = true;
    WriteNextPiece();
}

void GameServerSession::WriteNextPiece()
{
    const size_t end = sendingCuts_.next < sendingCuts_.count ? sendingCuts_.at[sendingCuts_.next] : sending_.size();
    asio::async_write(socket_, asio::buffer(sending_.data() + sent_, end - sent_),
        [self = shared_from_this()](const asio::error_code& ec, size_t) { self->OnWritten(ec); });
}

void GameServerSession::OnWritten(const asio::error_code& ec)
{
    if (closed_) return;
    if (ec) return Close(kWriteError + ec.message());
    if (sendingCuts_.next < sendingCuts_.count) {
        sent_ = sendingCuts_.at[sendingCuts_.next++];
        pauseTimer_.expires_after(std::chrono::milliseconds(sendingCuts_.pauseMs));
        pauseTimer_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
            if (!ec && !self->closed_) self->WriteNextPiece();
        });
        return;
    }
    writing_ = false;
    sending_.clear();
    sendingCuts_ = {};
    Flush();
    if (closed_) return;
    if (!reading_ && CanRead()) ReadHeader();
}

void GameServerSession::AfterOutput()
{
    if (closing_ && !writing_ && queued_.empty()) Close(kCloseRequested);
}

bool GameServerSession::CanRead() const
{
    return !closed_ && !closing_ && !queuedCuts_.active && !sendingCuts_.active && queued_.size() < kMaxQueuedOutput;
}

void GameServerSession::Emit(GameServerEventKind kind, std::string_view text)
{
    if (onEvent_) onEvent_({kind, client_, 0, 0, 0, {}, text});
}
