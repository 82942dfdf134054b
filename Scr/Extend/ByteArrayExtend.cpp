/*
 * Checks the whole format before touching the data, so a bad one throws even for an empty array,
 * then writes the bytes' digits with no separator.
 */
#include "Scr/Extend/ByteArrayExtend.h"

#include <stdexcept>

namespace {

constexpr const char* kBadFormat = "Format specifier was invalid.";

} // namespace

std::string ByteArrayExtend::ToStringT(std::span<const uint8_t> data, std::string_view format)
{
    if (format.empty() || format.size() > 3) throw std::invalid_argument(kBadFormat);
    const char kind = format[0];
    if (kind != 'X' && kind != 'x' && kind != 'D' && kind != 'd') throw std::invalid_argument(kBadFormat);
    size_t width = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') throw std::invalid_argument(kBadFormat);
        width = width * 10 + static_cast<size_t>(c - '0');
    }
    const bool hex = kind == 'X' || kind == 'x';
    const char* digits = kind == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    const unsigned base = hex ? 16 : 10;
    std::string text;
    for (uint8_t byte : data) {
        // Three digits are enough for the largest byte, 255 in decimal.
        char buffer[3];
        size_t n = 0;
        unsigned value = byte;
        // Digits come out lowest first and are read back in reverse: 10 with "X2" stores 'A', pads
        // one zero and gives "0A". Testing at the end gives zero its one digit.
        do {
            buffer[n++] = digits[value % base];
            value /= base;
        } while (value != 0);
        if (width > n) text.append(width - n, '0');
        while (n > 0)
            text.push_back(buffer[--n]);
    }
    return text;
}
