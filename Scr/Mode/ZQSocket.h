#pragma once
// The client of the game-server connection: framed TCP with the first three 16-bit words of
// every frame masked by a per-direction frame counter. Connection results and incoming frames
// reach the scripts as AppearEvent calls made only inside Update and SendData, on the main
// thread; the I/O thread (connect completion and time-outs) only leaves state for Update.
// The server and the scripts are both outside input: every field a script can write is read
// again after each event call, and one Update reads at most what was waiting when it began.

#include "Engine/Array.h"
#include "Engine/System/Callbacks.h"
#include "Engine/System/IAsyncResult.h"
#include "Lua/LuaRef.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class ZQByteArray;

namespace System {
class Socket;
}

class ZQSocket : public std::enable_shared_from_this<ZQSocket> {
public:
    static constexpr const char* kConnectError = "Socket Connect Error:";
    static constexpr const char* kConnectFailure = "Socket Connect Error: Failure!";
    static constexpr const char* kConnectTimeout = "Socket Connect Error: Timeout!";
    // What follows kConnectError when a connect cannot start.
    static constexpr const char* kAlreadyConnected = "already connected";
    static constexpr const char* kConnectPending = "a connect is pending";
    static constexpr const char* kNoSocket = "mSocket is none";
    static constexpr const char* kSendError = "send error!";
    static constexpr const char* kSendNothing = "send 0 data!";
    // The oversized-frame text: these three, each followed by its number.
    static constexpr const char* kOversizedLength = "receive 30K date!L:";
    static constexpr const char* kOversizedKey = "key:";
    static constexpr const char* kOversizedIndex = "index:";
    // A total length below 6 holds no masked first body word: no frame of the protocol.
    static constexpr const char* kBadFrame = "receive bad frame!L:";
    static constexpr const char* kNoReceiveBuffer = "mMsg is none";
    static constexpr const char* kReceiveBufferTooShort = "mMsg is too short for the frame";
    static constexpr const char* kReceiveCursors = "mMsg cursors are outside its storage";
    static constexpr const char* kNoHeaderBuffer = "bytes must hold 4 entries";
    static constexpr const char* kBadMaskTable = "uppercrctab must hold 64 entries";
    static constexpr const char* kHeaderReadFailed = "the frame header could not be read";
    static constexpr const char* kNoSendBuffer = "byteArr is none";

    // The largest body the client takes, and the capacity of its receive buffer.
    static constexpr int32_t kMaxLength = 30720;

    ZQSocket();
    ~ZQSocket();

    void Reset();
    void Connect(const std::string& ip, int32_t port, int32_t connetTime);
    // Runs `action` once after `interval` milliseconds; an action made from a script function
    // runs on the main thread through the main host's queue.
    static void SetTimeout(int32_t interval, const System::Action& action);
    // The completion step of a connect: success, or the failure text for the next Update.
    void ConnectCallback(const std::shared_ptr<System::IAsyncResult>& asyncresult);
    int32_t SendData(const std::shared_ptr<ZQByteArray>& byteArr);
    void Update();

    bool Connected() const;
    bool GetIsConnecting() const;
    void SetIsConnecting(bool value);
    std::optional<std::string> GetConnectError() const;
    void SetConnectError(std::optional<std::string> value);

    int32_t MaxLength = kMaxLength;
    std::shared_ptr<System::Socket> mSocket;
    int32_t mMsgLength = 0;
    std::shared_ptr<ZQByteArray> mMsg;
    Engine::ByteArray bytes;
    uint16_t key = 0;
    int32_t sendIndex = 0;
    int32_t reciveindex = 0;
    Engine::Array<uint16_t> uppercrctab;
    Lua::LuaFunction mLuaFunc;

    // What the I/O thread leaves for Update: the connect flag and failure text, and which
    // connect attempt is current. Shared with that thread's handlers.
    struct ConnectState {
        std::atomic<bool> connecting {false};
        mutable std::mutex mutex; // guards error, attempt and timer
        std::optional<std::string> error;
        uint64_t attempt = 0;
        std::shared_ptr<void> timer;
    };

private:
    // The mask of frame `counter` under the session key, from the (script-visible) table.
    uint16_t MaskOf(int32_t counter) const;
    // Reports what the I/O thread left: a connect failure, or a connect that completed.
    void ReportConnect();
    // Reads into mMsg what is waiting of the current body, within `budget`; a body completed
    // is unmasked and delivered.
    void ReadBody(System::Socket& socket, int64_t& budget);
    // A header whose length the buffer cannot take, or no frame at all: reported, and the
    // connection it came on is closed.
    void DropBadFrame(System::Socket& socket, int32_t announced);
    // Masks the three leading words of a buffer sent for the first time.
    void Mask(ZQByteArray& byteArr);
    void Send(int32_t code);
    void Send(int32_t code, const std::string& text);
    std::shared_ptr<ConnectState> state_ = std::make_shared<ConnectState>();
};
