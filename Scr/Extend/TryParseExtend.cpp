/*
 * Converts between text and the typed variant. TryParse hands a value over unchanged when it
 * already has the wanted plain type; otherwise it renders the value with Text and feeds that to
 * Parse, which picks the boolean, integer or real reader for the type. The readers write the
 * result only on success, so a failed Parse leaves it as it was, while a failed TryParse ends with
 * none in it.
 */
#include "Scr/Extend/TryParseExtend.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// The variant's alternatives follow ParseType, after none.
constexpr size_t IndexOf(ParseType type)
{
    // The enum and the variant must keep the same order: Int32 is 6 in the enum, so its
    // alternative has index 7.
    return static_cast<size_t>(type) + 1;
}

// Blanks the platform's number parse skips: tab to carriage return, and space.
std::string_view Trim(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

template <class T>
bool ParseInteger(std::string_view text, ParseValue& result)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit must come next, so empty text, a lone sign and a doubled sign such as "+-5" fail.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Digits beyond 64 bits set the error, and trailing characters, as in "12a", leave `end` short
    // of the text's end.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    using Limits = std::numeric_limits<T>;
    if (negative) {
        // Only zero is an unsigned value with a minus sign.
        const uint64_t limit = Limits::is_signed ? static_cast<uint64_t>(Limits::max()) + 1 : 0;
        if (magnitude > limit) return false;
        // Taking one off before negating keeps the lowest value free of signed overflow: "-128" as
        // int8_t gives -(127) - 1. Zero goes apart because magnitude - 1 would wrap.
        result = static_cast<T>(magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1);
    } else {
        if (magnitude > static_cast<uint64_t>(Limits::max())) return false;
        result = static_cast<T>(magnitude);
    }
    return true;
}

template <class T>
bool ParseReal(std::string_view text, ParseValue& result)
{
    // from_chars reads a minus but no plus, so the plus is dropped here; the check after it keeps
    // "+-1" from passing as -1.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    T value {};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value out of range is an error too, so "1e999" fails as a Double and does not become
    // infinity.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    result = value;
    return true;
}

template <class T>
std::string RealText(T value)
{
    // ParseReal can read these words back, since from_chars matches them in any case.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back to the same T. A
    // Single of 0.1 therefore becomes "0.1", and converting it to Double gives the double nearest
    // 0.1, not the widened float.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

} // namespace

bool TryParseExtend::Parse(ParseType type, std::string_view text, ParseValue& result)
{
    // Strings are taken before the trim, so their outer blanks survive.
    if (type == ParseType::String) {
        result = std::string(text);
        return true;
    }
    text = Trim(text);
    switch (type) {
    case ParseType::String:
        break;
    case ParseType::Boolean:
        if (EqualsIgnoringCase(text, "true"))
            result = true;
        else if (EqualsIgnoringCase(text, "false"))
            result = false;
        else
            return false;
        return true;
    case ParseType::SByte:
        return ParseInteger<int8_t>(text, result);
    case ParseType::Byte:
        return ParseInteger<uint8_t>(text, result);
    case ParseType::Int16:
        return ParseInteger<int16_t>(text, result);
    case ParseType::UInt16:
        return ParseInteger<uint16_t>(text, result);
    case ParseType::Int32:
        return ParseInteger<int32_t>(text, result);
    case ParseType::UInt32:
        return ParseInteger<uint32_t>(text, result);
    case ParseType::Int64:
        return ParseInteger<int64_t>(text, result);
    case ParseType::UInt64:
        return ParseInteger<uint64_t>(text, result);
    case ParseType::Single:
        return ParseReal<float>(text, result);
    case ParseType::Double:
        return ParseReal<double>(text, result);
    }
    return false;
}

std::string TryParseExtend::Text(const ParseValue& val)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The last branch also takes int8_t and uint8_t; to_string promotes them to int, so
            // they print as numbers and not as characters.
            if constexpr (std::is_same_v<V, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_floating_point_v<V>)
                return RealText(v);
            else
                return std::to_string(v);
        },
        val);
}

bool TryParseExtend::TryParse(ParseTypeRef tp, const ParseValue& val, ParseValue& result)
{
    result = std::monostate {};
    if (std::holds_alternative<std::monostate>(val)) return false;
    // A value is never exactly of an optional type: that is a wrapper around the plain one.
    if (!tp.optional && val.index() == IndexOf(tp.type)) {
        result = val;
        return true;
    }
    // The text form decides what converts: a Double 3.0 becomes "3" and parses as Int32, while 3.5
    // and the boolean text "True" do not.
    if (!Parse(tp.type, Text(val), result)) {
        result = std::monostate {};
        return false;
    }
    return true;
}
