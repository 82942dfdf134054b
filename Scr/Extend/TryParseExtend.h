#pragma once
// Conversion of values to a parameter type through that type's own parse, culture-invariant.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// The types a text can be parsed to; a ParseValue holds one of them, or none.
enum class ParseType { String, Boolean, SByte, Byte, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double };
using ParseValue = std::variant<std::monostate, std::string, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t,
    uint32_t, int64_t, uint64_t, float, double>;

// A parameter's type: a plain one, or an optional one whose type argument is the plain type.
struct ParseTypeRef {
    ParseType type;
    bool optional = false;
};

class TryParseExtend {
public:
    // `val` as a value of `tp`: taken as it is when it already is one, else parsed from its text
    // form. False, with none in `result`, when `val` is none or does not parse.
    static bool TryParse(ParseTypeRef tp, const ParseValue& val, ParseValue& result);

    // The type's own parse of a text: blanks around it are allowed; integers take a leading
    // sign and decimal digits, and fail out of range; numbers take '.' as decimal point whatever
    // the locale; booleans are "true" or "false" in any case.
    static bool Parse(ParseType type, std::string_view text, ParseValue& result);
    // The invariant text form of a value ("" for none).
    static std::string Text(const ParseValue& val);
};
