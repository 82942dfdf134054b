/*
 * Converts text with ICU, using UTF-16 units as the middle form for repairing, cutting and byte
 * conversion. ValidUtf8 and FirstUtf16Units first scan the text and convert it only if something
 * has to change. Lengths are passed explicitly, so a zero character does not end a text.
 */
#include "Scr/Mode/Support/TextEncoding.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <limits>
#include <stdexcept>

namespace TextEncoding {

namespace {

constexpr const char* kTextTooLong = "text is too long to convert";
constexpr const char* kConversionFailed = "text conversion failed";
constexpr UChar32 kReplacement = 0xFFFD;

// ICU counts in int32_t; a UTF-8 text of up to a third of that range converts safely both ways.
int32_t CheckedLength(size_t size)
{
    if (size > size_t(std::numeric_limits<int32_t>::max() / 3)) throw std::runtime_error(kTextTooLong);
    return int32_t(size);
}

// Well-formed and no longer than `maxUnits` UTF-16 units.
bool IsWellFormedWithin(std::string_view text, size_t maxUnits)
{
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = CheckedLength(text.size());
    size_t units = 0;
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        // U8_NEXT gives a negative value for an ill-formed sequence.
        if (c < 0) return false;
        // Characters above U+FFFF count as two units, a surrogate pair; the others count as one.
        units += size_t(U16_LENGTH(c));
        if (units > maxUnits) return false;
    }
    return true;
}

bool IsWellFormed(std::string_view text)
{
    return IsWellFormedWithin(text, std::numeric_limits<size_t>::max());
}

} // namespace

std::u16string ToUtf16(std::string_view text)
{
    // UTF-16 needs no more units than UTF-8 has bytes, even with replacements, so the text's byte
    // count is enough.
    std::u16string units(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(units.data(), int32_t(units.size()), &length, text.data(), CheckedLength(text.size()),
        kReplacement, nullptr, &status);
    // ASCII text fills the buffer exactly, and ICU then reports a missing terminator; that is a
    // warning, which U_FAILURE does not count.
    if (U_FAILURE(status)) throw std::runtime_error(kConversionFailed);
    units.resize(size_t(length));
    return units;
}

std::string ToUtf8(std::u16string_view units)
{
    // Three bytes per unit is the worst case; a surrogate pair needs 4 bytes for its two units.
    std::string text(units.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(text.data(), CheckedLength(text.size()), &length, units.data(), int32_t(units.size()),
        kReplacement, nullptr, &status);
    if (U_FAILURE(status)) throw std::runtime_error(kConversionFailed);
    text.resize(size_t(length));
    return text;
}

std::string ValidUtf8(std::string_view text)
{
    if (IsWellFormed(text)) return std::string(text);
    return ToUtf8(ToUtf16(text));
}

std::string FirstUtf16Units(std::string text, size_t maxUnits)
{
    // False for ill-formed text as well as for text that is too long, so the size is tested again
    // after conversion.
    if (IsWellFormedWithin(text, maxUnits)) return text;
    std::u16string units = ToUtf16(text);
    // May split a pair: "a" followed by U+1F600 is three units, and a cap of 2 leaves "a" and a
    // lone high surrogate, which ToUtf8 turns into U+FFFD.
    if (units.size() > maxUnits) units.resize(maxUnits);
    return ToUtf8(units);
}

std::vector<uint8_t> ToUtf16LE(std::string_view text)
{
    const std::u16string units = ToUtf16(text);
    std::vector<uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        bytes.push_back(uint8_t(unit & 0xFF));
        bytes.push_back(uint8_t(unit >> 8));
    }
    return bytes;
}

std::string FromUtf16LE(std::span<const uint8_t> bytes)
{
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    // Low byte first whatever the machine's own byte order; the condition stops before an odd last
    // byte.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(char16_t(bytes[i] | (bytes[i + 1] << 8)));
    // The bytes 41 00 42 become "A" followed by U+FFFD.
    if (bytes.size() % 2 != 0) units.push_back(char16_t(kReplacement));
    return ToUtf8(units);
}

} // namespace TextEncoding
