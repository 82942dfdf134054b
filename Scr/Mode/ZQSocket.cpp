#include "Scr/Mode/ZQSocket.h"

#include "BuildSetting.h"
#include "Engine/Debug.h"
#include "Engine/IoThread.h"
#include "Engine/System/Socket.h"
#include "Lua/LuaDelegate.h"
#include "Lua/LuaValue.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/Const/LuaEventType.h"
#include "Scr/Mode/ZQByteArray.h"
#include "SeashellConfig.h"

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <algorithm>
#include <chrono>
#include <future>

namespace {

using Family = System::Socket::AddressFamily;

constexpr int32_t kMaxRead = 32767;
// The address-family probe waits this long at most, then takes IPv4.
constexpr auto kProbeLimit = std::chrono::seconds(2);

// Whether the probe host's first address is IPv6; none when the lookup fails or takes too long.
// The lookup is made once per process: the answer does not change while the game runs, and a
// slow resolver must not stall every socket the scripts make.
std::optional<bool> ProbeHostIsV6()
{
    static const std::optional<bool> answer = [] {
        auto resolver = std::make_shared<asio::ip::tcp::resolver>(Engine::IoThread::Context());
        auto result = std::make_shared<std::promise<std::optional<bool>>>();
        auto future = result->get_future();
        resolver->async_resolve(
            BuildConfig::kAddressProbeHost, "80", [resolver, result](std::error_code ec, auto found) {
                if (ec || found.empty())
                    result->set_value(std::nullopt);
                else
                    result->set_value(found.begin()->endpoint().address().is_v6());
            });
        if (future.wait_for(kProbeLimit) != std::future_status::ready) {
            asio::post(Engine::IoThread::Context(), [resolver] { resolver->cancel(); });
            return std::optional<bool>();
        }
        return future.get();
    }();
    return answer;
}

Family ChooseFamily()
{
    std::optional<bool> v6 = ProbeHostIsV6();
    if (!v6) return Family::InterNetwork;
    if (*v6) {
        Lua::LuaState* state = LuaManager::mLua();
        if (!state) return Family::InterNetwork;
        lua_State* L = state->L();
        lua_getglobal(L, "UseIpV6");
        int type = lua_type(L, -1);
        bool wanted = lua_toboolean(L, -1);
        lua_pop(L, 1);
        if (type != LUA_TBOOLEAN) return Family::InterNetwork;
        if (wanted) {
            Engine::Debug::Log("Connect InterNetworkV6");
            return Family::InterNetworkV6;
        }
    }
    Engine::Debug::Log("Connect InterNetwork");
    return Family::InterNetwork;
}

// The completion step of a connect, on whichever thread reports it.
void Complete(ZQSocket::ConnectState& state, System::Socket* socket)
{
    if (socket && socket->Connected()) {
        Engine::Debug::Log("Socket Connect Success!");
        return;
    }
    if (state.connecting) {
        std::lock_guard lock(state.mutex);
        state.error = ZQSocket::kConnectFailure;
        state.connecting = false;
    }
}

uint16_t Word(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

ZQSocket::ZQSocket()
    : mMsg(std::make_shared<ZQByteArray>(kMaxLength))
    , bytes(Engine::NewArray<uint8_t>(4))
    , uppercrctab(std::make_shared<std::vector<uint16_t>>(
          BuildConfig::kSocketMaskTable.begin(), BuildConfig::kSocketMaskTable.end()))
    , mLuaFunc(LuaManager::GetFunction("AppearEvent"))
{
    mSocket = std::make_shared<System::Socket>(ChooseFamily());
}

ZQSocket::~ZQSocket()
{
    if (mSocket) mSocket->Close();
}

void ZQSocket::Reset()
{
    key = 0;
    sendIndex = 0;
    reciveindex = 0;
}

bool ZQSocket::Connected() const
{
    return mSocket && mSocket->Connected();
}

bool ZQSocket::GetIsConnecting() const
{
    return state_->connecting;
}

void ZQSocket::SetIsConnecting(bool value)
{
    state_->connecting = value;
}

std::optional<std::string> ZQSocket::GetConnectError() const
{
    std::lock_guard lock(state_->mutex);
    return state_->error;
}

void ZQSocket::SetConnectError(std::optional<std::string> value)
{
    std::lock_guard lock(state_->mutex);
    state_->error = std::move(value);
}

uint16_t ZQSocket::MaskOf(int32_t counter) const
{
    // A script may shorten the table or set a counter negative; neither may index past it.
    size_t entry = static_cast<size_t>(counter & 63);
    if (!uppercrctab || uppercrctab->size() < 64) throw std::runtime_error(kBadMaskTable);
    return static_cast<uint16_t>(key ^ (*uppercrctab)[entry]);
}

void ZQSocket::Send(int32_t code)
{
    if (mLuaFunc) LuaManager::CallFunction(mLuaFunc, {shared_from_this(), code});
}

void ZQSocket::Send(int32_t code, const std::string& text)
{
    if (mLuaFunc) LuaManager::CallFunction(mLuaFunc, {shared_from_this(), code, text});
}

void ZQSocket::Connect(const std::string& ip, int32_t port, int32_t connetTime)
{
    if (Connected() || state_->connecting) {
        // A second connect would pull the socket from under the first one.
        Engine::Debug::Log(std::string(kConnectError) + (Connected() ? kAlreadyConnected : kConnectPending));
        Send(LuaEventType::ConnectFailure);
        return;
    }
    Reset();
    state_->connecting = true;
    uint64_t attempt;
    {
        std::lock_guard lock(state_->mutex);
        attempt = ++state_->attempt;
    }
    try {
        if (!mSocket) throw std::runtime_error(kNoSocket);
        std::weak_ptr<ConnectState> weakState = state_;
        std::weak_ptr<System::Socket> weakSocket = mSocket;
        mSocket->BeginConnect(ip, port, [weakState, weakSocket, attempt] {
            auto state = weakState.lock();
            if (!state) return;
            {
                std::lock_guard lock(state->mutex);
                if (state->attempt != attempt) return;
            }
            Complete(*state, weakSocket.lock().get());
        });
        // One time-out per attempt: it acts only while its attempt is the current one.
        auto timer =
            std::make_shared<asio::steady_timer>(Engine::IoThread::Context(), std::chrono::milliseconds(connetTime));
        {
            std::lock_guard lock(state_->mutex);
            if (auto old = std::static_pointer_cast<asio::steady_timer>(state_->timer))
                asio::post(Engine::IoThread::Context(), [old] { old->cancel(); });
            state_->timer = timer;
        }
        timer->async_wait([weakState, weakSocket, attempt, timer](std::error_code ec) {
            auto state = weakState.lock();
            if (ec || !state) return;
            auto socket = weakSocket.lock();
            std::lock_guard lock(state->mutex);
            if (state->attempt != attempt || (socket && socket->Connected()) || !state->connecting) return;
            state->error = kConnectTimeout;
            state->connecting = false;
            if (socket) socket->Close();
        });
    } catch (const std::exception& e) {
        // Nothing of a failed start may linger: its completion and time-out no longer count.
        {
            std::lock_guard lock(state_->mutex);
            ++state_->attempt;
        }
        if (mSocket) mSocket->Close();
        state_->connecting = false;
        Engine::Debug::Log(std::string(kConnectError) + e.what());
        Send(LuaEventType::ConnectFailure);
    }
}

void ZQSocket::SetTimeout(int32_t interval, const System::Action& action)
{
    auto timer = std::make_shared<asio::steady_timer>(Engine::IoThread::Context(), std::chrono::milliseconds(interval));
    timer->async_wait([timer, action](std::error_code ec) {
        if (ec || !action) return;
        for (const auto& entry : action.Entries()) {
            if (auto* script = dynamic_cast<Lua::LuaDelegate*>(entry.target.get())) {
                // Scripts are entered on the main thread only: through the main host's queue.
                Lua::Values args;
                if (script->self) args.push_back(script->self);
                LuaManager::CallFunction(script->func, args);
            } else {
                System::Action::Cast(Engine::MulticastDelegate(System::Action::Type(), entry.target, entry.method))();
            }
        }
    });
}

void ZQSocket::ConnectCallback(const std::shared_ptr<System::IAsyncResult>&)
{
    Complete(*state_, mSocket.get());
}

void ZQSocket::ReportConnect()
{
    std::optional<std::string> error = GetConnectError();
    if (error) {
        Send(LuaEventType::ConnectFailure);
        // A reconnect made by the failure handler keeps its own failure text.
        std::lock_guard lock(state_->mutex);
        if (state_->error == error) state_->error.reset();
    }
    if (state_->connecting && Connected()) {
        state_->connecting = false;
        Send(LuaEventType::ConnectSuccess);
    }
}

void ZQSocket::Update()
{
    ReportConnect();
    // The socket this Update reads from: a handler may drop or replace mSocket.
    std::shared_ptr<System::Socket> socket = mSocket;
    if (!socket || !socket->Connected()) return;
    // What is waiting now is all this Update takes, so a server that never stops sending cannot
    // hold the frame; the rest waits for the next Update, in order.
    int64_t budget = int64_t(socket->Available());
    if (mMsgLength > 0) {
        ReadBody(*socket, budget);
        return;
    }
    while (budget > 4 && mSocket == socket && socket->Connected()) {
        // Everything the frame needs is checked before its header is taken off the stream.
        if (!bytes || bytes->size() < 4) throw std::runtime_error(kNoHeaderBuffer);
        if (!mMsg) throw std::runtime_error(kNoReceiveBuffer);
        const uint16_t mask = MaskOf(reciveindex);
        if (socket->Receive(bytes->data(), 4) != 4) throw std::runtime_error(kHeaderReadFailed);
        budget -= 4;
        const int32_t length = static_cast<uint16_t>(Word(bytes->data() + 2) ^ mask);
        mMsgLength = length - 4;
        if (mMsgLength > MaxLength || mMsgLength < 2) {
            DropBadFrame(*socket, length);
            return;
        }
        mMsg->Clear();
        ReadBody(*socket, budget);
        if (mMsgLength > 0) return;
    }
}

void ZQSocket::DropBadFrame(System::Socket& socket, int32_t length)
{
    const bool oversized = mMsgLength > MaxLength;
    const int32_t announced = mMsgLength;
    mMsgLength = 0;
    std::shared_ptr<ZQByteArray> msg = mMsg;
    msg->Clear();
    std::string text;
    if (oversized) {
        // The start of the frame goes to the scripts with the report, as much as the buffer holds.
        const int64_t room = msg->mByte ? int64_t(msg->mByte->size()) : 0;
        const size_t n = socket.Receive(msg->mByte ? msg->mByte->data() : nullptr,
            size_t(std::min<int64_t>({int64_t(socket.Available()), kMaxLength, room})));
        msg->AddLength(static_cast<int32_t>(n));
        if (n >= 2) {
            int16_t first = msg->ReadShort();
            msg->JoinShort(static_cast<int16_t>(static_cast<uint16_t>(first) ^ MaskOf(reciveindex)));
        }
        text = std::string(kOversizedLength) + std::to_string(announced) + kOversizedKey + std::to_string(key) +
            kOversizedIndex + std::to_string(reciveindex);
    } else {
        text = std::string(kBadFrame) + std::to_string(length);
    }
    // Closed whatever the handler does: the stream can no longer be read frame by frame.
    struct CloseAtEnd {
        System::Socket& socket;
        ~CloseAtEnd() { socket.Close(); }
    } closeAtEnd {socket};
    if (mLuaFunc) {
        Lua::Values args {shared_from_this(), LuaEventType::Disconnect, text};
        if (oversized) args.push_back(msg);
        LuaManager::CallFunction(mLuaFunc, args);
    }
}

void ZQSocket::ReadBody(System::Socket& socket, int64_t& budget)
{
    const int64_t waiting = int64_t(socket.Available());
    const int64_t n = std::min<int64_t>({waiting, kMaxRead, mMsgLength, budget});
    if (n <= 0) return;
    // The buffer and its cursors are the scripts' to replace and set between calls: positions are
    // taken in 64 bits and checked against the storage before anything is read into it.
    std::shared_ptr<ZQByteArray> msg = mMsg;
    if (!msg) throw std::runtime_error(kNoReceiveBuffer);
    const int64_t capacity = msg->mByte ? int64_t(msg->mByte->size()) : 0;
    const int64_t start = msg->mStart;
    const int64_t end = msg->mEnd;
    if (start < 0 || start > end || end > capacity) throw std::runtime_error(kReceiveCursors);
    const int64_t at = end - start;
    if (at + n > capacity) throw std::runtime_error(kReceiveBufferTooShort);
    const uint16_t mask = MaskOf(reciveindex);
    const size_t got = socket.Receive(msg->mByte->data() + at, size_t(n));
    // Only what actually arrived counts.
    msg->AddLength(static_cast<int32_t>(got));
    mMsgLength -= static_cast<int32_t>(got);
    budget -= int64_t(got);
    if (mMsgLength > 0) return;
    int16_t first = msg->ReadShort();
    msg->JoinShort(static_cast<int16_t>(static_cast<uint16_t>(first) ^ mask));
    reciveindex++;
    if (mLuaFunc) LuaManager::CallFunction(mLuaFunc, {shared_from_this(), LuaEventType::ReciveData, msg});
}

void ZQSocket::Mask(ZQByteArray& byteArr)
{
    // A buffer too short for the three words fails with its cursors as they were.
    const int32_t start = byteArr.mStart;
    const int32_t end = byteArr.mEnd;
    try {
        const uint16_t mask = MaskOf(sendIndex);
        int16_t w0 = byteArr.ReadShort();
        int16_t w1 = byteArr.ReadShort();
        int16_t w2 = byteArr.ReadShort();
        byteArr.JoinShort(static_cast<int16_t>(static_cast<uint16_t>(w2) ^ mask));
        byteArr.JoinShort(static_cast<int16_t>(static_cast<uint16_t>(w1) ^ mask));
        byteArr.JoinShort(static_cast<int16_t>(static_cast<uint16_t>(w0) ^ mask));
    } catch (...) {
        byteArr.mStart = start;
        byteArr.mEnd = end;
        throw;
    }
    byteArr.mIndex = sendIndex;
    // Set only once the words are back in place.
    byteArr.pass = true;
    sendIndex++;
}

int32_t ZQSocket::SendData(const std::shared_ptr<ZQByteArray>& byteArr)
{
    if (!byteArr) throw std::runtime_error(kNoSendBuffer);
    if (!byteArr->pass) Mask(*byteArr);
    std::shared_ptr<System::Socket> socket = mSocket;
    if (!socket || !socket->Connected()) return 0;
    try {
        std::span<const uint8_t> data = byteArr->Data();
        std::error_code error;
        const size_t sent = socket->Send(
            data.data(), data.size(), std::chrono::milliseconds(BuildSetting::settings.sendTimeout), error);
        if (error) {
            // The socket closed itself: the drop is reported this once, and nothing of a frame
            // half read from it may be finished by a later connection.
            mMsgLength = 0;
            Send(LuaEventType::Disconnect, std::string(kSendError) + error.message());
            return static_cast<int32_t>(sent);
        }
        if (sent == 0) {
            Send(LuaEventType::Disconnect, kSendNothing);
            return 0;
        }
        return static_cast<int32_t>(sent);
    } catch (const std::exception& e) {
        Send(LuaEventType::Disconnect, e.what());
        return 0;
    }
}
