/*
 * Loads a Lua load generator into a connection that already has its key, then waits for 1200
 * requests to be answered. Before each send the script queues what it expects back (kind, CRC and,
 * for bursts, an index), and its replacement OnAppearEvent takes one queue entry per frame, so a
 * lost, altered or reordered frame shows up as a mismatch. An UpdateBeat callback refills the
 * connection to six unanswered requests, which lets sends and receives overlap. The counters are
 * Lua globals because the C++ side reads them by name, while the queue itself stays local to the
 * script.
 */
#include "Scr/Mode/SocketFixture.h"

namespace {

// Random requests of every kind with random sizes and split points, a few in flight at a time;
// every answer is checked against what was asked, in order.
constexpr const char* kSoak = R"lua(
math.randomseed(7)
local expected, head = {}, 1
sent, answered, wrong, outstanding, total = 0, 0, 0, 0, 1200

local function payload(n)
    local t = {}
    for i = 1, n do t[i] = string.char(math.random(0, 255)) end
    return table.concat(t)
end

local function crcOf(s)
    local c = CRC16.New()
    c:Crc(s)
    return c.Value
end

local function words(list)
    local t = {}
    for i, w in ipairs(list) do t[i] = string.char(w % 256, math.floor(w / 256)) end
    return table.concat(t)
end

local function expect(kind, crc, index)
    expected[#expected + 1] = { kind = kind, crc = crc, index = index }
end

local function sendOne()
    local r = math.random()
    local body
    if r < 0.55 then
        body = payload(math.random(0, 3000))
        expect(Kind.Echo, crcOf(body))
        sock:SendData(Frame(Kind.Echo, function(b) b:WriteBytes(body) end))
    elseif r < 0.8 then
        local p = payload(math.random(8, 600))
        local cuts, count = {}, math.random(1, 4)
        local frame = 4 + 2 + 4 + 2 * count + #p
        local at = 0
        for i = 1, count do
            at = math.random(at + 1, frame - (count - i) - 1)
            cuts[i] = at
        end
        local list = { math.random(0, 3), count }
        for _, c in ipairs(cuts) do list[#list + 1] = c end
        body = words(list) .. p
        expect(Kind.Split, crcOf(body))
        sock:SendData(Frame(Kind.Split, function(b) b:WriteBytes(body) end))
    else
        local count = math.random(1, 4)
        local p = payload(math.random(0, 200))
        for i = 0, count - 1 do expect(Kind.Burst, crcOf(p), i) end
        sock:SendData(Frame(Kind.Burst, function(b) b:WriteShort(count) b:WriteBytes(p) end))
    end
    sent = sent + 1
    outstanding = outstanding + 1
end

OnSocketEvent = function(e) end
local base = OnAppearEvent
function OnAppearEvent(sender, code, a, b)
    if sender == sock and code == 4 and sock.key ~= 0 then
        local kind = a:ReadShort()
        local want = expected[head]
        head = head + 1
        received = head - 1
        wanted = #expected
        local index
        if kind == Kind.Burst then index = a:ReadShort() end
        if not want or want.kind ~= kind or want.index ~= index or want.crc ~= CRC16.LuaCrc(a) then
            wrong = wrong + 1
        end
        if kind ~= Kind.Burst or expected[head] == nil or expected[head].index == nil or expected[head].index == 0 then
            answered = answered + 1
            outstanding = outstanding - 1
        end
        return
    end
    base(sender, code, a, b)
end

UpdateBeat:Add(function()
    if sock.key ~= 0 then
        while outstanding < 6 and sent < total do sendOne() end
    end
end)
)lua";

// A burst is one request with several answers. With a count of 3 it queues indexes 0, 1 and 2, and
// answered rises only after index 2, when the next entry is missing, has no index or starts again
// at 0.
TEST_F(SocketTest, ThousandsOfFramesBothWaysArriveWholeAndInOrder)
{
    ConnectAndTakeKey();
    Run(kSoak);
    // A mismatch raises wrong without stopping the run, so a bad frame is normally reported by the
    // checks below and not by this time limit.
    ASSERT_TRUE(PumpUntil([&] { return Eval<int>("answered") == Eval<int>("total"); }, std::chrono::seconds(120)))
        << Eval<int>("answered") << " of " << Eval<int>("total");
    EXPECT_EQ(Eval<int>("wrong"), 0);
    // wanted is the queue's length when the latest frame came in, so equality means that no
    // expected answer is left over.
    EXPECT_EQ(Eval<int>("received"), Eval<int>("wanted"));
    // Guards the test itself: only bursts of two or more frames can lift the answers above the
    // number of requests.
    EXPECT_GT(Eval<int>("received"), Eval<int>("total"));
    // Counted by the connection itself on both sides: every request went out, and every answer
    // (after the greeting) came in, however the loop's frames fell.
    EXPECT_EQ(Socket()->sendIndex, Eval<int>("total"));
    // The extra one is the frame that brought the key, which was counted before the script took
    // over.
    EXPECT_EQ(Socket()->reciveindex, 1 + Eval<int>("received"));
    EXPECT_TRUE(Socket()->Connected());
}

} // namespace
