// The connection against a server that sends what it likes and scripts that rewrite the
// connection's fields from inside its events: every case ends in an event or a clear script
// error, never in a read or write outside a buffer.

#include "BuildSetting.h"
#include "Scr/Mode/HostilePeer.h"
#include "Scr/Mode/SocketFixture.h"

#include <functional>

namespace {

struct HostileServerTest : SocketTest {
    HostilePeer peer;

    void TearDown() override
    {
        BuildSetting::ResetSettings();
        SocketTest::TearDown();
    }

    // A fresh connection to the peer, events cleared, the scripts' Update held back.
    void ConnectToPeer()
    {
        Run("events = {} pumping = true sock = ZQSocket.New() sock:Connect('127.0.0.1', " +
            std::to_string(peer.Port()) + ", 3000)");
        peer.Accept();
        ASSERT_TRUE(PumpUntil([&] { return Events() >= 1; }));
        ASSERT_EQ(Eval<int>("events[1].code"), 2);
        Run("pumping = false");
    }

    // Sends the bytes and waits until all of them are waiting at the client.
    void Deliver(const std::vector<uint8_t>& bytes)
    {
        const size_t before = Socket()->mSocket->Available();
        peer.Write(bytes);
        ASSERT_TRUE(
            WaitFor([&] { return Socket()->mSocket->Available() >= before + bytes.size(); }, std::chrono::seconds(10)));
    }

    int Arrived(int code) { return Eval<int>("Count(" + std::to_string(code) + ")"); }

    // One Update as the scripts call it; the script error it raised, or "".
    std::string UpdateError()
    {
        try {
            Run("sock:Update()");
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct HandlerCase {
    const char* name;
    std::vector<uint8_t> bytes; // what the server sends before the one Update
    int code; // the event whose handler runs `handler`
    const char* handler;
    const char* error; // the Update's script error, "" for none
    int events; // events of `code` that arrive
};

TEST_F(HostileServerTest, FieldsAScriptDropsOrReplacesInAnEventAreCheckedAgain)
{
    const auto two = Join({HostilePeer::Frame(0, 10), HostilePeer::Frame(1, 24)});
    const HandlerCase kCases[] = {
        {"bad length, socket dropped", HostilePeer::Frame(0, 8, 1, 0, 5), 30, "sock.mSocket = nil", "", 1},
        {"oversized, socket dropped", HostilePeer::Frame(0, 64, 1, 0, 40000), 30, "sock.mSocket = nil", "", 1},
        {"oversized, buffer dropped", HostilePeer::Frame(0, 64, 1, 0, 40000), 30, "sock.mMsg = nil", "", 1},
        {"frame, socket dropped", two, 4, "sock.mSocket = nil", "", 1},
        {"frame, socket replaced", two, 4, "sock.mSocket = ZQSocket.New().mSocket", "", 1},
        {"frame, buffer dropped", two, 4, "sock.mMsg = nil", "mMsg is none", 1},
        {"frame, buffer shortened", two, 4, "sock.mMsg = ZQByteArray.New(4)", "mMsg is too short for the frame", 1},
        {"frame, mask table dropped", two, 4, "sock.uppercrctab = nil", "uppercrctab must hold 64 entries", 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ConnectToPeer();
        Run("OnSocketEvent = function(e) if e.code == " + std::to_string(c.code) + " then " + c.handler + " end end");
        Deliver(c.bytes);
        const std::string error = UpdateError();
        if (*c.error == '\0')
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(Arrived(c.code), c.events);
        Run("OnSocketEvent = nil");
    }
}

struct CursorCase {
    const char* name;
    const char* script; // run while the body is partly received
    const char* error;
};

TEST_F(HostileServerTest, ABodyIsReadOnlyBetweenCursorsInsideTheBuffer)
{
    const CursorCase kCases[] = {
        {"a span that wraps", "sock.mMsg.mStart = -2^31 sock.mMsg.mEnd = 2^31 - 1", "mMsg cursors are outside"},
        {"a negative start", "sock.mMsg.mStart = -1", "mMsg cursors are outside"},
        {"start past end", "sock.mMsg.mStart = 11", "mMsg cursors are outside"},
        {"end past the storage", "sock.mMsg.mEnd = 30721", "mMsg cursors are outside"},
        {"too little room left", "sock.mMsg.mEnd = 30700", "mMsg is too short for the frame"},
        {"no buffer", "sock.mMsg = nil", "mMsg is none"},
        {"untouched", "", ""},
    };
    const std::vector<uint8_t> frame = HostilePeer::Frame(0, 100);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ConnectToPeer();
        Deliver({frame.begin(), frame.begin() + 14});
        ASSERT_EQ(UpdateError(), "");
        ASSERT_EQ(Socket()->mMsgLength, 96 - 10);
        Run(c.script);
        Deliver({frame.begin() + 14, frame.end()});
        const std::string error = UpdateError();
        if (*c.error == '\0') {
            EXPECT_EQ(error, "");
            EXPECT_EQ(Arrived(4), 1);
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(Arrived(4), 0);
        }
    }
}

std::function<void()> gServerSendsMore;

int ServerSendsMore(lua_State*)
{
    gServerSendsMore();
    return 0;
}

TEST_F(HostileServerTest, OneUpdateTakesOnlyWhatWasWaitingWhenItBegan)
{
    ConnectToPeer();
    // Each frame's handler has the server send the next one, and it is waiting before the
    // handler returns: an Update that read on while bytes wait would never end.
    int sent = 1;
    gServerSendsMore = [&] { Deliver(HostilePeer::Frame(sent++, 12)); };
    lua_register(State().L(), "ServerSendsMore", ServerSendsMore);
    Run("OnSocketEvent = function(e) if e.code == 4 and Count(4) < 6 then ServerSendsMore() end end");
    Deliver(HostilePeer::Frame(0, 12));
    Run("pumping = true");
    ASSERT_TRUE(PumpUntil([&] { return Arrived(4) >= 6; }));
    for (int k = 2; k <= 6; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Eval<int>("events[" + std::to_string(k + 1) + "].update"),
            Eval<int>("events[" + std::to_string(k) + "].update") + 1);
    }
    EXPECT_EQ(Socket()->reciveindex, 6);
    gServerSendsMore = nullptr;
}

TEST_F(HostileServerTest, ASendToAServerThatStoppedReadingTimesOut)
{
    BuildSetting::settings.sendTimeout = 200;
    ConnectToPeer();
    // Far more than the loopback buffers of both ends hold.
    constexpr int kBig = 64 * 1024 * 1024;
    Run("big = ZQByteArray.New(" + std::to_string(kBig) + ") big:AddLength(" + std::to_string(kBig) +
        ") sent = sock:SendData(big)");
    ASSERT_EQ(Count30(), 1);
    EXPECT_EQ(Eval<std::string>("events[#events].text").rfind("send error!", 0), 0u);
    EXPECT_LT(Eval<double>("sent"), kBig);
    EXPECT_FALSE(Socket()->Connected());
}

TEST_F(HostileServerTest, ADroppedConnectionIsReportedOnceAndCanConnectAgain)
{
    const std::pair<const char*, void (HostilePeer::*)()> kDrops[] = {
        {"reset", &HostilePeer::Reset},
        {"close", &HostilePeer::Close},
    };
    for (const auto& [name, drop] : kDrops) {
        SCOPED_TRACE(name);
        ConnectToPeer();
        Run("pumping = true sock.key = 9");
        (peer.*drop)();
        // The kernel may still take the first send after the drop; a later one fails.
        ASSERT_TRUE(PumpUntil([&] {
            Run("sock:SendData(Frame(Kind.Echo))");
            return Count30() > 0;
        }));
        EXPECT_FALSE(Eval<bool>("sock.Connected"));
        EXPECT_EQ(Eval<int>("sock:SendData(Frame(Kind.Echo))"), 0);
        Frames(3);
        EXPECT_EQ(Count30(), 1);

        Run("events = {} sock:Connect('127.0.0.1', " + std::to_string(peer.Port()) + ", 3000)");
        peer.Accept();
        ASSERT_TRUE(PumpUntil([&] { return Events() >= 1; }));
        EXPECT_EQ(Eval<int>("events[1].code"), 2);
        EXPECT_TRUE(Eval<bool>("sock.Connected"));
        EXPECT_EQ(Socket()->key, 0);
        EXPECT_EQ(Socket()->sendIndex, 0);
        EXPECT_EQ(Socket()->reciveindex, 0);
        peer.Write(HostilePeer::Frame(0, 10, 7));
        ASSERT_TRUE(PumpUntil([&] { return Arrived(4) >= 1; }));
        EXPECT_EQ(Eval<int>("events[2].kind"), 7);
    }
}

TEST_F(HostileServerTest, AFailedFirstSendLeavesTheBufferAsItWas)
{
    Run("b = ZQByteArray.New(4) b:WriteInt(7) ok = pcall(sock.SendData, sock, b)");
    EXPECT_FALSE(Eval<bool>("ok"));
    EXPECT_EQ(Eval<int>("b.mStart"), 0);
    EXPECT_EQ(Eval<int>("b.mEnd"), 4);
    EXPECT_FALSE(Eval<bool>("b.pass"));
    EXPECT_EQ(Eval<int>("b:ReadInt()"), 7);
    EXPECT_EQ(Socket()->sendIndex, 0);
}

} // namespace
