/*
 * Decodes JSON texts and compares the resulting ObjectValue, a variant whose held type counts as
 * well as its value. The tables cover scalars and faults; separate tests cover containers and the
 * nesting limit.
 */
#include "Scr/Mode/JsonDecoder.h"

#include "Support/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using System::Collections::Generic::Dictionary_string_object;
using System::Collections::Generic::List_object;
using System::Collections::Generic::ObjectValue;

struct ScalarCase {
    const char* text;
    ObjectValue value;
};
// Whole numbers are doubles up to 2^53 in magnitude. From 9007199254740993, which a double would
// round, they become int64_t, and beyond that type's range they are doubles again, at the cost of
// exactness.
const ScalarCase kScalars[] = {
    {"null", ObjectValue()},
    {"true", true},
    {"false", false},
    {"0", 0.0},
    {"-12", -12.0},
    {"1.5e3", 1500.0},
    {"9007199254740992", 9007199254740992.0}, // 2^53 is still exact as a number
    {"-9007199254740992", -9007199254740992.0},
    {"9007199254740993", int64_t {9007199254740993}},
    {"-9007199254740993", int64_t {-9007199254740993}},
    {"9223372036854775807", int64_t {9223372036854775807}},
    {"18446744073709551615", 18446744073709551615.0}, // past the 64-bit integers
    {"\"sea \\u6d77\"", std::string("sea 海")},
};

TEST(JsonDecoder, ScalarsBecomeTheirPlainValues)
{
    for (const auto& c : kScalars) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonDecoder::Decode(c.text), c.value);
    }
}

TEST(JsonDecoder, ObjectsAndArraysBecomeDictionariesAndLists)
{
    const ObjectValue value = JsonDecoder::Decode(R"({"a": [1, "x", null, {"b": false}], "a2": {}, "a": [2]})");
    // std::get throws if the value holds another type, so a wrong container fails the test here.
    const auto& top = std::get<std::shared_ptr<Dictionary_string_object>>(value);
    ASSERT_EQ(top->items.size(), 2u);
    // A repeated key keeps its last value.
    const auto& a = std::get<std::shared_ptr<List_object>>(top->items.at("a"));
    ASSERT_EQ(a->items.size(), 1u);
    EXPECT_EQ(a->items[0], ObjectValue(2.0));
    EXPECT_TRUE(std::get<std::shared_ptr<Dictionary_string_object>>(top->items.at("a2"))->items.empty());

    // Decoded on its own because the repeated key "a" above replaced this list with [2].
    const ObjectValue list = JsonDecoder::Decode(R"([1, "x", null, {"b": false}])");
    const auto& items = std::get<std::shared_ptr<List_object>>(list)->items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1], ObjectValue(std::string("x")));
    EXPECT_EQ(items[2], ObjectValue());
    EXPECT_EQ(std::get<std::shared_ptr<Dictionary_string_object>>(items[3])->items.at("b"), ObjectValue(false));
}

struct InvalidCase {
    std::string text;
    const char* message;
};
// Offsets count bytes from 0. In {"a": } the brace at 6 stands where a value should be; the
// unclosed array fails at 5, the end of its text.
const InvalidCase kInvalid[] = {
    {"", "StrToJson: invalid JSON at offset 0:"},
    {"{\"a\": }", "StrToJson: invalid JSON at offset 6:"},
    {"[1, 2", "StrToJson: invalid JSON at offset 5:"},
    {"[1] x", "StrToJson: invalid JSON at offset 4:"},
    {"\"\xff\"", "StrToJson: invalid JSON at offset 1:"},
    {std::string(JsonDecoder::kMaxDepth + 1, '['), "StrToJson: nesting deeper than 512"},
};

TEST(JsonDecoder, FaultsNameTheirOffset)
{
    for (const auto& c : kInvalid) {
        // Shortened because the nesting row is over 500 brackets long.
        SCOPED_TRACE(c.text.substr(0, 20));
        // rfind with position 0 matches only at the start, so the parser's own wording after the
        // offset may vary.
        EXPECT_EQ(ErrorText([&] { JsonDecoder::Decode(c.text); }).rfind(c.message, 0), 0u)
            << ErrorText([&] { JsonDecoder::Decode(c.text); });
    }
}

TEST(JsonDecoder, NestingUpToTheLimitDecodes)
{
    // Exactly kMaxDepth levels still decode; the table above shows that one more fails.
    const std::string deepest = std::string(JsonDecoder::kMaxDepth, '[') + std::string(JsonDecoder::kMaxDepth, ']');
    EXPECT_TRUE(std::holds_alternative<std::shared_ptr<List_object>>(JsonDecoder::Decode(deepest)));
}

} // namespace
