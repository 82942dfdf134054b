/*
 * Checks CRC16 against a slow bit-by-bit CRC-16/XMODEM reference, mostly through Lua snippets run
 * on its binding. Tables pair a snippet with the value, error text or span it should give, and the
 * loops run them in one Lua state, where globals such as c and b persist between snippets. LuaCrc
 * and LuaReset work on the static CRC16::mCRC16 instead of an object of the caller's, so the
 * fixture clears it around each test.
 */
#include "Scr/Mode/Crc16.h"
#include "Source/Generate/CRC16Wrap.h"
#include "Source/Generate/ZQByteArrayWrap.h"
#include "Support/ScriptState.h"
#include "Support/TestData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>

using namespace std::string_literals;
using ::testing::HasSubstr;

namespace {

// CRC-16/XMODEM one bit at a time, as the definition reads.
uint16_t BitwiseXmodem(std::span<const uint8_t> bytes)
{
    uint16_t crc = 0;
    for (uint8_t byte : bytes) {
        // The byte enters at the top, and each shift that pushes out a set bit folds in 0x1021.
        // For a lone byte 1, seven shifts bring 0x0100 to 0x8000 and the eighth gives 0x1021.
        crc = uint16_t(crc ^ (byte << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

class CRC16Script : public ::testing::Test {
protected:
    CRC16Script() { CRC16::mCRC16 = nullptr; }
    ~CRC16Script() override { CRC16::mCRC16 = nullptr; }

    ScriptState s {{&CRC16Wrap::Register, &ZQByteArrayWrap::Register}};
};

struct FormCase {
    const char* name;
    const char* code;
    int value;
};

// 0x31C3 is the check value of "123456789", so each form that feeds those nine bytes must land on
// it. With a leading number and an array, the number replaces the running value: 0xBEEF is gone
// before the first byte. Value itself keeps 16 bits, so 0x12345 reads back as 0x2345.
const FormCase kForms[] = {
    {"byte array", "c:Crc('123456789')", 0x31C3},
    {"array object", "b = ZQByteArray.New(9); b:WriteBytes('123456789'); c:Crc(b.mByte)", 0x31C3},
    {"one byte at a time", "for i = 1, 9 do c:Crc(string.byte('123456789', i)) end", 0x31C3},
    {"a number keeps its low 8 bits", "c:Crc(257)", 0x1021},
    {"start value, then the array", "c.Value = 0xBEEF; c:Crc(0, '123456789')", 0x31C3},
    {"range", "c:Crc('xx123456789yy', 2, 9)", 0x31C3},
    {"in two parts", "c:Crc('1234'); c:Crc('56789')", 0x31C3},
    {"empty array", "c:Crc('')", 0},
    {"empty range", "c:Crc('123456789', 9, 0)", 0},
    {"reset", "c:Crc('123'); c:Reset()", 0},
    {"value written", "c.Value = 0x12345", 0x2345},
};

TEST_F(CRC16Script, EachFormGivesTheXmodemCheckValue)
{
    for (const auto& c : kForms) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(s.Run("c = CRC16.New(); "s + c.code), "");
        EXPECT_EQ(s.Eval<int>("c.Value"), c.value);
    }
}

TEST_F(CRC16Script, FeedingInPartsEqualsStartingFromTheFirstPartsValue)
{
    ASSERT_EQ(
        s.Run("a = CRC16.New(); a:Crc('a'); afterA = a.Value; a:Crc('b'); ab = CRC16.New(); ab:Crc(afterA, 'b')"), "");
    EXPECT_TRUE(s.True("a.Value == ab.Value"));
    EXPECT_EQ(
        s.Eval<int>("a.Value"), BitwiseXmodem(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("ab"), 2)));
}

TEST_F(CRC16Script, RangeCoversExactlyItsBytes)
{
    ASSERT_EQ(s.Run("c = CRC16.New(); c:Crc('0123456', 2, 3); d = CRC16.New(); d:Crc('234')"), "");
    // The check against 0 rules out a pass where neither call fed anything.
    EXPECT_TRUE(s.True("c.Value == d.Value and c.Value ~= 0"));
}

TEST(CRC16, MatchesTheBitwiseDefinition)
{
    std::mt19937 rng(16);
    for (size_t size : {1u, 2u, 255u, 256u, 4097u}) {
        SCOPED_TRACE(size);
        const auto bytes = RandomBytes(rng, size);
        CRC16 crc;
        crc.Crc(bytes);
        EXPECT_EQ(crc.Value(), BitwiseXmodem(*bytes));
    }
}

TEST_F(CRC16Script, TableHoldsTheChecksumOfEachByte)
{
    EXPECT_TRUE(s.True("CRC16.New().uppercrctab.Length == 256"));
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        const uint8_t byte = uint8_t(i);
        // From a start of 0 the checksum of one byte is the table entry itself, and the index runs
        // from 0 as the byte does, not from 1 as in a Lua table.
        EXPECT_EQ(s.Eval<int>("CRC16.New().uppercrctab[" + std::to_string(i) + "]"), BitwiseXmodem({&byte, 1}));
    }
}

struct FailureCase {
    const char* call;
    const char* error;
};

// In the first row off 3 plus len 3 is 6, past the five bytes of 'abcde'. The last two rows spoil
// the table of c, which the test replaces with a new object for each row.
const FailureCase kFailures[] = {
    {"c:Crc('abcde', 3, 3)", "off and len are outside buf"},
    {"c:Crc('abc', -1, 1)", "off and len are outside buf"},
    {"c:Crc('abc', 0, -1)", "off and len are outside buf"},
    {"c:Crc(nil, 0, 0)", "buf is none"},
    {"c:Crc(nil)", "buf is none"},
    {"c:Crc(7, nil)", "buf is none"},
    {"c:Crc(true)", "invalid arguments to method: CRC16.Crc"},
    // Bytes are a string or a byte array, never a table.
    {"c:Crc({0x31, 0x32})", "invalid arguments to method: CRC16.Crc"},
    {"c:Crc(0, {0x31, 0x32})", "string or byte[] expected, got table"},
    {"c.uppercrctab = {1, 2, 3}; c:Crc(1)", "uppercrctab must hold 256 entries"},
    {"c.uppercrctab = nil; c:Crc('a')", "uppercrctab must hold 256 entries"},
};

TEST_F(CRC16Script, FailedFormsRaiseAndKeepTheValue)
{
    for (const auto& c : kFailures) {
        SCOPED_TRACE(c.call);
        ASSERT_EQ(s.Run("c = CRC16.New(); c.Value = 0x1234"), "");
        EXPECT_THAT(s.Run(c.call), HasSubstr(c.error));
        EXPECT_EQ(s.Eval<int>("c.Value"), 0x1234);
    }
}

// The end is the first index not covered: 4 to 13 takes the nine digits. The expected text is a
// Lua expression pasted after "v == ".
struct SpanCase {
    const char* name;
    int start;
    int end;
    const char* expected;
};

// Storage "xxxx123456789" before each case.
const SpanCase kSpans[] = {
    {"check value", 4, 13, "0x31C3"},
    {"bytes 4 to 9", 4, 10, "(function() local r = CRC16.New(); r:Crc(b.mByte, 4, 6); return r.Value end)()"},
    {"empty span", 5, 5, "0"},
};

TEST_F(CRC16Script, LuaCrcCoversTheBufferSpanAlone)
{
    for (const auto& c : kSpans) {
        SCOPED_TRACE(c.name);
        // Clearing mCRC16 makes the first LuaCrc create the shared object; 0x7777 is then left in
        // it to show that the next call starts from 0.
        ASSERT_EQ(
            s.Run("b = ZQByteArray.New(16); b:WriteBytes('xxxx123456789'); b.mStart = " + std::to_string(c.start) +
                "; b.mEnd = " + std::to_string(c.end) + "; CRC16.mCRC16 = nil; CRC16.LuaCrc(ZQByteArray.New(1));" +
                "CRC16.mCRC16.Value = 0x7777; v = CRC16.LuaCrc(b)"),
            "");
        EXPECT_TRUE(s.True("v == "s + c.expected));
        EXPECT_TRUE(s.True("CRC16.mCRC16.Value == v and CRC16.LuaCrc(b) == v"));
    }
}

TEST_F(CRC16Script, LuaCrcRefusesABadSpan)
{
    ASSERT_EQ(s.Run("b = ZQByteArray.New(16)"), "");
    EXPECT_THAT(s.Run("b.mStart = 10; b.mEnd = 4; CRC16.LuaCrc(b)"), HasSubstr("ZQByteArray access out of range"));
    EXPECT_THAT(s.Run("b.mStart = 0; b.mEnd = 40; CRC16.LuaCrc(b)"), HasSubstr("ZQByteArray access out of range"));
    EXPECT_THAT(s.Run("CRC16.LuaCrc(nil)"), HasSubstr("byteArray is none"));
}

TEST_F(CRC16Script, LuaResetClearsTheSharedInstanceOnly)
{
    int handle = 0;
    s.SetGlobal<void*>("handle", &handle);
    // With no shared object yet, LuaReset leaves it nil and does not create one.
    ASSERT_EQ(s.Run("CRC16.LuaReset(nil)"), "");
    EXPECT_TRUE(s.True("CRC16.mCRC16 == nil"));
    ASSERT_EQ(
        s.Run("CRC16.LuaCrc(ZQByteArray.New(0)); mine = CRC16.New(); mine.Value = 9; CRC16.mCRC16.Value = 5"), "");
    ASSERT_EQ(s.Run("CRC16.LuaReset(handle)"), "");
    EXPECT_TRUE(s.True("CRC16.mCRC16.Value == 0 and mine.Value == 9"));
    EXPECT_THAT(s.Run("CRC16.LuaReset({})"), HasSubstr("light userdata"));
    EXPECT_EQ(handle, 0);
}

TEST_F(CRC16Script, SharedInstanceIsAVariable)
{
    // LuaCrc uses the object a script puts there; it makes its own only when there is none.
    ASSERT_EQ(s.Run("mine = CRC16.New(); CRC16.mCRC16 = mine; CRC16.LuaCrc(ZQByteArray.New(2))"), "");
    EXPECT_TRUE(s.True("rawequal(CRC16.mCRC16, mine) and tostring(mine) == 'CRC16'"));
}

} // namespace
