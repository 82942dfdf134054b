#include "Scr/Mode/ZQSocket.h"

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
    : mMsg(std::make_shared<ZQByteArray>(30720))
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
    if (!uppercrctab || uppercrctab->size() < 64) throw std::runtime_error("uppercrctab must hold 64 entries");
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
        Engine::Debug::Log(std::string(kConnectError) + (Connected() ? "already connected" : "a connect is pending"));
        Send(LuaEventType::ConnectFailure);
        return;
    }
    key = 0;
    sendIndex = 0;
    reciveindex = 0;
    state_->connecting = true;
    uint64_t attempt;
    {
        std::lock_guard lock(state_->mutex);
        attempt = ++state_->attempt;
    }
    try {
        if (!mSocket) throw std::runtime_error("no socket");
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

void ZQSocket::Update()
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
    if (!Connected()) return;
    if (mMsgLength > 0) {
        ReadBody();
        return;
    }
    while (mSocket->Available() > 4) {
        if (!bytes || bytes->size() < 4) throw std::runtime_error("bytes must hold 4 entries");
        if (mSocket->Receive(bytes->data(), 4) != 4) throw std::runtime_error("header read failed");
        uint16_t length = static_cast<uint16_t>(Word(bytes->data() + 2) ^ MaskOf(reciveindex));
        mMsgLength = static_cast<int32_t>(length) - 4;
        if (mMsgLength > MaxLength || mMsgLength < 2) {
            // Too long for the buffer, or too short to hold the masked first body word.
            bool oversized = mMsgLength > MaxLength;
            int32_t announced = mMsgLength;
            mMsg->Clear();
            std::string text;
            if (oversized) {
                size_t n = std::min<size_t>(mSocket->Available(), 30720);
                if (!mMsg->mByte || mMsg->mByte->size() < n) throw std::runtime_error("mMsg is too short");
                n = mSocket->Receive(mMsg->mByte->data(), n);
                mMsg->AddLength(static_cast<int32_t>(n));
                if (n >= 2) {
                    UnmaskFirstWord();
                }
                text = "receive 30K date!L:" + std::to_string(announced) + "key:" + std::to_string(key) +
                    "index:" + std::to_string(reciveindex);
            } else {
                text = "receive bad frame!L:" + std::to_string(length);
            }
            mMsgLength = 0;
            if (mLuaFunc) {
                Lua::Values args {shared_from_this(), LuaEventType::Disconnect, text};
                if (oversized) args.push_back(mMsg);
                LuaManager::CallFunction(mLuaFunc, args);
            }
            mSocket->Close();
            return;
        }
        mMsg->Clear();
        ReadBody();
        if (mMsgLength > 0 || !Connected()) return;
    }
}

void ZQSocket::UnmaskFirstWord()
{
    int16_t first = mMsg->ReadShort();
    mMsg->JoinShort(static_cast<int16_t>(static_cast<uint16_t>(first) ^ MaskOf(reciveindex)));
}

void ZQSocket::ReadBody()
{
    if (!Connected()) return;
    size_t waiting = mSocket->Available();
    if (waiting == 0) return;
    size_t n = std::min<size_t>({waiting, static_cast<size_t>(kMaxRead), static_cast<size_t>(mMsgLength)});
    size_t at = static_cast<size_t>(mMsg->mEnd - mMsg->mStart);
    if (!mMsg->mByte || mMsg->mEnd < mMsg->mStart || at + n > mMsg->mByte->size())
        throw std::runtime_error("mMsg is too short for the frame");
    size_t got = mSocket->Receive(mMsg->mByte->data() + at, n);
    // Only what actually arrived counts.
    mMsg->AddLength(static_cast<int32_t>(got));
    mMsgLength -= static_cast<int32_t>(got);
    if (mMsgLength > 0) return;
    UnmaskFirstWord();
    reciveindex++;
    if (mLuaFunc) LuaManager::CallFunction(mLuaFunc, {shared_from_this(), LuaEventType::ReciveData, mMsg});
}

int32_t ZQSocket::SendData(const std::shared_ptr<ZQByteArray>& byteArr)
{
    if (!byteArr) throw std::runtime_error("byteArr is none");
    if (!byteArr->pass) {
        uint16_t mask = MaskOf(sendIndex);
        int16_t w0 = byteArr->ReadShort();
        int16_t w1 = byteArr->ReadShort();
        int16_t w2 = byteArr->ReadShort();
        byteArr->mIndex = sendIndex;
        byteArr->JoinShort(static_cast<int16_t>(static_cast<uint16_t>(w2) ^ mask));
        byteArr->JoinShort(static_cast<int16_t>(static_cast<uint16_t>(w1) ^ mask));
        byteArr->JoinShort(static_cast<int16_t>(static_cast<uint16_t>(w0) ^ mask));
        // Set only once the words are back in place.
        byteArr->pass = true;
        sendIndex++;
    }
    if (!Connected()) return 0;
    try {
        std::span<const uint8_t> data = byteArr->Data();
        std::error_code error;
        size_t sent = mSocket->Send(data.data(), data.size(), error);
        if (error) {
            Send(LuaEventType::Disconnect, "send error!" + error.message());
            return static_cast<int32_t>(sent);
        }
        if (sent == 0) {
            Send(LuaEventType::Disconnect, "send 0 data!");
            return 0;
        }
        return static_cast<int32_t>(sent);
    } catch (const std::exception& e) {
        Send(LuaEventType::Disconnect, e.what());
        return 0;
    }
}
