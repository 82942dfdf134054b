#pragma once
// The message buffer: fixed-capacity storage with a read cursor (mStart) and a write cursor (mEnd),
// little-endian fields and UTF-8 texts. Scripts build and parse every game-server frame in one.

#include "Engine/Array.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

class ZQByteArray : public std::enable_shared_from_this<ZQByteArray> {
public:
    static constexpr int32_t kInstanceLength = 5120;
    // The most UTF-16 units a NUL-terminated text field takes from its text.
    static constexpr size_t kMaxTextUnits = 900;

    explicit ZQByteArray(int32_t length);

    // The shared scratch buffer, made on the first call; every call resets its cursors but keeps its bytes.
    static std::shared_ptr<ZQByteArray> GetInstance();
    // Puts the 16-bit value in front of the read cursor, so that it is read next.
    void JoinShort(int16_t value);

    // The first 900 UTF-16 units of the text, then a NUL.
    void WriteUTF(std::optional<std::string> str);
    // A field of exactly `length` bytes: the text, a NUL, and what the storage already held; a text that
    // leaves no room for the NUL is cut (with the warning "too long!").
    void WriteUTFFixed(std::optional<std::string> str, int32_t length);
    void WriteInt(int32_t value);
    void WriteDouble(double value);
    void WriteShort(int16_t value);
    void WriteByte(uint8_t value);
    void WriteBytes(const Engine::ByteArray& bytes);

    // Up to and including the first NUL before mEnd; the text keeps that NUL, which scripts never see.
    std::string ReadUTF();
    // The `l` bytes at mStart as UTF-8, whatever mEnd says.
    std::string ReadUTFFixed(int32_t l);
    int32_t ReadInt();
    double ReadDouble();
    int16_t ReadShort();
    uint8_t ReadByte();
    bool ReadBool();
    Engine::ByteArray Readbytes(int32_t l);

    static int16_t BytesToShortInt(const Engine::ByteArray& bytes);
    // Cursors, mIndex and pass back to their start; the bytes stay.
    void Clear();
    // Moves mEnd without writing: after bytes were put into mByte directly, or to skip bytes.
    void AddLength(int32_t length);

    int32_t length() const;
    int32_t offset() const { return mStart; }

    // The data span [mStart, mEnd), checked like every other access.
    std::span<const uint8_t> Data();

    int32_t mIndex = 0;
    bool pass = false;
    Engine::ByteArray mByte;
    int32_t mStart = 0;
    int32_t mEnd = 0;
    static inline std::shared_ptr<ZQByteArray> mInstance;

private:
    // The next `count` bytes at the cursor, checked, with the cursor moved past them.
    std::span<uint8_t> Write(int64_t count);
    std::span<uint8_t> Read(int64_t count);
};
