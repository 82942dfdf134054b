#include "Scr/Mode/ZQByteArray.h"

#include "Engine/Debug.h"
#include "Scr/Mode/Support/ArgumentError.h"
#include "Scr/Mode/Support/TextEncoding.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

using TextEncoding::AsText;

constexpr const char* kOutOfRange = "ZQByteArray access out of range";
constexpr const char* kNegativeLength = "length must not be negative";
constexpr const char* kFieldTooNarrow = "WriteUTF field length must be at least 1";
constexpr const char* kTooLong = "too long!";

// Cursors are 32-bit, so only that much of a (script-replaced) storage is reachable.
int64_t Capacity(const Engine::ByteArray& storage)
{
    if (!storage) return 0;
    return std::min<int64_t>(int64_t(storage->size()), std::numeric_limits<int32_t>::max());
}

// Every access to a buffer's bytes comes through here. Scripts can set the cursors and replace the
// storage, so any `at` and `count` are possible: the sums are taken in 64 bits, and a span that leaves
// the storage is refused before anything is read or written.
std::span<uint8_t> CheckedSpan(const Engine::ByteArray& storage, int64_t at, int64_t count)
{
    if (at < 0 || count < 0 || at + count > Capacity(storage)) throw std::runtime_error(kOutOfRange);
    if (count == 0) return {};
    return {storage->data() + at, size_t(count)};
}

// Source and target may be the same storage (WriteBytes of a buffer's own mByte).
void Put(std::span<uint8_t> field, const void* source, size_t count)
{
    if (count > 0) std::memmove(field.data(), source, count);
}

template <class U>
void PutLittleEndian(std::span<uint8_t> field, U value)
{
    for (size_t i = 0; i < sizeof(U); ++i)
        field[i] = uint8_t(value >> (8 * i));
}

template <class U>
U GetLittleEndian(std::span<const uint8_t> field)
{
    U value = 0;
    for (size_t i = 0; i < sizeof(U); ++i)
        value |= U(field[i]) << (8 * i);
    return value;
}

} // namespace

ZQByteArray::ZQByteArray(int32_t length)
{
    if (length < 0) throw ArgumentError(kNegativeLength, "length");
    mByte = Engine::NewArray<uint8_t>(size_t(length));
}

std::shared_ptr<ZQByteArray> ZQByteArray::GetInstance()
{
    if (!mInstance) mInstance = std::make_shared<ZQByteArray>(kInstanceLength);
    mInstance->Clear();
    return mInstance;
}

void ZQByteArray::JoinShort(int16_t value)
{
    if (mStart >= 2) {
        PutLittleEndian(CheckedSpan(mByte, int64_t(mStart) - 2, 2), uint16_t(value));
        mStart -= 2;
        return;
    }
    // No room in front of the read cursor: everything written so far moves up by two.
    const auto written = CheckedSpan(mByte, 0, mEnd);
    CheckedSpan(mByte, mEnd, 2);
    const auto field = CheckedSpan(mByte, mStart, 2);
    if (!written.empty()) std::memmove(written.data() + 2, written.data(), written.size());
    PutLittleEndian(field, uint16_t(value));
    mEnd += 2;
}

void ZQByteArray::WriteUTF(std::optional<std::string> str)
{
    Given(str, "str");
    const std::string text = TextEncoding::FirstUtf16Units(std::move(*str), kMaxTextUnits);
    const auto field = Write(int64_t(text.size()) + 1);
    Put(field, text.data(), text.size());
    field.back() = 0;
}

void ZQByteArray::WriteUTFFixed(std::optional<std::string> str, int32_t length)
{
    Given(str, "str");
    if (length < 1) throw ArgumentError(kFieldTooNarrow, "length");
    const std::string text = TextEncoding::FirstUtf16Units(std::move(*str), std::numeric_limits<size_t>::max());
    const auto field = Write(length);
    size_t n = text.size();
    // A text of exactly the field's width leaves no room for the NUL either.
    if (n >= size_t(length)) {
        Engine::Debug::LogWarning(kTooLong);
        n = size_t(length) - 1;
    }
    Put(field, text.data(), n);
    field[n] = 0;
}

void ZQByteArray::WriteInt(int32_t value)
{
    PutLittleEndian(Write(4), uint32_t(value));
}

void ZQByteArray::WriteDouble(double value)
{
    PutLittleEndian(Write(8), std::bit_cast<uint64_t>(value));
}

void ZQByteArray::WriteShort(int16_t value)
{
    PutLittleEndian(Write(2), uint16_t(value));
}

void ZQByteArray::WriteByte(uint8_t value)
{
    Write(1)[0] = value;
}

void ZQByteArray::WriteBytes(const Engine::ByteArray& bytes)
{
    const auto& source = Given(bytes, "bytes");
    Put(Write(int64_t(source.size())), source.data(), source.size());
}

std::string ZQByteArray::ReadUTF()
{
    if (mStart >= mEnd) return {};
    const auto stored = CheckedSpan(mByte, mStart, std::min<int64_t>(mEnd, Capacity(mByte)) - mStart);
    const auto nul = std::find(stored.begin(), stored.end(), uint8_t(0));
    const int64_t count = nul != stored.end() ? (nul - stored.begin()) + 1 : int64_t(mEnd) - mStart;
    return TextEncoding::ValidUtf8(AsText(Read(count)));
}

std::string ZQByteArray::ReadUTFFixed(int32_t l)
{
    return TextEncoding::ValidUtf8(AsText(Read(l)));
}

int32_t ZQByteArray::ReadInt()
{
    return int32_t(GetLittleEndian<uint32_t>(Read(4)));
}

double ZQByteArray::ReadDouble()
{
    return std::bit_cast<double>(GetLittleEndian<uint64_t>(Read(8)));
}

int16_t ZQByteArray::ReadShort()
{
    return int16_t(GetLittleEndian<uint16_t>(Read(2)));
}

uint8_t ZQByteArray::ReadByte()
{
    return Read(1)[0];
}

bool ZQByteArray::ReadBool()
{
    return Read(1)[0] != 0;
}

Engine::ByteArray ZQByteArray::Readbytes(int32_t l)
{
    const auto bytes = Read(l);
    return std::make_shared<std::vector<uint8_t>>(bytes.begin(), bytes.end());
}

int16_t ZQByteArray::BytesToShortInt(const Engine::ByteArray& bytes)
{
    Given(bytes, "bytes");
    return int16_t(GetLittleEndian<uint16_t>(CheckedSpan(bytes, 0, 2)));
}

void ZQByteArray::Clear()
{
    mIndex = 0;
    mStart = 0;
    mEnd = 0;
    pass = false;
}

void ZQByteArray::AddLength(int32_t length)
{
    const int64_t end = int64_t(mEnd) + length;
    if (end < std::numeric_limits<int32_t>::min() || end > std::numeric_limits<int32_t>::max())
        throw std::runtime_error(kOutOfRange);
    mEnd = int32_t(end);
}

int32_t ZQByteArray::length() const
{
    // Wraps like the cursors' own 32-bit arithmetic when a script set them far apart.
    return int32_t(int64_t(mEnd) - mStart);
}

std::span<const uint8_t> ZQByteArray::Data()
{
    return CheckedSpan(mByte, mStart, int64_t(mEnd) - mStart);
}

std::span<uint8_t> ZQByteArray::Write(int64_t count)
{
    const auto field = CheckedSpan(mByte, mEnd, count);
    mEnd = int32_t(mEnd + count);
    return field;
}

std::span<uint8_t> ZQByteArray::Read(int64_t count)
{
    const auto field = CheckedSpan(mByte, mStart, count);
    mStart = int32_t(mStart + count);
    return field;
}
