#include "Scr/Extend/StringExtend.h"

#include "Scr/Extend/TryParseExtend.h"

std::string StringExtend::Strs(std::string_view str, std::string_view str1, std::string_view code)
{
    if (str.empty() || str1.empty() || code.size() < 2) return {};
    // Byte positions of valid UTF-8 match where UTF-16 units would: a whole occurrence starts on a
    // character boundary in both.
    size_t pos = std::string_view::npos;
    if (code[0] == 'l')
        pos = str.find(str1);
    else if (code[0] == 'r')
        pos = str.rfind(str1);
    if (code[1] != 'l' && code[1] != 'r') return {};
    if (pos == std::string_view::npos) return std::string(str);
    return std::string(code[1] == 'l' ? str.substr(0, pos) : str.substr(pos + str1.size()));
}

int32_t StringExtend::ToInt(const std::optional<std::string>& str)
{
    if (!str) return 0;
    ParseValue value;
    if (!TryParseExtend::Parse(ParseType::Int32, *str, value)) return 0;
    return std::get<int32_t>(value);
}
