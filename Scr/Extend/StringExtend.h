#pragma once
// Text helpers: cutting a text at a separator, and a lenient integer read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class StringExtend {
public:
    // Cuts `str` at an occurrence of `str1`: code[0] 'l' picks the first occurrence, 'r' the last;
    // code[1] 'l' returns what is before it, 'r' what is after it ("" for any other letter, and for
    // a code shorter than two letters). With no occurrence, 'l' and 'r' return `str` whole.
    static std::string Strs(std::string_view str, std::string_view str1, std::string_view code);
    // A decimal integer with optional blanks around it and a leading sign; 0 for none and for
    // anything else, out-of-range values included.
    static int32_t ToInt(const std::optional<std::string>& str);
};
