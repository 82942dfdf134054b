#include "Scr/Extend/StringExtend.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct StrsCase {
    const char* str;
    const char* str1;
    const char* code;
    const char* result;
};

TEST(StringExtend, StrsCutsAtTheChosenOccurrence)
{
    const StrsCase kCases[] = {
        {"a.b.c", ".", "lr", "b.c"},
        {"a.b.c", ".", "rl", "a.b"},
        {"a.b.c", ".", "ll", "a"},
        {"a.b.c", ".", "rr", "c"},
        {"a.b.c", "::", "ll", "a.b.c"},
        {"a.b.c", "::", "rr", "a.b.c"},
        {"a.b.c", ".", "xl", "a.b.c"},
        {"a.b.c", ".", "xr", "a.b.c"},
        {"a.b.c", ".", "xx", ""},
        {"a.b.c", ".", "lx", ""},
        {"a.b.c", ".", "l", ""},
        {"a.b.c", ".", "", ""},
        {"", ".", "ll", ""},
        {"a.b.c", "", "ll", ""},
        {"key=value=more", "=", "lr", "value=more"},
        {"海.鸥.飞", ".", "rl", "海.鸥"},
        {"海::鸥", "::", "lr", "鸥"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.str) + " " + c.str1 + " " + c.code);
        EXPECT_EQ(StringExtend::Strs(c.str, c.str1, c.code), c.result);
    }
}

TEST(StringExtend, ToIntReadsALenientDecimalOrGivesZero)
{
    const std::pair<std::optional<std::string>, int32_t> kCases[] = {
        {" 42 ", 42},
        {"4x", 0},
        {"-17", -17},
        {"+8", 8},
        {"\t12\n", 12},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"", 0},
        {" ", 0},
        {"1 2", 0},
        {"- 1", 0},
        {"0x10", 0},
        {"1.0", 0},
        {"1,000", 0},
        {std::nullopt, 0},
    };
    for (const auto& [text, value] : kCases) {
        SCOPED_TRACE(text.value_or("(none)"));
        EXPECT_EQ(StringExtend::ToInt(text), value);
    }
}

} // namespace
