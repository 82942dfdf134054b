/*
 * Checks GameUtil's text and byte helpers against tables of known answers: MD5 digests, byte sums
 * modulo a key, UTF-8 conversion and the rotation of digits and letters. The table tests loop over
 * their rows and name the current one with SCOPED_TRACE, so a failure points to its row. Expected
 * digests and sums were made with outside tools, which keeps them independent of the code under
 * test. Only the file tests touch the disk, each in its own TempDir.
 */
#include "Scr/Mode/GameUtil.h"

#include "BuildSetting.h"
#include "SeashellConfig.h"
#include "Support/Errors.h"
#include "Support/TempDir.h"
#include "Support/TestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>

namespace {

using namespace std::string_literals;

// Digests made with the command line: printf 'TEXT' | openssl md5
struct DigestCase {
    // Also used as a file name in the temporary folder, so it must be unique and valid as one.
    const char* name;
    // A std::string, since a plain C string would end at the first embedded zero; the row
    // "a\0b\0\0c" has six bytes.
    std::string text;
    const char* md5;
};
const DigestCase kDigests[] = {
    {"empty", "", "d41d8cd98f00b204e9800998ecf8427e"},
    {"abc", "abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"two words", "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"non-ASCII", "海贝", "a12c5ef6622306606bc2d1c8235b8114"},
    {"embedded zeros", "a\0b\0\0c"s, "9dda6c26e3a9d07b7c2eb984cf3b59e1"},
};

TEST(GameUtilMD5, TextBytesAndFileGiveTheKnownDigest)
{
    TempDir dir;
    for (const auto& c : kDigests) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameUtil::MD5(c.text), c.md5);
        EXPECT_EQ(GameUtil::MD5Bytes(Engine::BytesOf(c.text)), c.md5);
        const auto path = dir.Path() / c.name;
        WriteFile(path, c.text);
        EXPECT_EQ(GameUtil::MD5File(path.string()), c.md5);
    }
}

TEST(GameUtilMD5, FileLargerThanOneReadHashesWhole)
{
    // printf 'x%.0s' $(seq 200000) | openssl md5
    TempDir dir;
    // Large enough to need several reads, so a chunk that is lost, repeated or cut short changes
    // the digest.
    WriteFile(dir.Path() / "big", std::string(200000, 'x'));
    EXPECT_EQ(GameUtil::MD5File((dir.Path() / "big").string()), "4b98146705d4b0b98b758a78ff6fb73f");
}

struct OffsetCase {
    int32_t offset;
    const char* md5;
};
// openssl md5 of "abcdef", "def" and no bytes
const OffsetCase kOffsets[] = {
    {0, "e80b5017098950fc58aad83c8c14978e"},
    {3, "4ed9407630eb1000c0f6b63842defa7d"},
    {6, "d41d8cd98f00b204e9800998ecf8427e"},
};

TEST(GameUtilMD5Bytes, HashesFromOffsetToTheEnd)
{
    const auto data = Engine::BytesOf("abcdef");
    // Offset 6 equals the length of "abcdef" and is still allowed: nothing is left to hash, and
    // the digest is that of empty input.
    for (const auto& c : kOffsets) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(GameUtil::MD5Bytes(data, c.offset), c.md5);
    }
}

TEST(GameUtilMD5Bytes, OffsetOutsideTheDataIsAnArgumentError)
{
    const auto data = Engine::BytesOf("abcdef");
    // Valid offsets run from 0 to 6, so -1 and 7 are the nearest wrong ones; the extremes would
    // expose arithmetic that overflows.
    for (int32_t offset : {-1, 7, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(offset);
        // ArgumentErrorText joins the message and the parameter name with '|'.
        EXPECT_EQ(ArgumentErrorText([&] { GameUtil::MD5Bytes(data, offset); }), "offset is outside the data|offset");
    }
}

TEST(GameUtilMD5File, FailureIsWrappedWithTheUnderlyingMessage)
{
    TempDir dir;
    const std::string missing = (dir.Path() / "missing").string();
    // A directory exists but cannot be read as a file, so it takes a different failure path from
    // the missing one.
    const std::string folder = dir.Path().string();
    EXPECT_EQ(ErrorText([&] { GameUtil::MD5File(missing); }),
        "md5file() fail, error:could not read file '" + missing + "': No such file or directory");
    EXPECT_EQ(ErrorText([&] { GameUtil::MD5File(folder); }),
        "md5file() fail, error:could not read file '" + folder + "': Is a directory");
}

struct SumCase {
    std::string text;
    int32_t key;
    int32_t result;
};
// Sums from python: sum(TEXT.encode()); remainders truncate toward zero.
const SumCase kSums[] = {
    {"", 7, 0},
    {"", 0, 0},
    {"abc", 0, 294},
    {"abc", 7, 0},
    {"abc", 100, 94},
    {"abc", -100, 94},
    {"海贝", 0, 1163},
    {"海贝", 7, 1},
    {"872ebdf5906b339b777defa28ee172e1", 397, 321},
    {"872ebdf5906b339b777defa28ee172e1", 0, 2306},
    {"872ebdf5906b339b777defa28ee172e1", INT32_MIN, 2306},
};

TEST(GameUtilMD5ToInt, SumsBytesModuloKeyAndKeyZeroGivesTheSum)
{
    // "abc" sums to 97 + 98 + 99 = 294, so key 100 leaves 94. Key -100 leaves 94 too, because the
    // remainder takes the sign of the sum. With INT32_MIN the sum 2306 is smaller in magnitude
    // than the key and comes back whole.
    for (const auto& c : kSums) {
        SCOPED_TRACE(c.text + " % " + std::to_string(c.key));
        EXPECT_EQ(GameUtil::MD5ToInt(c.text, c.key), c.result);
    }
}

TEST(GameUtilBytes, TextAndBytesRoundTripWithEmbeddedZeros)
{
    for (const std::string& text : {""s, "abc"s, "a\0b\0"s, "海贝 🐚"s}) {
        SCOPED_TRACE(text);
        const auto bytes = GameUtil::StringToBytes(text);
        // Checked with a separate helper first, so that matching mistakes in the two conversions
        // cannot cancel out.
        EXPECT_EQ(TextOf(bytes), text);
        EXPECT_EQ(GameUtil::BytesToString(bytes), text);
    }
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};
// Each maximal ill-formed subsequence becomes one U+FFFD (EF BF BD).
const DecodeCase kIllFormed[] = {
    {"stray byte",
        "a\xff"
        "b",
        "a\xef\xbf\xbd"
        "b"},
    {"cut sequence", "\xe6\xb5", "\xef\xbf\xbd"},
    {"overlong", "\xc0\x80", "\xef\xbf\xbd\xef\xbf\xbd"},
    {"surrogate", "\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
};

TEST(GameUtilBytesToString, IllFormedUtf8BecomesReplacementCharacters)
{
    // The cut sequence E6 B5 is a valid beginning and gives one mark for two bytes. C0 can never
    // begin a character, and A0 may not follow ED, so in those rows each byte gets its own mark.
    for (const auto& c : kIllFormed) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameUtil::BytesToString(Engine::BytesOf(c.bytes)), c.text);
    }
}

TEST(GameUtil, AbsentArgumentsAreErrors)
{
    const std::optional<std::string> none;
    // A default ByteArray stands for an absent one, which differs from an empty one: empty text
    // converted to bytes hashes normally above.
    const Engine::ByteArray noBytes;
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"MD5|source", [&] { GameUtil::MD5(none); }},
        {"MD5ToInt|md5", [&] { GameUtil::MD5ToInt(none, 7); }},
        {"StringToBytes|str", [&] { GameUtil::StringToBytes(none); }},
        {"EncryptString|str", [&] { GameUtil::EncryptString(none); }},
        {"DecryptString|str", [&] { GameUtil::DecryptString(none); }},
        {"Encode|text", [&] { GameUtil::Encode(none); }},
        {"Decode|text", [&] { GameUtil::Decode(none); }},
        {"BytesToString|bytes", [&] { GameUtil::BytesToString(noBytes); }},
        {"MD5Bytes|data", [&] { GameUtil::MD5Bytes(noBytes); }},
        {"CompressBytes|data", [&] { GameUtil::CompressBytes(noBytes); }},
        {"DecompressBytes|data", [&] { GameUtil::DecompressBytes(noBytes); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // The part after '|' is the parameter the error must name: "MD5|source" gives "source".
        const std::string param = std::string(name).substr(std::string(name).find('|') + 1);
        EXPECT_EQ(ArgumentErrorText(call), "argument is none|" + param);
    }
}

// Taken from the build setting so the table follows it. The rows hold for shifts 1 to 9, since '0'
// + kShift must still be a digit; with 3, "0" becomes "3" and "9" becomes "2".
constexpr int kShift = BuildConfig::kEncodeShift;

struct RotationCase {
    std::string plain;
    std::string encoded;
};
// The ends of each range, where the rotation wraps.
const RotationCase kRotations[] = {
    {"0", std::string(1, char('0' + kShift))},
    {"9", std::string(1, char('0' + kShift - 1))},
    {"A", std::string(1, char('A' + kShift))},
    {"Z", std::string(1, char('A' + kShift - 1))},
    {"a", std::string(1, char('a' + kShift))},
    {"z", std::string(1, char('a' + kShift - 1))},
};

TEST(GameUtilEncode, RotatesDigitsAndLettersWithinTheirRanges)
{
    for (const auto& c : kRotations) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(GameUtil::Encode(c.plain), c.encoded);
        EXPECT_EQ(GameUtil::Decode(c.encoded), c.plain);
    }
}

TEST(GameUtilEncode, LeavesEverythingElseInPlace)
{
    // Blanks, punctuation, NUL, non-ASCII letters and Arabic-Indic and full-width digits.
    const std::string others = " \t,.!?-_@[`{~\0海贝é١٢３🐚"s;
    // The list includes '@', '[', '`' and '{', the direct neighbours of the letter ranges, where a
    // bound that is off by one would show.
    EXPECT_EQ(GameUtil::Encode(others), others);
    EXPECT_EQ(GameUtil::Decode(others), others);
    const std::string mixed = "Sea 海 9z";
    const std::string encoded = GameUtil::Encode(mixed);
    EXPECT_EQ(encoded.size(), mixed.size());
    // Byte 3 is the blank after "Sea"; the five bytes are blank, three for the Chinese character,
    // and blank.
    EXPECT_EQ(encoded.substr(3, 5), " 海 ");
}

TEST(GameUtilEncode, DecodeUndoesEncodeForEveryText)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 rng(5);
    std::string ascii;
    for (int c = 0; c < 128; ++c)
        ascii.push_back(char(c));
    for (const std::string& text : {ascii, RandomUtf8(rng, 500), ""s}) {
        EXPECT_EQ(GameUtil::Decode(GameUtil::Encode(text)), text);
        // The reverse order matters too: it shows that Decode maps no two of these characters to
        // the same one.
        EXPECT_EQ(GameUtil::Encode(GameUtil::Decode(text)), text);
    }
}

TEST(GameUtilEncode, IllFormedUtf8BecomesReplacementCharacters)
{
    // One bad byte becomes three, so the round trip above holds only for well-formed text.
    EXPECT_EQ(GameUtil::Encode("\xff"), "\xef\xbf\xbd");
}

} // namespace
