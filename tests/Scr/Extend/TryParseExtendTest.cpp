#include "Scr/Extend/ConvertExtend.h"
#include "Scr/Extend/MethodExtend.h"
#include "Scr/Extend/TryParseExtend.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <optional>
#include <string>

namespace {

struct ConvertCase {
    const char* text;
    ParseType type;
    ParseValue value; // none when the text does not parse
};

const ConvertCase kConvert[] = {
    {"hello", ParseType::String, std::string("hello")},
    {" spaced ", ParseType::String, std::string(" spaced ")},
    {"True", ParseType::Boolean, true},
    {" false ", ParseType::Boolean, false},
    {"yes", ParseType::Boolean, std::monostate {}},
    {"-128", ParseType::SByte, int8_t {-128}},
    {"128", ParseType::SByte, std::monostate {}},
    {"255", ParseType::Byte, uint8_t {255}},
    {"-1", ParseType::Byte, std::monostate {}},
    {"-0", ParseType::Byte, uint8_t {0}},
    {"-32768", ParseType::Int16, int16_t {-32768}},
    {"65535", ParseType::UInt16, uint16_t {65535}},
    {" 42 ", ParseType::Int32, int32_t {42}},
    {"4x", ParseType::Int32, std::monostate {}},
    {"4294967295", ParseType::UInt32, uint32_t {4294967295u}},
    {"-9223372036854775808", ParseType::Int64, INT64_MIN},
    {"9223372036854775808", ParseType::Int64, std::monostate {}},
    {"18446744073709551615", ParseType::UInt64, UINT64_MAX},
    {"18446744073709551616", ParseType::UInt64, std::monostate {}},
    {"1.5", ParseType::Double, 1.5},
    {" -2.5e3 ", ParseType::Double, -2500.0},
    {"+.25", ParseType::Double, 0.25},
    {"1,5", ParseType::Double, std::monostate {}},
    {"0.1", ParseType::Single, 0.1f},
    {"", ParseType::Double, std::monostate {}},
    {"+-1", ParseType::Double, std::monostate {}},
};

// Runs the cases under the C locale and under one that writes decimals with a comma.
class UnderLocales : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, GetParam())) GTEST_SKIP() << GetParam() << " is not installed (tools/deps.sh)";
        globalBefore_ = std::locale::global(std::locale(GetParam()));
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, saved_.c_str());
        std::locale::global(globalBefore_);
    }

private:
    std::string saved_;
    std::locale globalBefore_;
};

TEST_P(UnderLocales, ConvertTypeParsesCultureInvariant)
{
    for (const auto& c : kConvert) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConvertExtend::ConvertType(std::string(c.text), c.type), c.value);
    }
    EXPECT_EQ(ConvertExtend::ConvertType(std::nullopt, ParseType::String), ParseValue {});
}

struct TryParseCase {
    const char* name;
    ParseTypeRef tp;
    ParseValue val;
    bool parsed;
    ParseValue result;
};

TEST_P(UnderLocales, TryParseTakesExactValuesAndParsesTheRest)
{
    const TryParseCase kCases[] = {
        {"none", {ParseType::Int32}, std::monostate {}, false, std::monostate {}},
        {"exact", {ParseType::Int32}, int32_t {7}, true, int32_t {7}},
        {"text to int", {ParseType::Int32}, std::string("12"), true, int32_t {12}},
        {"optional int", {ParseType::Int32, true}, std::string("12"), true, int32_t {12}},
        {"optional of exact", {ParseType::Int32, true}, int32_t {5}, true, int32_t {5}},
        {"int to text", {ParseType::String}, int32_t {-3}, true, std::string("-3")},
        {"double to text", {ParseType::String}, 1.25, true, std::string("1.25")},
        {"bool to text", {ParseType::String}, true, true, std::string("True")},
        {"double to float", {ParseType::Single}, 0.5, true, 0.5f},
        {"int to double", {ParseType::Double}, int64_t {3}, true, 3.0},
        {"text to double", {ParseType::Double}, std::string("3.75"), true, 3.75},
        {"comma text", {ParseType::Double}, std::string("3,75"), false, std::monostate {}},
        {"double to int", {ParseType::Int32}, 2.5, false, std::monostate {}},
        {"bad text", {ParseType::Boolean}, std::string("nope"), false, std::monostate {}},
        {"infinity", {ParseType::String}, HUGE_VAL, true, std::string("Infinity")},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ParseValue result = std::string("stale");
        EXPECT_EQ(TryParseExtend::TryParse(c.tp, c.val, result), c.parsed);
        EXPECT_EQ(result, c.result);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocales, ::testing::Values("C", "de_DE.UTF-8"));

TEST(MethodExtend, InvokeGivesNoneForEveryName)
{
    EXPECT_EQ(MethodExtend::Invoke("Invoke", {}), ParseValue {});
    EXPECT_EQ(MethodExtend::Invoke("anything", {std::string("1")}), ParseValue {});
    EXPECT_EQ(&MethodExtend::obj(), &MethodExtend::obj());
}

} // namespace
