#include "Engine/UI/TextGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::HorizontalWrapMode;
using Engine::TextGenerationSettings;
using Engine::TextGenerator;
using Engine::VerticalWrapMode;

std::vector<int32_t> Starts(const TextGenerator& generator)
{
    std::vector<int32_t> out;
    for (const auto& line : generator.lines())
        out.push_back(line.startCharIdx);
    return out;
}

struct LayoutCase {
    const char* name;
    std::u16string text;
    TextGenerationSettings settings;
    std::vector<int32_t> starts;
};

// Font size 10: every unit 5 wide, every line 10 high.
const LayoutCase kLayouts[] = {
    {"empty", u"", {{20, 100}, 10}, {}},
    {"fits", u"abcd", {{20, 100}, 10}, {0}},
    {"wraps", u"abcdefghij", {{20, 100}, 10}, {0, 4, 8}},
    {"line feed", u"ab\ncd\n", {{20, 100}, 10}, {0, 3, 6}},
    {"no wrap", u"abcdefghij", {{20, 100}, 10, HorizontalWrapMode::Overflow}, {0}},
    {"truncated", u"abcdefghij", {{20, 15}, 10}, {0}},
    {"overflowing", u"abcdefghij", {{20, 15}, 10, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow}, {0, 4, 8}},
    {"surrogate pair counts two", u"\U0001F600abc", {{20, 100}, 10}, {0, 4}},
    {"surrogate pair kept whole", u"a\U0001F600", {{5, 100}, 10}, {0, 1}},
};

TEST(TextGenerator, LaysOutByTheWidthModelInUtf16Units)
{
    TextGenerator generator(3000);
    EXPECT_EQ(generator.capacity(), 3000);
    for (const auto& c : kLayouts) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(generator.Populate(c.text, c.settings));
        EXPECT_EQ(Starts(generator), c.starts);
        EXPECT_EQ(generator.lineCount(), static_cast<int32_t>(c.starts.size()));
    }
}

TEST(TextGenerator, InjectedStartsWinUntilCleared)
{
    TextGenerator generator;
    generator.InjectLineStarts(std::vector<int32_t> {0, 2, 1});
    generator.Populate(u"abcdefghij", {{20, 100}, 10});
    EXPECT_EQ(Starts(generator), (std::vector<int32_t> {0, 2, 1}));
    generator.InjectLineStarts(std::nullopt);
    generator.Populate(u"abcdefghij", {{20, 100}, 10});
    EXPECT_EQ(Starts(generator), (std::vector<int32_t> {0, 4, 8}));
}

} // namespace
