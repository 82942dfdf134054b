/*
 * Runs a script-owned connection through connecting, sending and receiving, and checks both the
 * events the scripts see and the fields of the C++ object behind them. After ConnectAndTakeKey two
 * events are already recorded, the finished connect and the frame with the key, so a test's own
 * first event is events[3] and reciveindex starts at 1. Code 2 is a finished connect, 3 a failed
 * one, 4 a frame and 30 a disconnect. Events arrive while the fixture pumps frames, so most checks
 * wait with PumpUntil, and tests that need exact timing hold Update back until enough bytes are
 * waiting.
 */
#include "Scr/Mode/SocketFixture.h"

#include "SeashellConfig.h"

namespace {

TEST_F(SocketTest, ConnectsTakesTheKeyAndEchoes)
{
    ConnectAndTakeKey();
    // The CRC is taken with mStart moved past the first 4 bytes, and mStart must go back to 0
    // before SendData so that the whole frame is sent.
    Run("sentCrc = CRC16.LuaCrc((function() local b = Frame(Kind.Echo, function(b) b:WriteUTF('hello') end) "
        "b.mStart = 4 local c = CRC16.LuaCrc(b) b.mStart = 0 sock:SendData(b) return b end)())");
    ASSERT_TRUE(PumpUntil([&] { return Events() >= 3; }));
    EXPECT_EQ(Eval<int>("events[3].kind"), GameProtocol::Echo);
    // The event's length leaves out the 4-byte header: 2 bytes of kind, then one length byte and
    // the five letters of the text.
    EXPECT_EQ(Eval<int>("events[3].length"), 2 + 6);
    EXPECT_EQ(Socket()->sendIndex, 1);
    EXPECT_EQ(Socket()->reciveindex, 2);
}

// The cases share one connection, so their order matters: the oversized one disconnects and has to
// come last. Its text ends in index:2 because two frames came before it, the key and the
// 30720-byte body.
struct SizeCase {
    // Counts everything after the 4-byte header, kind included, and is also the number the
    // oversized text reports after L:.
    int body; // the Large request's body length
    bool delivered;
    const char* text; // the Disconnect text when not delivered
};

TEST_F(SocketTest, FramesUpToTheLimitArriveAndLongerOnesDisconnect)
{
    ConnectAndTakeKey();
    const SizeCase kCases[] = {
        {30720, true, ""},
        {30721, false, "receive 30K date!L:30721key:4660index:2"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.body);
        int before = Events();
        Run("sock:SendData(Frame(Kind.Large, function(b) b:WriteShort(" + std::to_string(c.body) + ") end))");
        ASSERT_TRUE(PumpUntil([&] { return Events() > before; }));
        // Lua counts from 1, so the first event after the earlier ones has the index before + 1.
        std::string e = "events[" + std::to_string(before + 1) + "]";
        if (c.delivered) {
            EXPECT_EQ(Eval<int>(e + ".code"), 4);
            EXPECT_EQ(Eval<int>(e + ".length"), c.body);
            EXPECT_TRUE(Eval<bool>(e + ".pattern"));
        } else {
            EXPECT_EQ(Eval<int>(e + ".code"), 30);
            EXPECT_EQ(Eval<std::string>(e + ".text"), c.text);
            EXPECT_TRUE(Eval<bool>(e + ".buffer"));
            EXPECT_FALSE(Socket()->Connected());
        }
    }
}

TEST_F(SocketTest, TwoFramesWaitingTogetherArriveInOneUpdate)
{
    ConnectAndTakeKey();
    Run("sock:SendData(Frame(Kind.Burst, function(b) b:WriteShort(2) b:WriteUTF('xy') end))");
    // Each answer is 4 bytes of header, 2 of kind, 2 of index and 3 of text, so 22 bytes must be
    // waiting. Updating sooner could split the two frames over two updates.
    UpdateOnceWhenWaiting(2 * (4 + 2 + 2 + 3));
    ASSERT_EQ(Events(), 4);
    EXPECT_EQ(Eval<int>("events[3].index"), 0);
    EXPECT_EQ(Eval<int>("events[4].index"), 1);
    EXPECT_EQ(Eval<int>("events[3].update"), Eval<int>("events[4].update"));
    EXPECT_EQ(Socket()->reciveindex, 3);
}

// Update needs more than 4 waiting bytes before it reads a header. An empty Large answer is
// exactly 4 bytes, so it stays in the socket until something follows it.
TEST_F(SocketTest, FourWaitingBytesAreNotReadAndShortFramesDisconnect)
{
    ConnectAndTakeKey();
    Run("sock:SendData(Frame(Kind.Large, function(b) b:WriteShort(0) end))");
    UpdateOnceWhenWaiting(4);
    Frames(3);
    EXPECT_EQ(Events(), 2);
    EXPECT_EQ(Socket()->mSocket->Available(), 4u);
    // A fifth byte lets the header be read: a total length of 4 is no frame.
    Run("sock:SendData(Frame(Kind.Large, function(b) b:WriteShort(1) end))");
    ASSERT_TRUE(PumpUntil([&] { return Events() >= 3; }));
    EXPECT_EQ(Eval<int>("events[3].code"), 30);
    // Here L: is the total length with the header included, unlike the oversized text, which gives
    // the body alone.
    EXPECT_EQ(Eval<std::string>("events[3].text"), "receive bad frame!L:4");
    EXPECT_FALSE(Eval<bool>("events[3].buffer"));
    EXPECT_FALSE(Socket()->Connected());
}

TEST_F(SocketTest, ABodySplitOverThreeArrivalsIsDeliveredWithItsLastPiece)
{
    ConnectAndTakeKey();
    // The answer frame is 4 + 2 + 40 bytes, written in three pieces 300 ms apart.
    Run("sock:SendData(Frame(Kind.Split, function(b) b:WriteShort(300) b:WriteShort(2) b:WriteShort(12) "
        "b:WriteShort(30) b:WriteBytes(('s'):rep(40)) end))");
    // mMsgLength is the part of the body still to come. The first piece ends at byte 12, so it
    // brings the header and 8 of 50 body bytes and leaves 42; the second ends at byte 30 and
    // leaves 24.
    ASSERT_TRUE(PumpUntil([&] { return Socket()->mMsgLength > 0; }));
    EXPECT_EQ(Events(), 2);
    ASSERT_TRUE(PumpUntil([&] { return Events() >= 3; }));
    EXPECT_EQ(Eval<int>("events[3].kind"), GameProtocol::Split);
    // The answer repeats the request's body: kind, delay, number of cuts, the two cuts and the 40
    // payload bytes.
    EXPECT_EQ(Eval<int>("events[3].length"), 2 + 2 + 2 + 4 + 40);
    EXPECT_EQ(Socket()->mMsgLength, 0);
}

// The mask is an XOR, so applying it again would change the bytes. A buffer that was already sent
// must go out as it is, without using up another sendIndex.
TEST_F(SocketTest, ResendingABufferSendsTheSameMaskedBytes)
{
    ConnectAndTakeKey();
    Run("again = Frame(Kind.Echo, function(b) b:WriteUTF('again') end) sock:SendData(again)");
    auto buffer = Eval<std::shared_ptr<ZQByteArray>>("again");
    // Copied before the second send, because buffer is the same object the script holds and would
    // show any change to it.
    std::vector<uint8_t> first(buffer->mByte->begin(), buffer->mByte->begin() + buffer->mEnd);
    Run("sock:SendData(again)");
    EXPECT_EQ(std::vector<uint8_t>(buffer->mByte->begin(), buffer->mByte->begin() + buffer->mEnd), first);
    EXPECT_EQ(Socket()->sendIndex, 1);
    EXPECT_EQ(buffer->mIndex, 0);
    EXPECT_TRUE(buffer->pass);
}

TEST_F(SocketTest, SendingBeforeTheConnectCompletesMasksButSendsNothing)
{
    StartServer(true);
    Run("sock:Connect('127.0.0.1', " + std::to_string(server->Port()) + ", 5000)");
    EXPECT_EQ(Eval<int>("sock:SendData(Frame(Kind.Echo))"), 0);
    // The index advances although nothing was sent, because masking comes before the connection
    // state is looked at.
    EXPECT_EQ(Socket()->sendIndex, 1);
    EXPECT_TRUE(Eval<bool>("sock.IsConnecting"));
    Frames(2);
    EXPECT_EQ(Events(), 0);
}

// The text can be read from sock.ConnectError only while the event runs. The recorded event keeps
// it, and the field is nil again afterwards.
TEST_F(SocketTest, AFailedConnectLeavesItsTextForTheEventCall)
{
    Run("sock:Connect('127.0.0.1', " + std::to_string(FreePort()) + ", 3000)");
    ASSERT_TRUE(PumpUntil([&] { return Events() >= 1; }));
    EXPECT_EQ(Eval<int>("events[1].code"), 3);
    EXPECT_EQ(Eval<std::string>("events[1].error"), ZQSocket::kConnectFailure);
    EXPECT_TRUE(Eval<bool>("sock.ConnectError == nil"));
    EXPECT_FALSE(Eval<bool>("sock.IsConnecting"));
}

TEST_F(SocketTest, APendingConnectTimesOut)
{
    StartServer(true);
    Run("sock:Connect('127.0.0.1', " + std::to_string(server->Port()) + ", 300)");
    ASSERT_TRUE(PumpUntil([&] { return Events() >= 1; }));
    EXPECT_EQ(Eval<int>("events[1].code"), 3);
    EXPECT_EQ(Eval<std::string>("events[1].error"), ZQSocket::kConnectTimeout);
    // Further frames must not report the same timeout a second time.
    Frames(5);
    EXPECT_EQ(Events(), 1);
    EXPECT_FALSE(Socket()->Connected());
}

TEST_F(SocketTest, ConnectingAgainWhilePendingFailsAtOnceAndChangesNothing)
{
    StartServer(true);
    Run("sock:Connect('127.0.0.1', " + std::to_string(server->Port()) + ", 5000)");
    // A Connect that starts an attempt sets these fields to 0, so other values show whether the
    // refused call touched them.
    Run("sock.key = 7 sock.sendIndex = 3");
    Run("sock:Connect('127.0.0.1', " + std::to_string(server->Port()) + ", 5000)");
    // No frame is pumped in between, so the failure event must come from inside the second Connect
    // call.
    EXPECT_EQ(Events(), 1);
    EXPECT_EQ(Eval<int>("events[1].code"), 3);
    EXPECT_EQ(Socket()->key, 7);
    EXPECT_EQ(Socket()->sendIndex, 3);
    EXPECT_TRUE(Eval<bool>("sock.IsConnecting"));
}

// The connection drops its own failure text after the event, but a text the handler stored in the
// meantime has to survive that.
TEST_F(SocketTest, AFailureTextSetDuringTheEventCallIsKept)
{
    Run("OnSocketEvent = function(e) if e.code == 3 then sock.ConnectError = 'mine' end end");
    Run("sock:Connect('127.0.0.1', " + std::to_string(FreePort()) + ", 3000)");
    ASSERT_TRUE(PumpUntil([&] { return Events() >= 1; }));
    EXPECT_EQ(Eval<std::string>("sock.ConnectError"), "mine");
}

TEST_F(SocketTest, AnOldAttemptsTimeOutDoesNotEndANewAttempt)
{
    Run("sock:Connect('127.0.0.1', " + std::to_string(FreePort()) + ", 300)");
    ASSERT_TRUE(PumpUntil([&] { return Events() >= 1; }));
    StartServer(true);
    Run("sock:Connect('127.0.0.1', " + std::to_string(server->Port()) + ", 5000)");
    // 700 ms is well past the first attempt's 300 ms limit and far short of the second one's 5000
    // ms, so an event in this span could only come from the old timer.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < until) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Events(), 1);
    EXPECT_TRUE(Eval<bool>("sock.IsConnecting"));
}

TEST_F(SocketTest, ScriptSetCountersAndTablesAreChecked)
{
    ConnectAndTakeKey();
    // A script can set the index to any number. The table lookup wraps at 64 entries, so -1 uses
    // entry 63 and stays inside the table.
    Run("neg = Frame(Kind.Echo) sock.sendIndex = -1 sock:SendData(neg)");
    auto buffer = Eval<std::shared_ptr<ZQByteArray>>("neg");
    uint16_t mask = SocketTest::kKey ^ BuildConfig::kSocketMaskTable[63];
    // The first two bytes are the kind, low byte first. Removing the key and the table entry by
    // XOR must give Echo back.
    uint16_t word0 = static_cast<uint16_t>((*buffer->mByte)[0] | ((*buffer->mByte)[1] << 8));
    EXPECT_EQ(word0 ^ mask, GameProtocol::Echo);
    std::string error;
    try {
        Run("sock.uppercrctab = {1, 2, 3} sock:SendData(Frame(Kind.Echo))");
    } catch (const std::exception& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("uppercrctab must hold 64 entries"), std::string::npos) << error;
}

TEST_F(SocketTest, AReceiveBufferTooShortForTheFrameIsAScriptError)
{
    ConnectAndTakeKey();
    Run("sock.mMsg = ZQByteArray.New(8) sock:SendData(Frame(Kind.Echo, function(b) b:WriteBytes(('z'):rep(64)) end))");
    // Stops the scripts' own Update, so that the error is raised by the call below, where it can
    // be caught.
    Run("pumping = false");
    // The whole answer is 4 + 2 + 64 bytes, which is far more than the 8-byte buffer can take.
    ASSERT_TRUE(WaitFor([&] { return Socket()->mSocket->Available() >= 70u; }, std::chrono::seconds(10)));
    std::string error;
    try {
        Run("sock:Update()");
    } catch (const std::exception& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("mMsg is too short"), std::string::npos) << error;
}

} // namespace

namespace {

TEST_F(SocketTest, APeerThatClosedIsReportedByTheNextSend)
{
    ConnectAndTakeKey();
    Run("sock:SendData(Frame(Kind.Close))");
    ASSERT_TRUE(WaitFor([&] { return server->OpenClients() == 0; }, std::chrono::seconds(10)));
    Frames(3);
    // Updates alone do not notice that the peer closed: after three frames there are still only
    // the connect and the key.
    EXPECT_EQ(Events(), 2);
    // The first send after the close may still be taken by the kernel; a later one fails.
    ASSERT_TRUE(PumpUntil([&] {
        Run("sock:SendData(Frame(Kind.Echo))");
        return Count30() > 0;
    }));
    // rfind with position 0 tests for a prefix, so the rest of the text is free to vary.
    EXPECT_EQ(Eval<std::string>("events[#events].text").rfind("send error!", 0), 0u);
}

} // namespace
