#include "Scr/Mode/EncryptUtil.h"

#include "SeashellConfig.h"
#include "Scr/Mode/Support/ArgumentError.h"
#include "Scr/Mode/GameUtil.h"

#include <algorithm>

namespace {

static_assert(BuildConfig::kScrambleKeyModulus >= 1 && BuildConfig::kScrambleKeyModulus <= 256,
    "the scramble key modulus is 1 to 256");
static_assert(
    BuildConfig::kScriptScrambleKey >= 0 && BuildConfig::kScriptScrambleKey < BuildConfig::kScrambleKeyModulus,
    "the script scramble key is below its modulus");
static_assert(BuildConfig::kBundleHeaderModulus >= 100 && BuildConfig::kBundleHeaderModulus <= 999,
    "the bundle header modulus has three digits");
static_assert(BuildConfig::kBundleFillerModulus >= 1 && BuildConfig::kBundleFillerModulus <= 256,
    "the bundle filler modulus is 1 to 256");

constexpr const char* kArgumentIsNone = "argument is none";
constexpr const char* kNegativeKey = "the scramble key must not be negative";

// The scramble offset of a key, checked before any byte is touched.
uint8_t Offset(const std::vector<uint8_t>& bytes, int32_t passworld)
{
    if (!bytes.empty() && passworld < 0) throw ArgumentError(kNegativeKey, "passworld");
    return uint8_t(passworld % BuildConfig::kScrambleKeyModulus);
}

// Blocks of a fixed length, so that the compiler's cheapest vectoriser (the one -O2 runs) turns
// the inner loop into whole vector adds; the few bytes past the last block go one by one.
constexpr size_t kBlock = 64;

void AddToEvery(uint8_t* bytes, size_t size, uint8_t k)
{
    const size_t whole = size - size % kBlock;
    for (size_t at = 0; at < whole; at += kBlock) {
        uint8_t* block = bytes + at;
        for (size_t i = 0; i < kBlock; ++i)
            block[i] = uint8_t(block[i] + k);
    }
    for (size_t i = whole; i < size; ++i)
        bytes[i] = uint8_t(bytes[i] + k);
}

std::string FileName(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void EncryptUtil::Encrypt(const Engine::ByteArray& sourt, int32_t passworld)
{
    auto& bytes = Given(sourt, "sourt", kArgumentIsNone);
    AddToEvery(bytes.data(), bytes.size(), Offset(bytes, passworld));
}

void EncryptUtil::Decrypt(const Engine::ByteArray& sourt, int32_t passworld)
{
    auto& bytes = Given(sourt, "sourt", kArgumentIsNone);
    // Subtracting k mod 256 is adding its complement.
    AddToEvery(bytes.data(), bytes.size(), uint8_t(256 - Offset(bytes, passworld)));
}

int32_t EncryptUtil::BundleHeaderLength(const std::string& path, int32_t passworld)
{
    return GameUtil::MD5ToInt(GameUtil::MD5(FileName(path)), passworld);
}

Engine::ByteArray EncryptUtil::EncryptAB(const std::string& path, const Engine::ByteArray& sourt, int32_t passworld)
{
    const auto& bundle = Given(sourt, "sourt", kArgumentIsNone);
    const std::string digest = GameUtil::MD5(FileName(path));
    const auto n = size_t(GameUtil::MD5ToInt(digest, passworld));
    auto out = Engine::NewArray<uint8_t>(n + bundle.size());
    for (size_t i = 0; i < n; ++i)
        (*out)[i] = uint8_t(i * uint8_t(digest[i % digest.size()]) % BuildConfig::kBundleFillerModulus);
    std::copy(bundle.begin(), bundle.end(), out->begin() + std::ptrdiff_t(n));
    return out;
}
