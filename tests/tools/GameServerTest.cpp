#include "GameServer.h"

#include "GameProtocol.h"
#include "GameServerLog.h"
#include "Support/FrameClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace GameProtocol;

constexpr uint16_t kKey = 0x5A17;

// A started server with a log; a fixed key unless `randomKey`.
struct LoggedServer {
    explicit LoggedServer(GameServerOptions options = {}, bool randomKey = false)
    {
        if (!randomKey) options.key = kKey;
        options.onEvent = log.Callback();
        server = std::make_unique<GameServer>(std::move(options));
        server->Start();
    }

    // A client that has taken the greeting.
    std::unique_ptr<FrameClient> Greeted()
    {
        auto client = std::make_unique<FrameClient>(server->Port());
        client->TakeGreeting();
        return client;
    }

    // Waits for the Closed event of `client` and returns its reason.
    std::string ClosedReason(uint32_t client)
    {
        std::string reason = "(not closed)";
        log.WaitFor([&](const GameServerLog::Records& records) {
            for (const auto& r : records) {
                if (r.kind != GameServerEventKind::Closed || r.client != client) continue;
                reason = r.text;
                return true;
            }
            return false;
        });
        return reason;
    }

    GameServerLog log;
    std::unique_ptr<GameServer> server;
};

std::string Payload(size_t n, uint32_t seed)
{
    std::mt19937 random(seed);
    std::string text(n, '\0');
    for (char& c : text)
        c = char(random());
    return text;
}

TEST(GameServer, GreetsWithTheSessionKeyUnderKeyZero)
{
    LoggedServer s;
    FrameClient client(s.server->Port());
    const auto raw = client.ReadExactly(8);
    const uint16_t mask = uint16_t(BuildConfig::kSocketMaskTable[0]);
    EXPECT_EQ(WordAt(raw, 0) ^ mask, Greeting);
    EXPECT_EQ(WordAt(raw, 2) ^ mask, 8);
    EXPECT_EQ(WordAt(raw, 4) ^ mask, Greeting);
    EXPECT_EQ(WordAt(raw, 6), kKey) << "the key word is past the masked words";
}

TEST(GameServer, DrawsANonZeroKeyPerConnection)
{
    LoggedServer s({}, true);
    for (int i = 0; i < 8; ++i) {
        FrameClient client(s.server->Port());
        EXPECT_NE(client.TakeGreeting(), 0);
        client.SendBody(Body(Echo, {}, "k"));
        EXPECT_EQ(client.Receive().body, Body(Echo, {}, "k")) << "both sides use the drawn key";
    }
}

TEST(GameServer, EchoesBodiesWithBothCountersAdvancing)
{
    LoggedServer s;
    auto client = s.Greeted();
    // Past 64 frames, so both counters wrap around the table.
    std::mt19937 random(7);
    std::vector<size_t> sizes = {0, 1, 2, 5, 300, kMaxBody - 2};
    while (sizes.size() < 70)
        sizes.push_back(random() % 2000);
    for (size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i) + " of " + std::to_string(sizes[i]) + " payload bytes");
        const auto body = Body(Echo, {}, Payload(sizes[i], uint32_t(i)));
        client->SendBody(body, uint16_t(0x7700 + i));
        const Frame answer = client->Receive();
        EXPECT_EQ(answer.length, 4 + body.size());
        EXPECT_EQ(answer.word0, Echo);
        EXPECT_EQ(answer.body, body);
    }
    const auto records = s.log.Snapshot();
    uint32_t expected = 0;
    for (const auto& r : records) {
        if (r.kind != GameServerEventKind::Received) continue;
        EXPECT_EQ(r.counter, expected);
        EXPECT_EQ(r.word0, 0x7700 + expected) << "word 0 arrives unmasked";
        ++expected;
    }
    EXPECT_EQ(expected, sizes.size());
}

struct LargeCase {
    const char* name;
    uint16_t n;
};
const LargeCase kLarge[] = {
    {"empty body", 0},
    {"one byte", 1},
    {"type word only", 2},
    {"largest body a client accepts", uint16_t(kMaxBody)},
    {"one byte past it", uint16_t(kMaxBody + 1)},
    {"largest frame", uint16_t(kMaxLargeBody)},
};

TEST(GameServer, AnswersLargeRequestsWithThePattern)
{
    LoggedServer s;
    auto client = s.Greeted();
    for (const auto& c : kLarge) {
        SCOPED_TRACE(c.name);
        client->SendBody(Body(Large, {c.n}));
        const Frame answer = client->Receive();
        ASSERT_EQ(answer.length, 4 + size_t(c.n));
        std::vector<uint8_t> expected;
        PutWord(expected, Large);
        expected.resize(c.n);
        for (size_t i = 2; i < c.n; ++i)
            expected[i] = LargeBodyByte(i);
        EXPECT_EQ(answer.body, expected);
    }
}

struct SplitCase {
    const char* name;
    std::vector<uint16_t> cuts;
};
const SplitCase kSplit[] = {
    {"header alone, then the body in two", {4, 10}},
    {"inside the header", {2}},
    {"a piece per masked word", {2, 4, 6, 8}},
};

TEST(GameServer, WritesSplitAnswersInPieces)
{
    LoggedServer s;
    auto client = s.Greeted();
    // Long enough that a piece cannot run into the next one while the client reads it.
    constexpr uint16_t kPauseMs = 250;
    for (const auto& c : kSplit) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> body = Body(Split, {kPauseMs, uint16_t(c.cuts.size())});
        for (uint16_t cut : c.cuts)
            PutWord(body, cut);
        const std::string payload = Payload(40, 3);
        body.insert(body.end(), payload.begin(), payload.end());
        client->SendBody(body);

        std::vector<uint8_t> arrived;
        size_t from = 0;
        for (size_t cut : c.cuts) {
            const auto piece = client->ReadExactly(cut - from);
            arrived.insert(arrived.end(), piece.begin(), piece.end());
            EXPECT_EQ(client->Available(), 0u) << "the next piece comes after the pause";
            from = cut;
        }
        const auto rest = client->ReadExactly(4 + body.size() - from);
        arrived.insert(arrived.end(), rest.begin(), rest.end());
        EXPECT_EQ(client->Parse(arrived).body, body);

        client->SendBody(Body(Echo, {}, "after"));
        EXPECT_EQ(client->Receive().body, Body(Echo, {}, "after")) << "counters stay in step";
    }
}

TEST(GameServer, WritesABurstOfFramesInOneWrite)
{
    LoggedServer s;
    auto client = s.Greeted();
    client->SendBody(Body(Burst, {2}, "pair"));
    const size_t frameSize = 4 + Body(Burst, {2}, "pair").size();
    const auto bytes = client->ReadSome(65536);
    ASSERT_EQ(bytes.size(), 2 * frameSize) << "both frames in the one read";
    size_t at = 0;
    for (uint16_t i = 0; i < 2; ++i) {
        const Frame frame = client->Parse(std::span(bytes).subspan(at));
        EXPECT_EQ(frame.body, Body(Burst, {i}, "pair"));
        at += frame.length;
    }

    const std::string big = Payload(kMaxBody - 4, 9);
    client->SendBody(Body(Burst, {kMaxBurst}, big));
    for (uint16_t i = 0; i < kMaxBurst; ++i)
        EXPECT_EQ(client->Receive().body, Body(Burst, {i}, big)) << "frame " << i;
}

TEST(GameServer, ClosesWhenAsked)
{
    LoggedServer s;
    auto client = s.Greeted();
    client->SendBody(Body(Echo, {}, "last"));
    client->SendBody(Body(GameProtocol::Close));
    EXPECT_EQ(client->Receive().body, Body(Echo, {}, "last")) << "what it owes goes out first";
    EXPECT_TRUE(client->ServerCloses());
    EXPECT_EQ(s.ClosedReason(1), "close requested");
}

// Header words as the client writes them, masked by the test client; a body may be absent.
std::vector<uint8_t> WithLength(uint16_t length, std::vector<uint8_t> body)
{
    std::vector<uint8_t> frame;
    PutWord(frame, 0);
    PutWord(frame, length);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

struct BadFrameCase {
    const char* name;
    std::vector<uint8_t> frame;
    const char* reason;
};
const BadFrameCase kBadFrames[] = {
    {"total 0", WithLength(0, {}), "bad frame length 0"},
    {"header only", WithLength(4, {}), "bad frame length 4"},
    {"total 5", WithLength(5, {2}), "bad frame length 5"},
    {"total 30725", WithLength(30725, {}), "bad frame length 30725"},
    {"total 65535", WithLength(65535, {}), "bad frame length 65535"},
    {"unknown type", Unmasked(Body(99)), "unexpected message type 99"},
    {"greeting from a client", Unmasked(Body(Greeting, {1})), "unexpected message type 1"},
    {"large without its size", Unmasked(Body(Large)), "bad request of type 3"},
    {"large past the largest frame", Unmasked(Body(Large, {uint16_t(kMaxLargeBody + 1)})), "bad request of type 3"},
    {"split without its count", Unmasked(Body(Split, {10})), "bad request of type 4"},
    {"split with too many cuts", Unmasked(Body(Split, {0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9})), "bad request of type 4"},
    {"split cuts missing", Unmasked(Body(Split, {0, 2, 5})), "bad request of type 4"},
    {"split cut at the end", Unmasked(Body(Split, {0, 1, 12})), "bad request of type 4"},
    {"split cuts not rising", Unmasked(Body(Split, {0, 2, 5, 5})), "bad request of type 4"},
    {"split pause too long", Unmasked(Body(Split, {5001, 0})), "bad request of type 4"},
    {"burst without its count", Unmasked(Body(Burst)), "bad request of type 5"},
    {"burst of none", Unmasked(Body(Burst, {0})), "bad request of type 5"},
    {"burst past the limit", Unmasked(Body(Burst, {uint16_t(kMaxBurst + 1)})), "bad request of type 5"},
};

TEST(GameServer, ClosesClientsThatBreakTheProtocol)
{
    LoggedServer s;
    uint32_t client = 0;
    for (const auto& c : kBadFrames) {
        SCOPED_TRACE(c.name);
        auto peer = s.Greeted();
        ++client;
        peer->SendBody(Body(Echo, {}, "fine"));
        EXPECT_EQ(peer->Receive().body, Body(Echo, {}, "fine"));
        peer->Send(c.frame);
        EXPECT_TRUE(peer->ServerCloses());
        EXPECT_EQ(s.ClosedReason(client), c.reason);
    }
    auto fresh = s.Greeted();
    fresh->SendBody(Body(Echo, {}, "still serving"));
    EXPECT_EQ(fresh->Receive().body, Body(Echo, {}, "still serving"));
}

TEST(GameServer, ServesSeveralClientsAtOnce)
{
    LoggedServer s({}, true);
    std::vector<std::unique_ptr<FrameClient>> clients;
    for (int i = 0; i < 6; ++i)
        clients.push_back(s.Greeted());
    EXPECT_EQ(s.server->OpenClients(), clients.size());
    for (int round = 0; round < 20; ++round) {
        for (size_t i = 0; i < clients.size(); ++i)
            clients[i]->SendBody(Body(Echo, {}, Payload(100 + round * 37, uint32_t(i * 100 + round))));
        for (size_t i = 0; i < clients.size(); ++i)
            ASSERT_EQ(clients[i]->Receive().body, Body(Echo, {}, Payload(100 + round * 37, uint32_t(i * 100 + round))))
                << "client " << i << " round " << round;
    }
    for (auto& client : clients)
        client->Shutdown();
    for (uint32_t id = 1; id <= clients.size(); ++id)
        EXPECT_EQ(s.ClosedReason(id), "peer closed");
    EXPECT_EQ(s.server->OpenClients(), 0u);
}

TEST(GameServer, KeepsOrderOverThousandsOfPipelinedFrames)
{
    LoggedServer s;
    auto client = s.Greeted();
    std::mt19937 random(11);
    for (int batch = 0; batch < 40; ++batch) {
        SCOPED_TRACE("batch " + std::to_string(batch));
        // Frames of random sizes go out in writes cut at random places while the answers are
        // read, as a busy client would.
        std::vector<std::vector<uint8_t>> bodies;
        std::vector<uint8_t> stream;
        for (int i = 0; i < 50; ++i) {
            const size_t size = random() % 3 == 0 ? random() % (kMaxBody - 1) : random() % 200;
            bodies.push_back(Body(Echo, {}, Payload(size, random())));
            auto frame = Unmasked(bodies.back());
            MaskWords(frame, TableMask(client->key, client->sendIndex++));
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
        std::vector<size_t> cuts = {0, stream.size()};
        for (int i = 0; i < 20; ++i)
            cuts.push_back(random() % stream.size());
        std::sort(cuts.begin(), cuts.end());

        std::vector<uint8_t> answers(stream.size());
        size_t piece = 0;
        bool written = false;
        std::function<void()> writeNext = [&] {
            if (++piece == cuts.size()) return void(written = true);
            asio::async_write(client->Socket(),
                asio::buffer(stream.data() + cuts[piece - 1], cuts[piece] - cuts[piece - 1]),
                [&](asio::error_code ec, size_t) {
                    if (!ec) writeNext();
                });
        };
        const auto ec = client->Await([&](auto done) {
            writeNext();
            asio::async_read(client->Socket(), asio::buffer(answers), done);
        });
        ASSERT_FALSE(ec) << ec.message();
        ASSERT_TRUE(written);

        size_t at = 0;
        for (const auto& body : bodies) {
            const Frame frame = client->Parse(std::span(answers).subspan(at));
            ASSERT_EQ(frame.body, body) << "at byte " << at;
            at += frame.length;
        }
    }
}

TEST(GameServer, StopsCleanlyWhateverItsClientsAreDoing)
{
    LoggedServer s;
    auto idle = s.Greeted();
    auto midSplit = s.Greeted();
    midSplit->SendBody(Body(Split, {kMaxSplitPauseMs, 1, 4}, "long pause"));
    midSplit->ReadExactly(4);
    auto midFrame = s.Greeted();
    midFrame->Write(std::vector<uint8_t>(3, 0));
    // Asks for far more than it reads, so the server holds output it cannot write.
    auto notReading = s.Greeted();
    for (int i = 0; i < 4; ++i)
        notReading->SendBody(Body(Burst, {kMaxBurst}, Payload(kMaxBody - 4, 1)));
    ASSERT_TRUE(s.log.WaitFor([](const GameServerLog::Records& records) {
        return std::count_if(records.begin(), records.end(),
                   [](const auto& r) { return r.kind == GameServerEventKind::Received && r.client == 4; }) >= 2;
    }));

    s.server->Stop();
    EXPECT_EQ(s.server->OpenClients(), 0u);
    for (auto* client : {idle.get(), midSplit.get(), midFrame.get(), notReading.get()})
        EXPECT_TRUE(client->ServerCloses());
    for (uint32_t id = 1; id <= 4; ++id)
        EXPECT_EQ(s.ClosedReason(id), "server stopped");
    s.server->Stop();
    s.server->Wait();
}

TEST(GameServer, SilentListenerLeavesConnectsPending)
{
    LoggedServer s({.silent = true});
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    bool completed = false;
    socket.async_connect(
        {asio::ip::address_v4::loopback(), s.server->Port()}, [&](asio::error_code) { completed = true; });
    io.run_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(completed);
    socket.close();
    io.run();
    s.server->Stop();
}

TEST(GameServer, OnceStopsAfterTheFirstClient)
{
    LoggedServer s({.once = true});
    auto client = s.Greeted();
    client->Shutdown();
    s.server->Wait();
    EXPECT_EQ(s.ClosedReason(1), "peer closed");
    EXPECT_THROW(FrameClient(s.server->Port()), std::runtime_error) << "no longer listening";
}

TEST(GameServer, ReportsAPortInUse)
{
    LoggedServer s;
    GameServer second({.port = s.server->Port()});
    try {
        second.Start();
        FAIL() << "started on a port in use";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("cannot listen on 127.0.0.1:" + std::to_string(s.server->Port())))
            << e.what();
    }
}

} // namespace
