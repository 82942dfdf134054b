#pragma once
// MD5 digests (OpenSSL) as 32 lower-case hexadecimal digits, of bytes given whole or in pieces.

#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class Md5 {
public:
    Md5();

    void Update(std::span<const uint8_t> bytes);
    // Ends the digest; the object is spent afterwards.
    std::string HexDigest();

    static std::string Of(std::span<const uint8_t> bytes);

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx_;
};
