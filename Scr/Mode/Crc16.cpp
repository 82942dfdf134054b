#include "Scr/Mode/Crc16.h"

#include "Scr/Mode/Support/ArgumentError.h"
#include "Scr/Mode/ZQByteArray.h"

#include <stdexcept>
#include <string>

namespace {

constexpr size_t kTableLength = 256;
constexpr const char* kOutsideBuffer = "off and len are outside buf";
constexpr const char* kBadTable = "uppercrctab must hold 256 entries";

// The bytes [off, off + len) of the array, or the argument error naming the array.
std::span<const uint8_t> Range(const Engine::ByteArray& buf, int64_t off, int64_t len)
{
    auto& bytes = Given(buf, "buf");
    if (off < 0 || len < 0 || off + len > int64_t(bytes.size())) throw ArgumentError(kOutsideBuffer, "buf");
    return {bytes.data() + off, size_t(len)};
}

std::span<const uint8_t> Whole(const Engine::ByteArray& buf)
{
    return Range(buf, 0, buf ? int64_t(buf->size()) : 0);
}

} // namespace

CRC16::CRC16()
    : uppercrctab(Engine::NewArray<uint16_t>(kTableLength))
{
    for (size_t i = 0; i < kTableLength; ++i) {
        uint16_t value = uint16_t(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x8000) ? uint16_t((value << 1) ^ kPolynomial) : uint16_t(value << 1);
        (*uppercrctab)[i] = value;
    }
}

void CRC16::Reset()
{
    crc = 0;
}

void CRC16::Crc(uint8_t bval)
{
    crc = Fed(crc, {&bval, 1});
}

void CRC16::Crc(const Engine::ByteArray& buffer)
{
    crc = Fed(crc, Whole(buffer));
}

void CRC16::Crc(uint16_t ucrc, const Engine::ByteArray& buf)
{
    crc = Fed(ucrc, Whole(buf));
}

void CRC16::Crc(const Engine::ByteArray& buf, int32_t off, int32_t len)
{
    crc = Fed(crc, Range(buf, off, len));
}

int32_t CRC16::LuaCrc(const std::shared_ptr<ZQByteArray>& byteArray)
{
    auto& buffer = Given(byteArray, "byteArray");
    if (!mCRC16) mCRC16 = std::make_shared<CRC16>();
    mCRC16->Reset();
    mCRC16->crc = mCRC16->Fed(0, buffer.Data());
    return mCRC16->crc;
}

void CRC16::LuaReset(void*)
{
    if (mCRC16) mCRC16->Reset();
}

uint16_t CRC16::Fed(uint16_t start, std::span<const uint8_t> bytes) const
{
    // Scripts can replace the table; a short one must not be read past its end.
    if (!uppercrctab || uppercrctab->size() < kTableLength) throw std::runtime_error(kBadTable);
    const uint16_t* table = uppercrctab->data();
    uint16_t value = start;
    for (uint8_t byte : bytes)
        value = uint16_t((value << 8) ^ table[((value >> 8) ^ byte) & 0xFF]);
    return value;
}
