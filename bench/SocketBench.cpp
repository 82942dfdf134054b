// The game-server connection against a plain asio client doing the same exchange with the sample
// server in the same run: echo round trips, bulk frames (bursts of 16), and an idle Update. The
// figure to compare is CPU time per frame, the shell's against the plain client's.

#include "Engine/System/Socket.h"
#include "Engine/Thread.h"
#include "GameProtocol.h"
#include "GameServer.h"
#include "Lua/LuaFileLoaderBase.h"
#include "Lua/LuaRegistrar.h"
#include "Lua/LuaState.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/ZQByteArray.h"
#include "Scr/Mode/ZQSocket.h"
#include "Source/Generate/ZQByteArrayWrap.h"
#include "Source/Generate/ZQSocketWrap.h"
#include "Support/FrameClient.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kKey = 0x2468;
constexpr size_t kEchoBytes = 256;
constexpr uint16_t kBurst = 16;
constexpr size_t kBurstBytes = 1024;

// One server serves all benchmarks in the process. It is built and started on the first call, and
// later calls return the same running instance.
GameServer& Server()
{
    static GameServer server([] {
        GameServerOptions options;
        options.key = kKey;
        return options;
    }());
    // The comma expression runs Start and then yields true, so the static's initialiser makes the
    // start happen just once.
    static bool started = (server.Start(), true);
    (void)started;
    return server;
}

// The scripts' side: each data event reads the frame's type, as a game script would.
constexpr const char* kScript = R"lua(
received = 0
function AppearEvent(sender, code, buffer)
    if code == 4 then
        buffer:ReadShort()
        received = received + 1
    end
end
)lua";

// A game client whose frames are counted by a Lua callback. Members are destroyed in reverse
// order, so this struct lets go of the socket, which holds a script function, before the state
// that function lives in.
struct ScriptedSocket {
    Lua::LuaFileLoaderBase loader;
    Lua::LuaState state;
    std::shared_ptr<ZQSocket> socket;

    ScriptedSocket()
    {
        LuaManager::StartThreadId = Engine::Thread::CurrentId();
        {
            // The inner block ends the registrar's life before the script is loaded. The wrappers
            // must be registered by the time events arrive, since AppearEvent calls ReadShort on
            // the buffer.
            Lua::LuaRegistrar R(state);
            R.BeginModule(nullptr);
            ZQByteArrayWrap::Register(R);
            ZQSocketWrap::Register(R);
            R.EndModule();
        }
        state.DoString(kScript);
        socket = std::make_shared<ZQSocket>();
        socket->mLuaFunc = state.GetFunction("AppearEvent");
        socket->Connect("127.0.0.1", Server().Port(), 3000);
        // Updates until the script has counted the server's first frame, the greeting that the
        // plain client takes with TakeGreeting. The key is set only after that, so the greeting is
        // handled without it and the later exchange with it.
        while (Received() < 1)
            socket->Update();
        socket->key = kKey;
    }

    int Received()
    {
        // Reads the script's counter and pops it again, leaving the Lua stack as it was.
        lua_getglobal(state.L(), "received");
        int n = static_cast<int>(lua_tointeger(state.L(), -1));
        lua_pop(state.L(), 1);
        return n;
    }

    void Send(uint16_t type, const std::vector<uint8_t>& rest)
    {
        // The frame is three 16-bit words (type, total length, type again) followed by the
        // payload. The length includes those 6 bytes: an echo of 256 bytes makes a frame of 262.
        // It is written as a 16-bit value, so payloads must stay small enough to fit.
        auto frame = std::make_shared<ZQByteArray>(static_cast<int32_t>(6 + rest.size()));
        frame->WriteShort(static_cast<int16_t>(type));
        frame->WriteShort(static_cast<int16_t>(6 + rest.size()));
        frame->WriteShort(static_cast<int16_t>(type));
        frame->WriteBytes(std::make_shared<std::vector<uint8_t>>(rest));
        socket->SendData(frame);
    }

    // Sleeps until bytes are waiting between Updates, as a paced frame loop sleeps between
    // frames, so its CPU time compares with the plain client's blocking reads.
    void WaitFor(int total)
    {
        while (Received() < total) {
            // The wait is capped at 100 ms, after which Update runs anyway and the count is
            // checked again. One Update may deliver several frames or none, so the loop goes by
            // the total and not by the number of passes.
            socket->mSocket->WaitReadable(std::chrono::milliseconds(100));
            socket->Update();
        }
    }
};

std::vector<uint8_t> Payload(size_t n)
{
    return std::vector<uint8_t>(n, 0x5a);
}

// The body of a burst request: the number of frames wanted, then the payload. Both bulk benchmarks
// use it, so they ask the server for the same work.
std::vector<uint8_t> BurstRequest()
{
    std::vector<uint8_t> rest;
    PutWord(rest, kBurst);
    auto payload = Payload(kBurstBytes);
    rest.insert(rest.end(), payload.begin(), payload.end());
    return rest;
}

void RoundTripThroughZQSocket(benchmark::State& bench)
{
    ScriptedSocket client;
    auto payload = Payload(kEchoBytes);
    // Starts from the frames already counted, greeting included. If that is 1, the first echo is
    // complete when the counter reaches 2.
    int expected = client.Received();
    for (auto _ : bench) {
        client.Send(GameProtocol::Echo, payload);
        client.WaitFor(++expected);
    }
    bench.SetItemsProcessed(bench.iterations());
}

void RoundTripThroughPlainClient(benchmark::State& bench)
{
    FrameClient client(Server().Port());
    client.TakeGreeting();
    // 'Z' is 0x5a, the same byte Payload fills with, so both clients echo identical content.
    auto body = Body(GameProtocol::Echo, {}, std::string(kEchoBytes, 'Z'));
    for (auto _ : bench) {
        client.SendBody(body);
        benchmark::DoNotOptimize(client.Receive());
    }
    bench.SetItemsProcessed(bench.iterations());
}

void BulkThroughZQSocket(benchmark::State& bench)
{
    ScriptedSocket client;
    auto request = BurstRequest();
    int expected = client.Received();
    for (auto _ : bench) {
        client.Send(GameProtocol::Burst, request);
        // The target is cumulative: from 1 it goes to 17, then 33, one burst of 16 at a time.
        expected += kBurst;
        client.WaitFor(expected);
    }
    bench.SetItemsProcessed(bench.iterations() * kBurst);
}

void BulkThroughPlainClient(benchmark::State& bench)
{
    FrameClient client(Server().Port());
    client.TakeGreeting();
    std::vector<uint8_t> body;
    // The type word goes in front by hand here, where ScriptedSocket::Send would add it on the
    // other side.
    PutWord(body, GameProtocol::Burst);
    auto request = BurstRequest();
    body.insert(body.end(), request.begin(), request.end());
    for (auto _ : bench) {
        client.SendBody(body);
        // Takes every frame of the burst before the next request, so none is left over for the
        // following iteration.
        for (int i = 0; i < kBurst; i++)
            benchmark::DoNotOptimize(client.Receive());
    }
    bench.SetItemsProcessed(bench.iterations() * kBurst);
}

void IdleUpdate(benchmark::State& bench)
{
    // The constructor has already consumed the greeting and no request is sent, so the loop times
    // Update with no exchange under way.
    ScriptedSocket client;
    for (auto _ : bench)
        client.socket->Update();
}

// These exchanges spend much of their time waiting, so wall time decides how many iterations to
// run. CPU time is still measured, and that is what FrameCpuReporter reads.
BENCHMARK(RoundTripThroughZQSocket)->UseRealTime();
BENCHMARK(RoundTripThroughPlainClient)->UseRealTime();
BENCHMARK(BulkThroughZQSocket)->UseRealTime();
BENCHMARK(BulkThroughPlainClient)->UseRealTime();
BENCHMARK(IdleUpdate);

// Each pair does the same frames per iteration, so its CPU times per iteration compare as CPU
// time per frame. With repetitions the median stands for a benchmark.
class FrameCpuReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // With repetitions, only the median aggregate is stored; without them there is no
            // aggregate, so the single run is taken.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (median || run.repetitions <= 1))
                cpu_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    void PrintRatios() const
    {
        for (const char* exchange : {"RoundTrip", "Bulk"}) {
            // The lookup joins prefix and suffix into the benchmark function's name, so renaming
            // one of those functions drops its line. A filter that leaves out either side does the
            // same.
            const auto shell = cpu_.find(std::string(exchange) + "ThroughZQSocket");
            const auto plain = cpu_.find(std::string(exchange) + "ThroughPlainClient");
            if (shell != cpu_.end() && plain != cpu_.end() && plain->second > 0)
                std::printf("%-9s CPU time per frame, ZQSocket / plain asio client = %.2f\n", exchange,
                    shell->second / plain->second);
        }
    }

private:
    std::map<std::string, double> cpu_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever remains is a mistake and ends the
    // program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FrameCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
