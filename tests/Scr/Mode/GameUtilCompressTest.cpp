#include "Scr/Mode/GameUtil.h"

#include "BuildSetting.h"
#include "Support/Errors.h"
#include "Support/TestData.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {

using namespace std::string_literals;

class GameUtilCompress : public ::testing::Test {
protected:
    void TearDown() override { BuildSetting::ResetSettings(); }
};

struct DeflateCase {
    const char* name;
    std::string text;
    const char* base64;
};
// Made with python's zlib at the default level, no wrapper:
//   c = zlib.compressobj(-1, zlib.DEFLATED, -15); base64.b64encode(c.compress(TEXT) + c.flush())
const DeflateCase kDeflate[] = {
    {"short", "hello", "y0jNyckHAA=="},
    {"non-ASCII", "海贝 shell", "e7Z1+4stcxWKM1JzcgA="},
    {"repeats", std::string(100, 'a'), "S0ykPQAA"},
    {"embedded zero", "a\0b"s, "S2RIAgA="},
};

TEST_F(GameUtilCompress, TextsCompressToKnownRawDeflate)
{
    for (const auto& c : kDeflate) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameUtil::Compress(c.text), c.base64);
        EXPECT_EQ(GameUtil::Decompress(c.base64), c.text);
    }
}

// Raw deflate from other settings of the same python call (levels 0 and 9) reads back the same way.
const DeflateCase kOtherDeflate[] = {
    {"stored block", "hello", "AQUA+v9oZWxsbw=="},
    {"level 9", "sea sea sea 海", "K05NVCiG4mdbtwMA"},
    {"ill-formed UTF-8 inside",
        "a\xef\xbf\xbd"
        "b",
        "S/yfBAA="},
};

TEST_F(GameUtilCompress, AnyRawDeflateStreamDecompresses)
{
    for (const auto& c : kOtherDeflate) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameUtil::Decompress(c.base64), c.text);
    }
}

TEST_F(GameUtilCompress, RandomTextsRoundTrip)
{
    std::mt19937 rng(101);
    for (size_t characters : {1, 2, 17, 1000, 100000}) {
        SCOPED_TRACE(characters);
        const std::string text = RandomUtf8(rng, characters);
        EXPECT_EQ(GameUtil::Decompress(GameUtil::Compress(text)), text);
    }
}

TEST_F(GameUtilCompress, EmptyOrAbsentTextIsAnArgumentError)
{
    const std::optional<std::string> none;
    EXPECT_EQ(ArgumentErrorText([] { GameUtil::Compress(""); }), "内容不能为空|content");
    EXPECT_EQ(ArgumentErrorText([&] { GameUtil::Compress(none); }), "内容不能为空|content");
    EXPECT_EQ(ArgumentErrorText([] { GameUtil::Decompress(""); }), "内容不能为空|compressed");
    EXPECT_EQ(ArgumentErrorText([&] { GameUtil::Decompress(none); }), "内容不能为空|compressed");
}

struct BadInputCase {
    const char* name;
    const char* base64;
    const char* error;
};
// The damaged streams cut or extend python's raw deflate of "hello world, hello sea".
const BadInputCase kBadDeflate[] = {
    {"length not a multiple of 4", "abc", "invalid Base64 text"},
    {"padding inside", "ab=c", "invalid Base64 text"},
    {"three padding characters", "a===", "invalid Base64 text"},
    {"line break", "QUJD\n", "invalid Base64 text"},
    {"blank inside", "y0jN yckHAA=", "invalid Base64 text"},
    {"outside the alphabet", "y0jN-ckHAA==", "invalid Base64 text"},
    {"only padding", "====", "invalid Base64 text"},
    {"not deflate", "/////w==", "damaged deflate data"},
    {"cut short", "y0jNyclXKM8vyknRUcgAc4o=", "truncated deflate data"},
    {"data after the end", "y0jNyclXKM8vyknRUcgAc4pTEwEA", "unexpected data after the end of the deflate stream"},
};

TEST_F(GameUtilCompress, DamagedTextsAreErrors)
{
    for (const auto& c : kBadDeflate) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorText([&] { GameUtil::Decompress(c.base64); }), c.error);
    }
}

struct Bzip2Case {
    const char* name;
    std::string content;
    const char* stream;
};
// Made with the command line: printf 'CONTENT' | bzip2 -9 | xxd -p
const Bzip2Case kBzip2[] = {
    {"empty", "", "425a683917724538509000000000"},
    {"abc", "abc", "425a6839314159265359648cbb73000000010038002000219819846177245385090648cbb730"},
    {"embedded zeros", "a\0b\0\0c"s,
        "425a6839314159265359406ccaad000001c10040003800200030cd341990ae27177245385090406ccaad"},
};

TEST_F(GameUtilCompress, BytesCompressToKnownBzip2Streams)
{
    for (const auto& c : kBzip2) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(*GameUtil::CompressBytes(Engine::BytesOf(c.content)), *Hex(c.stream));
        EXPECT_EQ(TextOf(GameUtil::DecompressBytes(Hex(c.stream))), c.content);
    }
}

TEST_F(GameUtilCompress, RandomBytesRoundTripThroughBzip2)
{
    std::mt19937 rng(7);
    for (size_t size : {0, 1, 1000, 65536}) {
        SCOPED_TRACE(size);
        const auto data = RandomBytes(rng, size);
        EXPECT_EQ(*GameUtil::DecompressBytes(GameUtil::CompressBytes(data)), *data);
    }
}

TEST_F(GameUtilCompress, ContentLargerThanOneReadComesBackWhole)
{
    // 2.5 MiB spans three 1 MiB reads; half random, half runs, so both paths of the coder run.
    std::mt19937 rng(11);
    auto data = RandomBytes(rng, 2621440);
    std::fill(data->begin() + 1000000, data->begin() + 2000000, uint8_t(0));
    EXPECT_EQ(*GameUtil::DecompressBytes(GameUtil::CompressBytes(data)), *data);
}

const BadInputCase kBadBzip2[] = {
    {"empty", "", "truncated BZip2 stream"},
    {"not BZip2", "68656c6c6f", "not a BZip2 stream"},
    {"cut short", "425a6839314159265359648cbb7300000001003800200021981984617724538509", "truncated BZip2 stream"},
    {"flipped bit", "425a6839314159265359648cbb73000000010038102000219819846177245385090648cbb730",
        "damaged BZip2 data"},
    {"data after the end", "425a68391772453850900000000000", "unexpected data after the end of the BZip2 stream"},
};

TEST_F(GameUtilCompress, DamagedBzip2StreamsAreErrors)
{
    for (const auto& c : kBadBzip2) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorText([&] { GameUtil::DecompressBytes(Hex(c.base64)); }), c.error);
    }
}

TEST_F(GameUtilCompress, OutputBeyondTheLimitIsRefused)
{
    EXPECT_EQ(BuildSetting::Settings {}.decompressLimit, 256 * 1024 * 1024);
    BuildSetting::settings.decompressLimit = 1000;
    const auto atLimit = GameUtil::CompressBytes(Engine::NewArray<uint8_t>(1000));
    const auto overLimit = GameUtil::CompressBytes(Engine::NewArray<uint8_t>(1001));
    EXPECT_EQ(GameUtil::DecompressBytes(atLimit)->size(), 1000u);
    EXPECT_EQ(ErrorText([&] { GameUtil::DecompressBytes(overLimit); }),
        "decompressed data is larger than the limit of 1000 bytes");
    EXPECT_EQ(GameUtil::Decompress(GameUtil::Compress(std::string(1000, 'x'))).size(), 1000u);
    const std::string tooLong = GameUtil::Compress(std::string(1001, 'x'));
    EXPECT_EQ(
        ErrorText([&] { GameUtil::Decompress(tooLong); }), "decompressed data is larger than the limit of 1000 bytes");
}

} // namespace
