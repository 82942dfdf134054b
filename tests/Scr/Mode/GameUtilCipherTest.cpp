#include "Scr/Mode/GameUtil.h"

#include "BuildSetting.h"
#include "Support/Errors.h"
#include "Support/TestData.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::string_literals;

// The vectors use their own key, "Tide" (UTF-16LE 5400690064006500), not the configured one.
class GameUtilCipher : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = GameUtil::encryptKey;
        GameUtil::encryptKey = "Tide";
    }
    void TearDown() override { GameUtil::encryptKey = saved_; }

private:
    std::string saved_;
};

TEST(GameUtilCipherKey, StartsAsTheSettingOfFourAsciiLetters)
{
    const std::string key = BuildSetting::Settings {}.encryptKey;
    EXPECT_EQ(GameUtil::encryptKey, key);
    ASSERT_EQ(key.size(), 4u);
    for (char c : key)
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << c;
}

struct CipherCase {
    const char* name;
    std::string text;
    const char* base64;
};
// Made with the command line:
//   printf 'TEXT' | iconv -f utf-8 -t utf-16le |
//     openssl enc -des-cbc -K 5400690064006500 -iv 5400690064006500 -provider legacy -provider default -base64 -A
const CipherCase kCiphers[] = {
    {"empty", "", "Bev1N4opZlA="},
    {"three units", "Sea", "tY8q/tBlRUs="},
    {"short", "hello", "L1df+UkyMJbWwhNwAsaPcA=="},
    {"whole blocks", "12345678", "8mdtC/iBH0nQsVYrMk8uYvcgyhDME0GW"},
    {"non-ASCII", "海贝 shell", "TXJqU5bixczCwmQ4MMqVMfX+sUeBECc1"},
    {"surrogate pair", "🐚", "0nhQIkAJb0I="},
    {"embedded zero", "a\0b"s, "YWVkiJjnAhA="},
};

TEST_F(GameUtilCipher, TextsEncryptToKnownCipherTexts)
{
    for (const auto& c : kCiphers) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameUtil::EncryptString(c.text), c.base64);
        EXPECT_EQ(GameUtil::DecryptString(c.base64), c.text);
    }
}

TEST_F(GameUtilCipher, EmptyTextIsOneBlock)
{
    EXPECT_EQ(GameUtil::EncryptString("").size(), 12u);
}

// Plain bytes that are not whole UTF-16 units decode with U+FFFD in their place:
//   printf 'a\0b' | openssl enc ...  and  printf '\x00\xd8' | openssl enc ...
const CipherCase kOddPlain[] = {
    {"odd byte count", "a\xef\xbf\xbd", "1czG6egrIdg="},
    {"lone surrogate", "\xef\xbf\xbd", "iV7grdPP/10="},
};

TEST_F(GameUtilCipher, PlainBytesThatAreNotTextDecodeWithReplacements)
{
    for (const auto& c : kOddPlain) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameUtil::DecryptString(c.base64), c.text);
    }
}

TEST_F(GameUtilCipher, RandomTextsRoundTrip)
{
    std::mt19937 rng(3);
    for (size_t characters : {1, 3, 4, 8, 100, 5000}) {
        SCOPED_TRACE(characters);
        const std::string text = RandomUtf8(rng, characters);
        EXPECT_EQ(GameUtil::DecryptString(GameUtil::EncryptString(text)), text);
    }
}

TEST_F(GameUtilCipher, IllFormedUtf8IsEncryptedAsReplacementCharacters)
{
    EXPECT_EQ(GameUtil::DecryptString(GameUtil::EncryptString("a\xff")), "a\xef\xbf\xbd");
}

struct BadCipherCase {
    const char* name;
    const char* base64;
    const char* error;
};
const BadCipherCase kBadCiphers[] = {
    {"no bytes", "", "cipher text is not a whole number of 8-byte blocks"},
    {"part of a block", "QUJD", "cipher text is not a whole number of 8-byte blocks"},
    {"block and a half", "Bev1N4opZlBBQkNE", "cipher text is not a whole number of 8-byte blocks"},
    // openssl enc -d on these 8 zero bytes reports "bad decrypt"
    {"padding does not check", "AAAAAAAAAAA=", "cipher padding does not check"},
    {"malformed Base64", "Bev1N4opZlA", "invalid Base64 text"},
    {"line break", "Bev1N4opZlA=\n", "invalid Base64 text"},
};

TEST_F(GameUtilCipher, DamagedCipherTextsAreErrors)
{
    for (const auto& c : kBadCiphers) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorText([&] { GameUtil::DecryptString(c.base64); }), c.error);
    }
}

TEST_F(GameUtilCipher, KeyOfOtherThanFourUnitsIsRefused)
{
    for (const char* key : {"", "abc", "Tides", "海"}) {
        SCOPED_TRACE(key);
        GameUtil::encryptKey = key;
        EXPECT_EQ(ErrorText([] { GameUtil::EncryptString("x"); }), "the cipher key must be 8 bytes (4 UTF-16 units)");
        EXPECT_EQ(ErrorText([] { GameUtil::DecryptString("Bev1N4opZlA="); }),
            "the cipher key must be 8 bytes (4 UTF-16 units)");
    }
}

TEST_F(GameUtilCipher, KeyCountsUtf16UnitsNotBytes)
{
    // Four units in 12 UTF-8 bytes, and two surrogate pairs: both are 8 UTF-16LE bytes.
    for (const char* key : {"海贝海贝", "🐚🐚"}) {
        SCOPED_TRACE(key);
        GameUtil::encryptKey = key;
        EXPECT_EQ(GameUtil::DecryptString(GameUtil::EncryptString("sea")), "sea");
    }
}

TEST_F(GameUtilCipher, CallsFromManyThreadsAtOnceAgree)
{
    std::vector<std::thread> threads;
    std::vector<int> ok(8, 0);
    for (size_t t = 0; t < ok.size(); ++t) {
        threads.emplace_back([&ok, t] {
            for (int i = 0; i < 50; ++i) {
                const std::string text = "sea " + std::to_string(t * 100 + size_t(i));
                ok[t] += GameUtil::DecryptString(GameUtil::EncryptString(text)) == text &&
                    GameUtil::Decompress(GameUtil::Compress(text)) == text &&
                    GameUtil::EncryptString("hello") == "L1df+UkyMJbWwhNwAsaPcA==";
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int n : ok)
        EXPECT_EQ(n, 50);
}

} // namespace
