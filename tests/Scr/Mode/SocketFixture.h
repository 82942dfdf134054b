/*
 * Runs a scripted socket inside the main scene and records what it reports, so tests can compare
 * both ends of a connection. The script's update hook calls the socket's Update once a frame while
 * pumping is true, and OnAppearEvent turns what arrives into entries of events, each stamped with
 * the update count. The C++ helpers step frames, wait for real I/O and read those entries back
 * through Lua globals. Frames built in Lua get their total length in bytes 2 and 3, low byte
 * first: 700 bytes are stored as 188, 2.
 */
#pragma once
// The main scene with a ZQSocket that a script drives, against the sample game server on
// loopback. Scripts build and read the frames; the test steps frames and inspects what arrived.

#include "Engine/System/Socket.h"
#include "GameProtocol.h"
#include "GameServer.h"
#include "Scr/Control/MainSceneFixture.h"
#include "Scr/Mode/ZQByteArray.h"
#include "Scr/Mode/ZQSocket.h"
#include "Support/WaitFor.h"

#include <asio.hpp>

#include <chrono>
#include <thread>

// Recorded events and frame helpers, loaded into the main state after it has started.
constexpr const char* kSocketScript = R"lua(
events = {}
updates = 0
pumping = true
Kind = { Greeting = 1, Echo = 2, Large = 3, Split = 4, Burst = 5, Close = 6 }

function LargeByte(i) return (i * 131 + math.floor(i / 256) * 7 + 1) % 256 end

function OnAppearEvent(sender, code, a, b)
    if sender ~= sock then return end
    local e = { code = code, update = updates }
    if code == 4 then
        e.length = a.length
        e.kind = a:ReadShort()
        if e.kind == Kind.Greeting then e.key = a:ReadShort() end
        if e.kind == Kind.Echo then e.crc = CRC16.LuaCrc(a) end
        if e.kind == Kind.Burst then e.index = a:ReadShort() end
        if e.kind == Kind.Large then
            e.pattern = true
            for i = 2, e.length - 1 do
                if a.mByte[i] ~= LargeByte(i) then e.pattern = false break end
            end
        end
    elseif code == 30 then
        e.text = a
        e.buffer = b ~= nil
        if b then e.length = b.length end
    elseif code == 3 then
        e.error = sock.ConnectError
    end
    events[#events + 1] = e
    if OnSocketEvent then OnSocketEvent(e) end
end

-- A whole frame: word 0, the total length, then the body (type first).
function Frame(kind, fill)
    local b = ZQByteArray.New(30724)
    b:WriteShort(kind)
    b:WriteShort(0)
    b:WriteShort(kind)
    if fill then fill(b) end
    local total = b.mEnd
    b.mByte[2] = total % 256
    b.mByte[3] = math.floor(total / 256)
    return b
end

function Count(code)
    local n = 0
    for _, e in ipairs(events) do if e.code == code then n = n + 1 end end
    return n
end

sock = ZQSocket.New()
UpdateBeat:Add(function()
    if pumping then
        updates = updates + 1
        sock:Update()
    end
end)
)lua";

// A test calls StartServer or ConnectAndTakeKey itself, because SetUp brings up only the scene and
// the script. Until then server is null.
struct SocketTest : MainSceneTest {
    static constexpr uint16_t kKey = 0x1234;
    std::unique_ptr<GameServer> server;

    void StartServer(bool silent = false)
    {
        GameServerOptions options;
        options.key = kKey;
        options.silent = silent;
        server = std::make_unique<GameServer>(options);
        server->Start();
    }

    void SetUp() override
    {
        MainSceneTest::SetUp();
        StartMain();
        // The recorder reads the type first and then what follows it, since each read moves the
        // array's position. For large frames it checks bytes from index 2 against LargeByte, which
        // adds 7 for each 256 bytes: index 0 gives 1 and index 256 gives 8, so a block displaced
        // by 256 bytes is noticed.
        Run(kSocketScript);
    }

    void TearDown() override
    {
        // The server stops before the scene goes down. The check covers tests that never started
        // one.
        if (server) server->Stop();
        MainSceneTest::TearDown();
    }

    std::shared_ptr<ZQSocket> Socket()
    {
        lua_getglobal(State().L(), "sock");
        // The shared pointer is taken while the value is still on the stack and keeps the socket
        // alive after the pop.
        auto socket = Lua::Check<std::shared_ptr<ZQSocket>>(State().L(), -1);
        lua_pop(State().L(), 1);
        return socket;
    }

    // Evaluates a Lua expression by storing it in the global __value, which the next call
    // overwrites. The value is converted before the pop, so the stack ends at the height it had.
    template <class T>
    T Eval(const std::string& expression)
    {
        Run("__value = " + expression);
        lua_getglobal(State().L(), "__value");
        T value = Lua::Check<T>(State().L(), -1);
        lua_pop(State().L(), 1);
        return value;
    }
    int Events() { return Eval<int>("#events"); }
    int Count30() { return Eval<int>("Count(30)"); }

    // Steps frames, with real time passing for the I/O threads, until `done` holds.
    template <class Done>
    bool PumpUntil(Done&& done, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        auto until = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the deadline, so one that already holds runs no frame,
        // and one met by the last frame still counts.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Connects and takes the greeting's key, as a game script does.
    void ConnectAndTakeKey()
    {
        StartServer();
        Run("sock:Connect('127.0.0.1', " + std::to_string(server->Port()) + ", 3000)");
        // Two events are expected in order: code 2 first, then the data event whose type is 1, the
        // greeting. Its key is passed to the socket by the script and must equal the key the
        // server was given.
        ASSERT_TRUE(PumpUntil([&] { return Events() >= 2; }));
        ASSERT_EQ(Eval<int>("events[1].code"), 2);
        ASSERT_EQ(Eval<int>("events[2].kind"), 1);
        Run("sock.key = events[2].key");
        ASSERT_EQ(Socket()->key, kKey);
    }

    // Holds the socket's Update back until `bytes` are waiting, then runs one frame.
    void UpdateOnceWhenWaiting(size_t bytes)
    {
        // No frame runs during the wait, so the bytes pile up unread. The single frame afterwards
        // makes one Update call face them all, and the events it raises share one update number.
        Run("pumping = false");
        ASSERT_TRUE(WaitFor([&] { return Socket()->mSocket->Available() >= bytes; }, std::chrono::seconds(10)));
        Run("pumping = true");
        Frames(1);
    }

    static uint16_t FreePort()
    {
        // Port 0 lets the system pick an unused port. The acceptor closes on return, so the test
        // itself has no listener there.
        asio::io_context io;
        asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        return acceptor.local_endpoint().port();
    }
};
