// The connection's frame reading under a hostile server and a hostile script: the input is a
// list of steps, each one of: the server sends some bytes (or a frame header for the current
// counter), the script calls Update, or the script writes a cursor or a field of the
// connection. Script errors are expected; a read or write outside a buffer is what it hunts.

#include "Engine/GameObject.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "Engine/SceneManager.h"
#include "Engine/System/Socket.h"
#include "Lua/LuaStack.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/Const/Config.h"
#include "Scr/Mode/ZQByteArray.h"
#include "Scr/Mode/ZQSocket.h"
#include "SeashellConfig.h"
#include "Source/Generate/LuaBinder.h"
#include "Source/LuaConst.h"

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The input, read step by step; reads past its end give zeros.
struct Steps {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool More() const { return at < size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    uint16_t Word() { return uint16_t(Byte() | (Byte() << 8)); }
    int32_t Int() { return int32_t(uint32_t(Word()) | (uint32_t(Word()) << 16)); }
    std::vector<uint8_t> Take(size_t n)
    {
        n = std::min(n, size - at);
        std::vector<uint8_t> bytes(data + at, data + at + n);
        at += n;
        return bytes;
    }
};

class Harness {
public:
    Harness()
    {
        Config::DataPath = "/tmp/seashell-fuzz-data/";
        Config::LuaEncrypt = false;
        LuaConst::luaResDir = SEASHELL_FUZZ_SCRIPTS;
        LuaBinder::Install();
        Engine::SceneManager::Register(
            2, "Main", [] { Engine::GameObject::Create("LuaManager")->AddComponent<LuaManager>(); });
        Engine::SceneManager::LoadScene(2);
        Frame();
        if (!LuaManager::IsInit) {
            std::cerr << "the fuzz target's main script did not start\n";
            std::abort();
        }
        lua_State* L = LuaManager::mLua()->L();
        lua_getglobal(L, "sock");
        socket_ = Lua::Check<std::shared_ptr<ZQSocket>>(L, -1);
        lua_pop(L, 1);
        if (!socket_->mLuaFunc) {
            std::cerr << "the fuzz target's socket has no AppearEvent to deliver to\n";
            std::abort();
        }
        msg_ = socket_->mMsg;
        table_ = socket_->uppercrctab;
        header_ = socket_->bytes;
        stream_ = socket_->mSocket;
    }

    void Run(Steps steps)
    {
        Fresh();
        while (steps.More()) {
            switch (steps.Byte() % 9) {
            case 0:
                Send(steps.Take(1 + steps.Byte()));
                break;
            case 1:
                Update();
                break;
            case 2:
                if (socket_->mMsg) socket_->mMsg->mStart = steps.Int();
                break;
            case 3:
                if (socket_->mMsg) socket_->mMsg->mEnd = steps.Int();
                break;
            case 4:
                socket_->key = steps.Word();
                break;
            case 5:
                socket_->reciveindex = steps.Int();
                break;
            case 6: {
                const uint8_t which = steps.Byte();
                socket_->mMsg = which % 3 == 0 ? nullptr : which % 3 == 1 ? msg_ : std::make_shared<ZQByteArray>(which);
                break;
            }
            case 7: {
                const uint8_t which = steps.Byte();
                if (which & 1) socket_->uppercrctab = which & 2 ? table_ : which & 16 ? shortTable_ : nullptr;
                if (which & 4) socket_->mSocket = which & 8 ? stream_ : nullptr;
                if (which & 32) socket_->bytes = which & 64 ? header_ : which & 128 ? shortHeader_ : nullptr;
                break;
            }
            case 8:
                SendFrame(steps);
                break;
            }
        }
        Settle();
    }

private:
    void Frame()
    {
        clock_->Advance(1.0 / 30);
        player_.RunFrame();
    }

    // The connection's own fields back, and what the input made released: objects that only
    // the scripts hold live in LuaJIT's heap, which the leak checker cannot see into, so they
    // are collected before it looks.
    void Settle()
    {
        socket_->mMsg = msg_;
        socket_->uppercrctab = table_;
        socket_->bytes = header_;
        socket_->mSocket = stream_;
        lua_gc(LuaManager::mLua()->L(), LUA_GCCOLLECT, 0);
    }

    // The connection as a fresh connect leaves it, with nothing waiting: each input starts alike.
    void Fresh()
    {
        socket_->mMsgLength = 0;
        msg_->Clear();
        if (!stream_->Connected()) Reconnect();
        socket_->Reset();
        uint8_t sink[4096];
        while (stream_->Available() > 0)
            stream_->Receive(sink, sizeof sink);
    }

    void Reconnect()
    {
        socket_->Connect("127.0.0.1", acceptor_.local_endpoint().port(), 3000);
        std::error_code ignored;
        peer_.close(ignored);
        acceptor_.accept(peer_);
        // Small writes go out at once: with Nagle's wait against the client's delayed
        // acknowledgement, each step would wait for a timer.
        peer_.set_option(asio::ip::tcp::no_delay(true));
        while (socket_->GetIsConnecting()) {
            Update();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (!stream_->Connected()) {
            std::cerr << "the fuzz target cannot reconnect\n";
            std::abort();
        }
    }

    // The script's own call, so a script error ends it as it ends a script's Update.
    void Update()
    {
        lua_State* L = LuaManager::mLua()->L();
        lua_getglobal(L, "FuzzUpdate");
        if (lua_pcall(L, 0, 0, 0) != 0) lua_pop(L, 1);
    }

    // Sends the bytes and waits until they are all waiting at the client (or it closed).
    void Send(const std::vector<uint8_t>& bytes)
    {
        if (bytes.empty() || !stream_->Connected()) return;
        const size_t before = stream_->Available();
        asio::write(peer_, asio::buffer(bytes));
        while (stream_->Connected() && stream_->Available() < before + bytes.size())
            std::this_thread::yield();
    }

    // A header whose length field the client unmasks to `total`, then up to total - 4 body bytes.
    void SendFrame(Steps& steps)
    {
        const uint16_t total = steps.Word();
        const uint16_t mask = uint16_t(socket_->key ^ BuildConfig::kSocketMaskTable[size_t(socket_->reciveindex & 63)]);
        std::vector<uint8_t> bytes {0, 0, uint8_t((total ^ mask) & 0xFF), uint8_t((total ^ mask) >> 8)};
        const std::vector<uint8_t> body = steps.Take(total > 4 ? total - 4 : 0);
        bytes.insert(bytes.end(), body.begin(), body.end());
        Send(bytes);
    }

    std::shared_ptr<Engine::ManualClock> clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Player player_ {clock_};
    std::shared_ptr<ZQSocket> socket_;
    std::shared_ptr<ZQByteArray> msg_;
    std::shared_ptr<std::vector<uint16_t>> table_;
    std::shared_ptr<std::vector<uint16_t>> shortTable_ = std::make_shared<std::vector<uint16_t>>(63);
    std::shared_ptr<std::vector<uint8_t>> header_;
    std::shared_ptr<std::vector<uint8_t>> shortHeader_ = std::make_shared<std::vector<uint8_t>>(3);
    std::shared_ptr<System::Socket> stream_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_ {io_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    asio::ip::tcp::socket peer_ {io_};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    harness.Run(Steps {data, size});
    return 0;
}
