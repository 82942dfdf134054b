/*
 * Computes MD5 through an OpenSSL digest context that is started in the constructor, fed by any
 * number of Update calls and closed by HexDigest; Of runs that sequence for a single buffer.
 */
#include "Scr/Mode/Support/Md5.h"

#include <stdexcept>

namespace {

constexpr const char* kDigestFailed = "MD5 digest failed";

// Fetched once: an implicit fetch on every call costs more than hashing a short name.
const EVP_MD* Algorithm()
{
    // A failed fetch is remembered as null, so later calls throw without trying again.
    static const EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    if (!md5) throw std::runtime_error(kDigestFailed);
    return md5;
}

} // namespace

Md5::Md5()
    : ctx_(EVP_MD_CTX_new(), &EVP_MD_CTX_free)
{
    if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), Algorithm(), nullptr) != 1) throw std::runtime_error(kDigestFailed);
}

void Md5::Update(std::span<const uint8_t> bytes)
{
    // Pieces are hashed as one continuous run of bytes; where they are split does not affect the
    // digest.
    if (EVP_DigestUpdate(ctx_.get(), bytes.data(), bytes.size()) != 1) throw std::runtime_error(kDigestFailed);
}

std::string Md5::HexDigest()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx_.get(), digest, &length) != 1) throw std::runtime_error(kDigestFailed);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, and always two digits per byte, so 0x0A gives "0a".
        text.push_back(kHex[digest[i] >> 4]);
        text.push_back(kHex[digest[i] & 0xF]);
    }
    return text;
}

std::string Md5::Of(std::span<const uint8_t> bytes)
{
    Md5 md5;
    md5.Update(bytes);
    return md5.HexDigest();
}
