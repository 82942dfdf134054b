/*
 * Checks the two byte transforms of EncryptUtil. Encrypt and Decrypt add and subtract k, the key's
 * remainder by R, on each byte of the caller's array in place. EncryptAB instead returns a new
 * array: a filler header whose length and bytes derive from the MD5 text of the file name, then
 * the bundle as given. The tests also pin the order of some argument checks and their error texts.
 */
#include "Scr/Mode/EncryptUtil.h"

#include "SeashellConfig.h"
#include "Support/Errors.h"
#include "Support/TestData.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Read from the build's settings, so the expected bytes follow whichever moduli are configured.
constexpr int32_t R = BuildConfig::kScrambleKeyModulus;
constexpr int32_t F = BuildConfig::kBundleFillerModulus;

TEST(EncryptUtilScramble, AddsTheKeyModulo256AndWraps)
{
    if (R == 1) GTEST_SKIP() << "every key is a multiple of the modulus";
    // Keys 1 and R + 1 both scramble with k = 1. Every byte value, over more than one
    // 64-byte block and a tail.
    std::vector<uint8_t> plain;
    std::vector<uint8_t> scrambled;
    // 515 is eight 64-byte blocks and a tail of 3. Byte 255 must wrap to 0 without a carry into
    // its neighbour.
    for (int i = 0; i < 515; ++i) {
        plain.push_back(uint8_t(i));
        scrambled.push_back(uint8_t(i + 1));
    }
    ASSERT_EQ(scrambled[255], 0);
    for (int32_t key : {1, R + 1}) {
        SCOPED_TRACE(key);
        auto bytes = std::make_shared<std::vector<uint8_t>>(plain);
        EncryptUtil::Encrypt(bytes, key);
        EXPECT_EQ(*bytes, scrambled);
        EncryptUtil::Decrypt(bytes, key);
        EXPECT_EQ(*bytes, plain);
    }
}

TEST(EncryptUtilScramble, KeyThatIsAMultipleOfTheModulusChangesNothing)
{
    std::mt19937 rng(1);
    const auto plain = RandomBytes(rng, 300);
    for (int32_t key : {0, R, 2 * R}) {
        SCOPED_TRACE(key);
        auto bytes = std::make_shared<std::vector<uint8_t>>(*plain);
        EncryptUtil::Encrypt(bytes, key);
        EXPECT_EQ(*bytes, *plain);
    }
}

TEST(EncryptUtilScramble, DecryptUndoesEncryptInPlace)
{
    std::mt19937 rng(2);
    // R - 1 gives the largest possible k, and INT32_MAX is the top of the accepted key range.
    for (int32_t key : {BuildConfig::kScriptScrambleKey, R - 1, 77, INT32_MAX}) {
        for (size_t size : {0, 1, 31, 4097}) {
            SCOPED_TRACE(std::to_string(key) + " over " + std::to_string(size));
            const auto plain = RandomBytes(rng, size);
            auto bytes = std::make_shared<std::vector<uint8_t>>(*plain);
            const uint8_t* storage = bytes->data();
            EncryptUtil::Encrypt(bytes, key);
            EncryptUtil::Decrypt(bytes, key);
            EXPECT_EQ(*bytes, *plain);
            EXPECT_EQ(bytes->data(), storage);
        }
    }
}

TEST(EncryptUtilScramble, NegativeKeyFailsBeforeAnyByteChanges)
{
    // -R has remainder 0 and would change nothing, yet it is refused too: the sign of the key is
    // tested, not k.
    for (int32_t key : {-1, -R, INT32_MIN}) {
        SCOPED_TRACE(key);
        auto bytes = Engine::NewArray<uint8_t>({1, 2, 3});
        EXPECT_EQ(ArgumentErrorText([&] { EncryptUtil::Encrypt(bytes, key); }),
            "the scramble key must not be negative|passworld");
        EXPECT_EQ(ArgumentErrorText([&] { EncryptUtil::Decrypt(bytes, key); }),
            "the scramble key must not be negative|passworld");
        EXPECT_EQ(*bytes, (std::vector<uint8_t> {1, 2, 3}));
    }
}

TEST(EncryptUtilScramble, EmptyArrayIsLeftAsItIsWhateverTheKey)
{
    // Key -1 raises no error here, so the empty array returns before the key is checked.
    for (int32_t key : {-1, 0, 5}) {
        SCOPED_TRACE(key);
        auto bytes = Engine::NewArray<uint8_t>(0);
        EXPECT_EQ(ErrorText([&] { EncryptUtil::Encrypt(bytes, key); }), kNoError);
        EXPECT_EQ(ErrorText([&] { EncryptUtil::Decrypt(bytes, key); }), kNoError);
        EXPECT_TRUE(bytes->empty());
    }
}

TEST(EncryptUtil, AbsentBytesAreAnError)
{
    const Engine::ByteArray none;
    EXPECT_EQ(ArgumentErrorText([&] { EncryptUtil::Encrypt(none, 1); }), "argument is none|sourt");
    EXPECT_EQ(ArgumentErrorText([&] { EncryptUtil::Decrypt(none, 1); }), "argument is none|sourt");
    EXPECT_EQ(ArgumentErrorText([&] { EncryptUtil::EncryptAB("a.ab", none, 397); }), "argument is none|sourt");
}

// Filler byte i of a header made from the digest text `md5`.
uint8_t Filler(const std::string& md5, size_t i)
{
    // The digit's character code is used, not its hex value. With '7' at index 1 the byte is 55 %
    // F; index 33 reuses that digit but multiplies it by 33.
    return uint8_t(i * uint8_t(md5[i % 32]) % F);
}

// The length is the sum of the 32 digit codes modulo the modulus: 2306 % 397 = 321. A modulus of 0
// takes the whole sum, and -397 also gives 321 because the remainder takes the dividend's sign.
struct HeaderCase {
    const char* path;
    int32_t modulus;
    int32_t length;
};
// openssl md5 of "ui_main.ab" is 872ebdf5906b339b777defa28ee172e1 (digit codes sum to 2306);
// of "bundle1.ab" e620170d0a1e0f4118349c6872db08fb (sum 2132 = 4 * 533).
const HeaderCase kHeaders[] = {
    {"ui_main.ab", 397, 321},
    {"AB/ui/ui_main.ab", 397, 321},
    {"C:\\AB\\ui_main.ab", 397, 321},
    {"AB/ui/ui_main.ab", 500, 306},
    {"AB/ui/ui_main.ab", 0, 2306},
    {"AB/ui/ui_main.ab", -397, 321},
    {"bundle1.ab", 533, 0},
};

TEST(EncryptUtilBundle, HeaderLengthComesFromTheFileNameOnly)
{
    for (const auto& c : kHeaders) {
        SCOPED_TRACE(std::string(c.path) + " % " + std::to_string(c.modulus));
        EXPECT_EQ(EncryptUtil::BundleHeaderLength(c.path, c.modulus), c.length);
    }
}

TEST(EncryptUtilBundle, FillerHeaderThenTheBundleUnchanged)
{
    const std::string md5 = "872ebdf5906b339b777defa28ee172e1";
    // The explicit 11 keeps the zero byte and what follows it; a plain literal would stop at
    // "Kelp".
    const auto bundle = Engine::BytesOf(std::string("Kelp\0bundle", 11));
    const auto copy = *bundle;
    const auto packed = EncryptUtil::EncryptAB("AB/ui/ui_main.ab", bundle, 397);
    ASSERT_EQ(packed->size(), 321 + bundle->size());
    EXPECT_EQ((*packed)[0], 0);
    for (size_t i = 0; i < 321; ++i)
        ASSERT_EQ((*packed)[i], Filler(md5, i)) << i;
    EXPECT_EQ(std::vector<uint8_t>(packed->begin() + 321, packed->end()), copy);
    EXPECT_EQ(*bundle, copy);
    // This compares pointers, not contents: the result is a separate array.
    EXPECT_NE(packed, bundle);
}

TEST(EncryptUtilBundle, HeaderIsTheSameInEveryFolder)
{
    const auto bundle = Engine::BytesOf("data");
    EXPECT_EQ(*EncryptUtil::EncryptAB("one/x.ab", bundle, 397), *EncryptUtil::EncryptAB("two/three/x.ab", bundle, 397));
}

TEST(EncryptUtilBundle, SumThatIsAMultipleOfTheModulusGivesTheBareBundle)
{
    const auto bundle = Engine::BytesOf("data");
    EXPECT_EQ(*EncryptUtil::EncryptAB("AB/bundle1.ab", bundle, 533), *bundle);
    // With no header and no bundle bytes the result is an empty array, not an error.
    EXPECT_TRUE(EncryptUtil::EncryptAB("AB/bundle1.ab", Engine::NewArray<uint8_t>(0), 533)->empty());
}

} // namespace
