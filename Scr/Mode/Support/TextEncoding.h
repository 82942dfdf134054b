#pragma once
// Conversions between UTF-8 texts and UTF-16LE bytes (ICU). Ill-formed input becomes U+FFFD.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TextEncoding {

// The same bytes seen as text, and a text's bytes seen as bytes; neither copies.
inline std::string_view AsText(std::span<const uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// UTF-8 to UTF-16 units and back; ill-formed sequences and unpaired surrogates become U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

// The text itself when it is well-formed UTF-8, otherwise a copy with each ill-formed
// sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// The first `maxUnits` UTF-16 units of the text, as UTF-8 (the whole text when it is shorter). Ill-formed
// sequences become U+FFFD, and so does a surrogate pair that the cap cuts in half. A text that needs no
// change is handed back as it is, without a copy.
std::string FirstUtf16Units(std::string text, size_t maxUnits);

// Two bytes per UTF-16 unit, low byte first, no byte-order mark.
std::vector<uint8_t> ToUtf16LE(std::string_view text);

// The inverse of ToUtf16LE; an odd last byte and unpaired surrogates become U+FFFD.
std::string FromUtf16LE(std::span<const uint8_t> bytes);

} // namespace TextEncoding
