/*
 * Checks byte formatting, the counting and setting forms of AddData, and FindIndex. The formatting
 * and counting cases run from tables, while FindIndex searches a sequence that counts its open
 * walks, so the tests also see whether iteration is released after a match, a miss or an
 * exception.
 */
#include "Scr/Extend/ByteArrayExtend.h"
#include "Support/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

TEST(ByteArrayExtend, ToStringTFormatsEveryByte)
{
    const std::vector<uint8_t> bytes {0x00, 0x0f, 0xa5, 0xff};
    // The format applies to each byte alone and the pieces are joined without a separator: under
    // "D" the bytes give 0, 15, 165 and 255, so "015165255". The digits are a minimum width, so
    // "X" writes 0x0f as F and "x4" as 000f.
    const std::pair<const char*, const char*> kCases[] = {
        {"X2", "000FA5FF"},
        {"x2", "000fa5ff"},
        {"X", "0FA5FF"},
        {"x4", "0000000f00a500ff"},
        {"D", "015165255"},
        {"d3", "000015165255"},
        {"X0", "0FA5FF"},
        {"X", "0FA5FF"},
    };
    for (const auto& [format, text] : kCases) {
        SCOPED_TRACE(format);
        EXPECT_EQ(ByteArrayExtend::ToStringT(bytes, format), text);
    }
    EXPECT_EQ(ByteArrayExtend::ToStringT({}, "X2"), "");
    for (const char* bad : {"", "N2", "X100", "Xa", "G"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ErrorText([&] { ByteArrayExtend::ToStringT(bytes, bad); }), "Format specifier was invalid.");
    }
}

TEST(ByteArrayExtend, AddDataCountsPairsAndSetsTriples)
{
    std::map<std::tuple<std::string, int>, int32_t> counts;
    // The rows run in order on one map, and each call returns the new count: the third {"a", 1}
    // gives 3 although {"b", 1} came between.
    const std::pair<std::tuple<std::string, int>, int32_t> kCounts[] = {
        {{"a", 1}, 1},
        {{"a", 1}, 2},
        {{"b", 1}, 1},
        {{"a", 1}, 3},
        {{"a", 2}, 1},
    };
    for (const auto& [key, count] : kCounts) {
        EXPECT_EQ(ByteArrayExtend::AddData(counts, std::get<0>(key), std::get<1>(key)), count);
    }
    EXPECT_EQ(counts.size(), 3u);

    // The order of the key's parts matters, so 1, 2, 3 and 3, 2, 1 are two entries; writing a key
    // again replaces its value.
    std::map<std::tuple<int, int, int>, std::string> values;
    ByteArrayExtend::AddData(values, 1, 2, 3, std::string("first"));
    ByteArrayExtend::AddData(values, 1, 2, 3, std::string("second"));
    ByteArrayExtend::AddData(values, 3, 2, 1, std::string("other"));
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ((values[{1, 2, 3}]), "second");
}

// A sequence that counts its walks still open.
struct CountedSequence {
    std::vector<int> items;
    int* open;

    struct iterator {
        std::vector<int>::const_iterator at;
        // Copies of an iterator share this, so a walk stays open until its last copy is gone.
        std::shared_ptr<void> walk;
        int operator*() const { return *at; }
        iterator& operator++()
        {
            ++at;
            return *this;
        }
        bool operator!=(const iterator& other) const { return at != other.at; }
    };
    iterator begin() const
    {
        ++*open;
        int* counter = open;
        // A shared_ptr made with a deleter runs it even for a null pointer, also while an
        // exception unwinds. The counter's address is copied, so the deleter does not depend on
        // the sequence.
        return {items.begin(), std::shared_ptr<void>(nullptr, [counter](void*) { --*counter; })};
    }
    iterator end() const { return {items.end(), nullptr}; }
};

TEST(ByteArrayExtend, FindIndexFindsTheFirstAndEndsItsWalk)
{
    int open = 0;
    const CountedSequence sequence {{5, 8, 8, 3}, &open};
    // 8 stands at 1 and 2, and the first wins; 4 is absent and gives -1.
    const std::pair<int, int32_t> kCases[] = {{5, 0}, {8, 1}, {3, 3}, {4, -1}};
    for (const auto& [wanted, index] : kCases) {
        SCOPED_TRACE(wanted);
        EXPECT_EQ(ByteArrayExtend::FindIndex(sequence, [&](int v) { return v == wanted; }), index);
        EXPECT_EQ(open, 0);
    }
    EXPECT_EQ(ByteArrayExtend::FindIndex(CountedSequence {{}, &open}, [](int) { return true; }), -1);
    EXPECT_EQ(ErrorText([&] {
        // The 5 is passed over and the throw comes at the second item, in the middle of an open
        // walk.
        ByteArrayExtend::FindIndex(sequence, [](int v) -> bool {
            if (v == 8) throw std::runtime_error("match failed");
            return false;
        });
    }),
        "match failed");
    EXPECT_EQ(open, 0);
}

} // namespace
