// A typical 1 KiB game message written and read field by field from Lua through the real binding, beside
// its baselines in the same run: memcpy of the same 1024 bytes, the same fields written and read from C++
// directly, and as many calls from Lua to a bare C function as the message has fields.

#include "Lua/LuaRegistrar.h"
#include "Lua/LuaState.h"
#include "Scr/Mode/ZQByteArray.h"
#include "Source/Generate/ZQByteArrayWrap.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The script below repeats this size as a literal, both in ZQByteArray.New and in its second
// header word, so a change here has to be made there and in both native functions too.
constexpr int kMessageBytes = 1024;
// 2 header words, 60 × (int, short, byte), 20 doubles, 8 fixed 32-byte names, 8 NUL-terminated chat lines
// of 19 characters, 24 flag bytes: 4 + 420 + 160 + 256 + 160 + 24 = 1024 bytes in 242 fields.
constexpr int kFields = 242;

// Creates the buffer once at load time, so the timed calls reuse it. writeMessage starts with
// Clear so that repeated calls produce the same message instead of appending to it, and
// readMessage sets mStart back to 0 so that one written message can be read any number of times.
// The field order must stay the same in both functions and in WriteNative and ReadNative.
constexpr const char* kMessageScript = R"(
names, lines = {}, {}
for i = 1, 8 do
  names[i] = string.format('player_name_%02d', i)
  lines[i] = string.format('chat message no.%03d', i)
end
buffer = ZQByteArray.New(1024)

function writeMessage(b)
  b:Clear()
  b:WriteShort(1001)
  b:WriteShort(1024)
  for i = 1, 60 do
    b:WriteInt(i * 1000)
    b:WriteShort(i)
    b:WriteByte(i)
  end
  for i = 1, 20 do b:WriteDouble(i * 0.5) end
  for i = 1, 8 do b:WriteUTF(names[i], 32) end
  for i = 1, 8 do b:WriteUTF(lines[i]) end
  for i = 1, 24 do b:WriteByte(i) end
end

function readMessage(b)
  b.mStart = 0
  local sum = b:ReadShort() + b:ReadShort()
  for i = 1, 60 do sum = sum + b:ReadInt() + b:ReadShort() + b:ReadByte() end
  for i = 1, 20 do sum = sum + b:ReadDouble() end
  for i = 1, 8 do sum = sum + #b:ReadUTF(32) end
  for i = 1, 8 do sum = sum + #b:ReadUTF() end
  for i = 1, 24 do sum = sum + b:ReadByte() end
  return sum
end

function bareCalls(b)
  for i = 1, 242 do bare(b, i) end
end
)";

// Ignores both arguments, so bareCalls measures little more than the loop and the crossing from
// Lua into C.
int Bare(lua_State*)
{
    // Tells Lua that no results were pushed.
    return 0;
}

// A state with the buffer's binding and the message functions loaded.
class MessageState {
public:
    // Order matters: the script calls string.format and ZQByteArray.New while it loads, so the
    // libraries and the binding must be in place before DoString.
    MessageState()
    {
        state_.OpenLibs();
        {
            Lua::LuaRegistrar R(state_);
            R.BeginModule(nullptr);
            ZQByteArrayWrap::Register(R);
            R.EndModule();
        }
        lua_register(state_.L(), "bare", Bare);
        state_.DoString(kMessageScript);
    }

    std::shared_ptr<ZQByteArray> Buffer()
    {
        lua_getglobal(state_.L(), "buffer");
        // Taken while the value is still on the stack; the shared pointer then keeps the buffer
        // alive after the pop and after return.
        auto buffer = Lua::Check<std::shared_ptr<ZQByteArray>>(state_.L(), -1);
        lua_pop(state_.L(), 1);
        return buffer;
    }

    // Calls a global function of the script with the message buffer; its first result, when it has one.
    double Call(const char* name)
    {
        lua_State* L = state_.L();
        lua_getglobal(L, name);
        lua_getglobal(L, "buffer");
        // Always asks for one result. writeMessage and bareCalls return nothing, so Lua supplies
        // nil, which lua_tonumber turns into 0. The exception copies the message text.
        if (lua_pcall(L, 1, 1, 0) != 0) throw std::runtime_error(lua_tostring(L, -1));
        const double result = lua_tonumber(L, -1);
        // Leaves the stack as it was found, so it does not grow over the many iterations of a
        // benchmark.
        lua_pop(L, 1);
        return result;
    }

private:
    Lua::LuaState state_;
};

// Expects the eight names and eight lines built by Texts; with other counts or longer lines the
// total would no longer be 1024 bytes.
void WriteNative(ZQByteArray& b, const std::vector<std::string>& names, const std::vector<std::string>& lines)
{
    b.Clear();
    b.WriteShort(1001);
    b.WriteShort(1024);
    for (int i = 1; i <= 60; ++i) {
        b.WriteInt(i * 1000);
        b.WriteShort(int16_t(i));
        b.WriteByte(uint8_t(i));
    }
    for (int i = 1; i <= 20; ++i)
        b.WriteDouble(i * 0.5);
    for (const auto& name : names)
        b.WriteUTFFixed(name, 32);
    for (const auto& line : lines)
        b.WriteUTF(line);
    for (int i = 1; i <= 24; ++i)
        b.WriteByte(uint8_t(i));
}

// Folds each field into one sum, strings by their length, so that the caller has a single value to
// hand to DoNotOptimize.
double ReadNative(ZQByteArray& b)
{
    // Rewinds to the first field, since the previous pass left the read position at the end of the
    // message.
    b.mStart = 0;
    double sum = b.ReadShort() + b.ReadShort();
    for (int i = 1; i <= 60; ++i)
        sum += b.ReadInt() + b.ReadShort() + b.ReadByte();
    for (int i = 1; i <= 20; ++i)
        sum += b.ReadDouble();
    for (int i = 0; i < 8; ++i)
        sum += double(b.ReadUTFFixed(32).size());
    for (int i = 0; i < 8; ++i)
        sum += double(b.ReadUTF().size());
    for (int i = 1; i <= 24; ++i)
        sum += b.ReadByte();
    return sum;
}

// Appends the same texts the script formats, such as player_name_01 and chat message no.001. The
// longest has 19 characters and takes 20 bytes with its terminator, so it fits in text.
void Texts(std::vector<std::string>& names, std::vector<std::string>& lines)
{
    char text[32];
    for (int i = 1; i <= 8; ++i) {
        std::snprintf(text, sizeof text, "player_name_%02d", i);
        names.emplace_back(text);
        std::snprintf(text, sizeof text, "chat message no.%03d", i);
        lines.emplace_back(text);
    }
}

// Call after the timing loop, when the iteration count is final. The inverted rate gives time per
// field: 10 iterations are 2420 fields, and if they take 24.2 microseconds the counter shows 10
// nanoseconds.
void Message(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * kMessageBytes);
    state.counters["fields"] = benchmark::Counter(
        double(state.iterations()) * kFields, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LuaWriteMessage(benchmark::State& state)
{
    MessageState lua;
    for (auto _ : state)
        lua.Call("writeMessage");
    // Checked outside the timed loop. The byte and field rates rest on the fixed message size, so
    // a different length is reported as an error.
    if (lua.Buffer()->mEnd != kMessageBytes) state.SkipWithError("message is not 1 KiB");
    Message(state);
}
BENCHMARK(BM_LuaWriteMessage);

void BM_LuaReadMessage(benchmark::State& state)
{
    MessageState lua;
    // Fills the buffer once before timing; otherwise readMessage would have no message to read.
    lua.Call("writeMessage");
    for (auto _ : state)
        benchmark::DoNotOptimize(lua.Call("readMessage"));
    Message(state);
}
BENCHMARK(BM_LuaReadMessage);

void BM_LuaBareCalls(benchmark::State& state)
{
    MessageState lua;
    for (auto _ : state)
        lua.Call("bareCalls");
    // No message bytes move here; the shared counters put the cost of one bare call beside the
    // cost of one field.
    Message(state);
}
BENCHMARK(BM_LuaBareCalls);

void BM_NativeWriteMessage(benchmark::State& state)
{
    std::vector<std::string> names, lines;
    Texts(names, lines);
    ZQByteArray b(kMessageBytes);
    for (auto _ : state) {
        WriteNative(b, names, lines);
        // Makes the compiler treat the written bytes as observed, so it cannot drop the writes of
        // a pass that the next one overwrites.
        benchmark::ClobberMemory();
    }
    if (b.mEnd != kMessageBytes) state.SkipWithError("message is not 1 KiB");
    Message(state);
}
BENCHMARK(BM_NativeWriteMessage);

void BM_NativeReadMessage(benchmark::State& state)
{
    std::vector<std::string> names, lines;
    Texts(names, lines);
    ZQByteArray b(kMessageBytes);
    WriteNative(b, names, lines);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadNative(b));
    Message(state);
}
BENCHMARK(BM_NativeReadMessage);

void BM_MemcpyMessage(benchmark::State& state)
{
    std::vector<uint8_t> source(kMessageBytes, 0x5A);
    std::vector<uint8_t> target(kMessageBytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        // Lets the target's address escape, so that the ClobberMemory after it covers these bytes
        // and the copy is kept.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    // Sets the byte rate directly instead of through Message, because a single copy has no fields
    // to count.
    state.SetBytesProcessed(int64_t(state.iterations()) * kMessageBytes);
}
BENCHMARK(BM_MemcpyMessage);

} // namespace

BENCHMARK_MAIN();
