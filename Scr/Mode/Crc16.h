#pragma once
// The CRC-16/XMODEM checksum (polynomial 0x1021, start 0, no reflection, no final XOR) that scripts put
// into their messages, over byte arrays or a buffer's data span; one shared instance serves LuaCrc.

#include "Engine/Array.h"

#include <cstdint>
#include <memory>
#include <span>

class ZQByteArray;

class CRC16 : public std::enable_shared_from_this<CRC16> {
public:
    static constexpr uint16_t kPolynomial = 0x1021;

    CRC16();

    void Reset();
    void Crc(uint8_t bval);
    void Crc(const Engine::ByteArray& buffer);
    // Starts from `ucrc`, then feeds all of `buf`.
    void Crc(uint16_t ucrc, const Engine::ByteArray& buf);
    void Crc(const Engine::ByteArray& buf, int32_t off, int32_t len);
    // The checksum of the buffer's span [mStart, mEnd) alone, 0 to 65535, made with the shared instance.
    static int32_t LuaCrc(const std::shared_ptr<ZQByteArray>& byteArray);
    // Clears the shared instance, if there is one. The state handle scripts pass is not used.
    static void LuaReset(void* L);

    uint16_t Value() const { return crc; }
    void SetValue(uint16_t value) { crc = value; }

    static inline std::shared_ptr<CRC16> mCRC16;
    Engine::Array<uint16_t> uppercrctab;
    uint16_t crc = 0;

private:
    // The value after feeding the bytes to `start`. It leaves `crc` alone, so a failure changes nothing.
    uint16_t Fed(uint16_t start, std::span<const uint8_t> bytes) const;
};
