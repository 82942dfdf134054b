/*
 * Derives a stream of bytes from three 32-bit keys and XORs it over the data in place. The
 * password advances the keys first, then each plaintext byte does, so a byte can only be decrypted
 * after all those before it. One object therefore serves one entry in one direction, from its
 * header through the end of its data.
 */
#include "Zip/ZipCipher.h"

#include <zlib.h>

#include <random>

namespace Zip {

namespace {

// One byte through the CRC-32 register, without the pre- and post-inversion of crc32().
uint32_t Crc(uint32_t crc, uint8_t byte)
{
    return uint32_t(get_crc_table()[(crc ^ byte) & 0xff]) ^ (crc >> 8);
}

} // namespace

ZipCipher::ZipCipher(std::string_view password)
    : keys_ {0x12345678u, 0x23456789u, 0x34567890u}
{
    for (char c : password)
        Update(uint8_t(c));
}

uint8_t ZipCipher::Stream() const
{
    // Sixteen bits keep the product at most 65535 * 65534, which still fits in 32 bits.
    const uint32_t t = (keys_[2] | 2u) & 0xffffu;
    return uint8_t((t * (t ^ 1u)) >> 8);
}

void ZipCipher::Update(uint8_t plain)
{
    keys_[0] = Crc(keys_[0], plain);
    keys_[1] = (keys_[1] + (keys_[0] & 0xffu)) * 134775813u + 1u;
    keys_[2] = Crc(keys_[2], uint8_t(keys_[1] >> 24));
}

std::array<uint8_t, ZipCipher::kHeaderSize> ZipCipher::Header(uint8_t check)
{
    std::array<uint8_t, kHeaderSize> header;
    std::random_device random;
    for (size_t i = 0; i + 1 < kHeaderSize; i++)
        header[i] = uint8_t(random());
    header[kHeaderSize - 1] = check;
    Encrypt(header.data(), header.size());
    return header;
}

void ZipCipher::Encrypt(uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size; i++) {
        // Saved because the XOR overwrites it, and the keys must advance on the plaintext.
        const uint8_t plain = data[i];
        data[i] = plain ^ Stream();
        Update(plain);
    }
}

void ZipCipher::Decrypt(uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size; i++) {
        data[i] ^= Stream();
        Update(data[i]);
    }
}

} // namespace Zip
