#include "Engine/Application.h"
#include "Engine/Player.h"
#include "Scr/Mode/ZQByteArray.h"
#include "Source/Generate/ZQByteArrayWrap.h"
#include "Support/ScriptState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;
using ::testing::HasSubstr;

namespace {

constexpr const char* kOutOfRange = "ZQByteArray access out of range";

// Storage views for the checks: bytes as hex or as a Lua string, and a buffer's whole state.
constexpr const char* kHelpers = R"(
function hex(b, from, to)
  local t = {}
  for i = from, to - 1 do t[#t + 1] = string.format('%02x', b.mByte[i]) end
  return table.concat(t)
end
function bytes(b, from, to)
  local t = {}
  for i = from, to - 1 do t[#t + 1] = string.char(b.mByte[i]) end
  return table.concat(t)
end
function fill(b, value)
  for i = 0, b.mByte.Length - 1 do b.mByte[i] = value end
end
function state(b)
  local m = b.mByte
  return b.mStart .. ',' .. b.mEnd .. ',' .. (m and hex(b, 0, m.Length) or 'nil')
end
)";

class ZQByteArrayScript : public ::testing::Test {
protected:
    ZQByteArrayScript()
    {
        Engine::Application::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Warning) warnings.push_back(message);
            });
        EXPECT_EQ(s.Run(kHelpers), "");
    }

    // The player makes this the main thread, whose log messages reach the hooks.
    Engine::Player player;
    ScriptState s {{&ZQByteArrayWrap::Register}};
    std::vector<std::string> warnings;
};

struct NumberCase {
    const char* write;
    const char* read;
    const char* bytes;
    const char* value;
};

const NumberCase kNumbers[] = {
    {"WriteInt(0)", "ReadInt()", "00000000", "0"},
    {"WriteInt(-1)", "ReadInt()", "ffffffff", "-1"},
    {"WriteInt(2147483647)", "ReadInt()", "ffffff7f", "2147483647"},
    {"WriteInt(-2147483648)", "ReadInt()", "00000080", "-2147483648"},
    {"WriteInt(4294967295)", "ReadInt()", "ffffffff", "-1"},
    {"WriteInt(-7.9)", "ReadInt()", "f9ffffff", "-7"},
    {"WriteShort(0)", "ReadShort()", "0000", "0"},
    {"WriteShort(-1)", "ReadShort()", "ffff", "-1"},
    {"WriteShort(32767)", "ReadShort()", "ff7f", "32767"},
    {"WriteShort(-32768)", "ReadShort()", "0080", "-32768"},
    {"WriteShort(65535)", "ReadShort()", "ffff", "-1"},
    {"WriteShort(70000)", "ReadShort()", "7011", "4464"},
    {"WriteByte(0)", "ReadByte()", "00", "0"},
    {"WriteByte(255)", "ReadByte()", "ff", "255"},
    {"WriteByte(-1)", "ReadByte()", "ff", "255"},
    {"WriteByte(256)", "ReadByte()", "00", "0"},
    {"WriteByte(0)", "ReadBool()", "00", "false"},
    {"WriteByte(1)", "ReadBool()", "01", "true"},
    {"WriteByte(128)", "ReadBool()", "80", "true"},
    {"WriteDouble(0)", "ReadDouble()", "0000000000000000", "0"},
    {"WriteDouble(-0.0)", "ReadDouble()", "0000000000000080", "0"},
    {"WriteDouble(-1.5)", "ReadDouble()", "000000000000f8bf", "-1.5"},
    {"WriteDouble(1.7976931348623157e308)", "ReadDouble()", "ffffffffffffef7f", "1.7976931348623157e308"},
    {"WriteDouble(-1.7976931348623157e308)", "ReadDouble()", "ffffffffffffefff", "-1.7976931348623157e308"},
    {"WriteDouble(4.9406564584124654e-324)", "ReadDouble()", "0100000000000000", "4.9406564584124654e-324"},
    {"WriteDouble(1/0)", "ReadDouble()", "000000000000f07f", "1/0"},
};

TEST_F(ZQByteArrayScript, NumbersRoundTripLittleEndian)
{
    for (const auto& c : kNumbers) {
        SCOPED_TRACE(c.write);
        ASSERT_EQ(s.Run("b = ZQByteArray.New(16); b:"s + c.write), "");
        const size_t size = std::string(c.bytes).size() / 2;
        EXPECT_EQ(s.Eval<std::string>("hex(b, 0, b.mEnd)"), c.bytes);
        EXPECT_EQ(s.Eval<int>("b.mEnd"), int(size));
        EXPECT_TRUE(s.True("b:"s + c.read + " == " + c.value));
        EXPECT_EQ(s.Eval<int>("b.mStart"), int(size));
    }
}

TEST_F(ZQByteArrayScript, FixedSizeReadsIgnoreTheWriteCursor)
{
    ASSERT_EQ(s.Run("b = ZQByteArray.New(8); b:WriteInt(0x01020304); b.mStart = 2; v = b:ReadInt()"), "");
    EXPECT_TRUE(s.True("v == 0x0102"));
    EXPECT_TRUE(s.True("b.mStart == 6 and b.mEnd == 4"));
}

struct ShortCase {
    const char* bytes;
    int value;
};

const ShortCase kShorts[] = {{"'\\52\\18'", 4660}, {"'\\255\\255'", -1}, {"'\\0\\128\\9'", -32768}};

TEST_F(ZQByteArrayScript, BytesToShortIntReadsTheFirstTwoBytes)
{
    for (const auto& c : kShorts) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(s.Eval<int>("ZQByteArray.BytesToShortInt("s + c.bytes + ")"), c.value);
    }
}

struct TextCase {
    const char* name;
    const char* text;
    std::string bytes;
    const char* readBack;
    int readTo;
};

const TextCase kTexts[] = {
    {"empty", "''", "\0"s, "''", 1},
    {"ascii", "'abc'", "abc\0"s, "'abc'", 4},
    {"three-byte characters", "'中文'", "中文\0"s, "'中文'", 7},
    {"900 letters exactly", "string.rep('a', 900)", std::string(900, 'a') + '\0', "string.rep('a', 900)", 901},
    {"1000 letters keep 900", "string.rep('a', 1000)", std::string(900, 'a') + '\0', "string.rep('a', 900)", 901},
    {"901 three-byte characters keep 900", "string.rep('中', 901)",
        [] {
            std::string s;
            for (int i = 0; i < 900; ++i)
                s += "中";
            return s + '\0';
        }(),
        "string.rep('中', 900)", 2701},
    {"pair within the cap", "string.rep('a', 898) .. '😀'", std::string(898, 'a') + "😀" + '\0',
        "string.rep('a', 898) .. '😀'", 903},
    {"pair cut by the cap", "string.rep('a', 899) .. '😀'", std::string(899, 'a') + "\xEF\xBF\xBD" + '\0',
        "string.rep('a', 899) .. '\\239\\191\\189'", 903},
    {"ill-formed UTF-8", "'a\\255b'", "a\xEF\xBF\xBD"s + "b\0"s, "'a\\239\\191\\189b'", 6},
    {"embedded NUL ends the text read", "'ab\\0cd'", "ab\0cd\0"s, "'ab'", 3},
};

TEST_F(ZQByteArrayScript, WriteUTFWritesTheTextAndANul)
{
    for (const auto& c : kTexts) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(s.Run("b = ZQByteArray.New(4096); b:WriteUTF("s + c.text + ")"), "");
        EXPECT_EQ(s.Eval<std::string>("bytes(b, 0, b.mEnd)"), c.bytes);
        EXPECT_TRUE(s.True("b:ReadUTF() == "s + c.readBack));
        EXPECT_EQ(s.Eval<int>("b.mStart"), c.readTo);
    }
}

struct FixedCase {
    const char* name;
    const char* text;
    int width;
    std::string field;
    bool warns;
    const char* readBack;
};

const FixedCase kFixed[] = {
    {"abc in 3 is cut", "'abc'", 3, "ab\0"s, true, "'ab'"},
    {"abc in 4 fits", "'abc'", 4, "abc\0"s, false, "'abc'"},
    {"ab in 4 keeps the last byte", "'ab'", 4, "ab\0Z"s, false, "'ab'"},
    {"empty in 1", "''", 1, "\0"s, false, "''"},
    {"cut inside a character", "'中'", 2, "\xE4\0"s, true, "'\\239\\191\\189'"},
    {"embedded NUL", "'a\\0b'", 4, "a\0b\0"s, false, "'a'"},
    {"no 900-unit cap", "string.rep('x', 1000)", 1001, std::string(1000, 'x') + '\0', false, "string.rep('x', 1000)"},
};

TEST_F(ZQByteArrayScript, WriteUTFWithLengthWritesAFieldOfThatWidth)
{
    for (const auto& c : kFixed) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        const std::string width = std::to_string(c.width);
        ASSERT_EQ(
            s.Run("b = ZQByteArray.New(2048); fill(b, 90); b:WriteUTF(" + std::string(c.text) + ", " + width + ")"),
            "");
        EXPECT_EQ(s.Eval<std::string>("bytes(b, 0, " + width + ")"), c.field);
        EXPECT_EQ(s.Eval<int>("b.mEnd"), c.width);
        EXPECT_TRUE(s.True("bytes(b, " + width + ", b.mByte.Length) == string.rep('Z', 2048 - " + width + ")"));
        EXPECT_EQ(warnings, c.warns ? std::vector<std::string> {"too long!"} : std::vector<std::string> {});
        EXPECT_TRUE(s.True("b:ReadUTF(" + width + ") == " + c.readBack));
        EXPECT_EQ(s.Eval<int>("b.mStart"), c.width);
    }
}

struct ReadCase {
    const char* name;
    const char* stored;
    int start;
    int end;
    std::string text;
    int startAfter;
};

const ReadCase kReads[] = {
    {"first text", "'abc\\0de\\0'", 0, 7, "abc", 4},
    {"second text", "'abc\\0de\\0'", 4, 7, "de", 7},
    {"no NUL before mEnd: the rest", "'abcdef'", 0, 3, "abc", 3},
    {"NUL after mEnd is not looked for", "'ab\\0'", 0, 2, "ab", 2},
    {"mStart at mEnd: nothing", "'abc'", 2, 2, "", 2},
    {"mStart past mEnd: nothing", "'abc'", 3, 1, "", 3},
    {"ill-formed bytes", "'\\255\\0'", 0, 2, "\xEF\xBF\xBD", 2},
};

TEST_F(ZQByteArrayScript, ReadUTFStopsAtTheFirstNulOrAtMEnd)
{
    for (const auto& c : kReads) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(s.Run("b = ZQByteArray.New(16); fill(b, 90); b:WriteBytes("s + c.stored +
                      "); b.mStart = " + std::to_string(c.start) + "; b.mEnd = " + std::to_string(c.end)),
            "");
        EXPECT_EQ(s.Eval<std::string>("b:ReadUTF()"), c.text);
        EXPECT_EQ(s.Eval<int>("b.mStart"), c.startAfter);
        EXPECT_EQ(s.Eval<int>("b.mEnd"), c.end);
    }
}

struct ReadFieldCase {
    const char* name;
    const char* stored;
    int length;
    std::string text;
};

const ReadFieldCase kReadFields[] = {
    {"padding NULs stay out", "'hi\\0\\0\\0\\0\\0\\0'", 8, "hi"},
    {"mEnd is not consulted", "'abc'", 3, "abc"},
    {"empty field", "'abc'", 0, ""},
    {"text ends at the first NUL", "'a\\0b\\0'", 4, "a"},
};

TEST_F(ZQByteArrayScript, ReadUTFWithLengthReadsTheWholeField)
{
    for (const auto& c : kReadFields) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(s.Run("b = ZQByteArray.New(16); b:WriteBytes("s + c.stored + "); b.mEnd = 0"), "");
        EXPECT_EQ(s.Eval<std::string>("b:ReadUTF(" + std::to_string(c.length) + ")"), c.text);
        EXPECT_EQ(s.Eval<int>("b.mStart"), c.length);
    }
}

struct JoinCase {
    const char* name;
    int start;
    int end;
    const char* value;
    const char* bytes;
    int startAfter;
    int endAfter;
};

// Storage bytes 01 02 03 ... before each case.
const JoinCase kJoins[] = {
    {"room in front", 6, 10, "0x1234", "0102030434120708090a", 4, 10},
    {"exactly two in front", 2, 4, "-2", "feff0304", 0, 4},
    {"none in front: data moves up", 0, 10, "-2", "feff0102030405060708090a", 0, 12},
    {"one in front: the unread data follows", 1, 4, "0x7788", "018877020304", 1, 6},
    {"empty buffer", 0, 0, "0x0102", "0201", 0, 2},
};

TEST_F(ZQByteArrayScript, JoinShortPutsAWordInFrontOfTheReadCursor)
{
    for (const auto& c : kJoins) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(
            s.Run("b = ZQByteArray.New(16); for i = 0, 15 do b.mByte[i] = i + 1 end; b.mStart = "s +
                std::to_string(c.start) + "; b.mEnd = " + std::to_string(c.end) + "; b:JoinShort(" + c.value + ")"),
            "");
        EXPECT_EQ(s.Eval<std::string>("hex(b, 0, " + std::to_string(std::string(c.bytes).size() / 2) + ")"), c.bytes);
        EXPECT_EQ(s.Eval<int>("b.mStart"), c.startAfter);
        EXPECT_EQ(s.Eval<int>("b.mEnd"), c.endAfter);
        EXPECT_TRUE(s.True("b:ReadShort() == "s + c.value));
    }
}

TEST_F(ZQByteArrayScript, BytesAreCopiedInAndOut)
{
    ASSERT_EQ(s.Run(R"(
        b = ZQByteArray.New(16)
        b:WriteBytes('a\0b')
        b:WriteBytes('')
        other = ZQByteArray.New(3)
        other.mByte[0] = 7
        b:WriteBytes(other.mByte)
        r = b:Readbytes(4)
        r[0] = 99
        empty = b:Readbytes(0)
    )"),
        "");
    EXPECT_EQ(s.Eval<std::string>("hex(b, 0, b.mEnd)"), "610062070000");
    EXPECT_TRUE(s.True("b.mStart == 4 and r.Length == 4 and r[3] == 7 and empty.Length == 0"));
    EXPECT_TRUE(s.True("b.mByte[0] == 0x61"));
}

TEST_F(ZQByteArrayScript, WriteBytesOfItsOwnStorage)
{
    ASSERT_EQ(s.Run("b = ZQByteArray.New(6); for i = 0, 5 do b.mByte[i] = i end; b:WriteBytes(b.mByte)"), "");
    EXPECT_EQ(s.Eval<std::string>("hex(b, 0, 6)"), "000102030405");
    EXPECT_EQ(s.Eval<int>("b.mEnd"), 6);
}

TEST_F(ZQByteArrayScript, SharedInstanceResetsCursorsButKeepsBytes)
{
    ZQByteArray::mInstance = nullptr;
    ASSERT_EQ(s.Run(R"(
        a = ZQByteArray.GetInstance()
        firstReset = a.mStart == 0 and a.mEnd == 0
        a:WriteInt(0x01020304)
        a.mStart = 1
        a.mIndex = 7
        a.pass = true
        b = ZQByteArray.GetInstance()
    )"),
        "");
    EXPECT_TRUE(s.True("firstReset and rawequal(a, b) and b.mByte.Length == 5120"));
    EXPECT_TRUE(s.True("b.mStart == 0 and b.mEnd == 0 and b.mIndex == 0 and b.pass == false"));
    EXPECT_EQ(s.Eval<std::string>("hex(b, 0, 4)"), "04030201");
}

TEST_F(ZQByteArrayScript, ClearResetsCursorsButKeepsBytes)
{
    ASSERT_EQ(
        s.Run("b = ZQByteArray.New(4); b:WriteShort(-1); b:ReadByte(); b.mIndex = 3; b.pass = true; b:Clear()"), "");
    EXPECT_TRUE(s.True("b.mStart == 0 and b.mEnd == 0 and b.mIndex == 0 and b.pass == false"));
    EXPECT_EQ(s.Eval<std::string>("hex(b, 0, 4)"), "ffff0000");
}

TEST_F(ZQByteArrayScript, NewBufferAndItsVariables)
{
    ASSERT_EQ(s.Run("b = ZQByteArray.New(10); b.mStart = 2; b.mEnd = 7; b:AddLength(3); b:AddLength(-1)"), "");
    EXPECT_TRUE(s.True("b.mByte.Length == 10 and b.mIndex == 0 and b.pass == false"));
    EXPECT_TRUE(s.True("b.mEnd == 9 and b.length == 7 and b.offset == 2"));
    EXPECT_TRUE(s.True("tostring(b) == 'ZQByteArray'"));
    EXPECT_NE(s.Run("b.length = 1"), "");
    EXPECT_NE(s.Run("b.offset = 1"), "");
    ASSERT_EQ(s.Run("b.mByte = '\\1\\2\\3'; b.mStart = 0; v = b:ReadShort()"), "");
    EXPECT_TRUE(s.True("v == 0x0201 and b.mByte.Length == 3"));
}

struct FaultCase {
    const char* name;
    const char* setup;
    const char* call;
    const char* error;
};

// Storage bytes 01 02 ... 10 (16 of them, no zero) before each case.
const FaultCase kFaults[] = {
    {"read cursor negative", "b.mStart = -1", "b:ReadInt()", kOutOfRange},
    {"read runs past the end", "b.mStart = 14", "b:ReadInt()", kOutOfRange},
    {"read cursor past the end", "b.mStart = 17", "b:ReadByte()", kOutOfRange},
    {"lowest read cursor", "b.mStart = -2147483648", "b:ReadDouble()", kOutOfRange},
    {"write cursor negative", "b.mEnd = -1", "b:WriteByte(1)", kOutOfRange},
    {"write cursor at the end", "b.mEnd = 16", "b:WriteByte(1)", kOutOfRange},
    {"int partly past the end", "b.mEnd = 14", "b:WriteInt(1)", kOutOfRange},
    {"highest write cursor", "b.mEnd = 2147483647", "b:WriteDouble(1)", kOutOfRange},
    {"text and NUL do not fit", "b.mEnd = 12", "b:WriteUTF('abcd')", kOutOfRange},
    {"field does not fit", "b.mEnd = 13", "b:WriteUTF('a', 4)", kOutOfRange},
    {"field width 0", "", "b:WriteUTF('a', 0)", "WriteUTF field length must be at least 1"},
    {"field width negative", "", "b:WriteUTF('a', -3)", "WriteUTF field length must be at least 1"},
    {"nil text", "", "b:WriteUTF(nil)", "str is none"},
    {"nil text in a field", "", "b:WriteUTF(nil, 4)", "str is none"},
    {"nil bytes", "", "b:WriteBytes(nil)", "bytes is none"},
    {"bytes do not fit", "b.mEnd = 10", "b:WriteBytes(string.rep('x', 7))", kOutOfRange},
    {"negative Readbytes count", "", "b:Readbytes(-1)", kOutOfRange},
    {"negative field length", "", "b:ReadUTF(-1)", kOutOfRange},
    {"field past the end", "b.mStart = 10", "b:ReadUTF(7)", kOutOfRange},
    {"text read from a negative cursor", "b.mStart = -3; b.mEnd = 2", "b:ReadUTF()", kOutOfRange},
    {"text read past the end without a NUL", "b.mEnd = 40", "b:ReadUTF()", kOutOfRange},
    {"word in front without room to move", "b.mEnd = 15", "b:JoinShort(1)", kOutOfRange},
    {"word in front of a negative cursor", "b.mStart = -1; b.mEnd = 4", "b:JoinShort(1)", kOutOfRange},
    {"word in front with a negative write cursor", "b.mEnd = -2", "b:JoinShort(1)", kOutOfRange},
    {"shorter storage, write", "b.mByte = '\\1\\2\\3'; b.mEnd = 3", "b:WriteByte(9)", kOutOfRange},
    {"shorter storage, read", "b.mByte = '\\1\\2\\3'; b.mStart = 2", "b:ReadShort()", kOutOfRange},
    {"no storage", "b.mByte = nil", "b:WriteByte(1)", kOutOfRange},
    {"write cursor would overflow", "b.mEnd = 2147483647", "b:AddLength(1)", kOutOfRange},
    {"word from one byte", "", "ZQByteArray.BytesToShortInt('\\1')", kOutOfRange},
    {"word from nil", "", "ZQByteArray.BytesToShortInt(nil)", "bytes is none"},
    {"negative capacity", "", "ZQByteArray.New(-1)", "length must not be negative"},
};

TEST_F(ZQByteArrayScript, FaultsRaiseAndChangeNothing)
{
    for (const auto& c : kFaults) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(s.Run("b = ZQByteArray.New(16); for i = 0, 15 do b.mByte[i] = i + 1 end\n"s + c.setup +
                      "\nbefore = state(b)"),
            "");
        EXPECT_THAT(s.Run(c.call), HasSubstr(c.error));
        EXPECT_TRUE(s.True("state(b) == before"));
    }
}

} // namespace
