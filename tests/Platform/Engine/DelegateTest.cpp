// The typed multicast delegate as engine code holds it: order of invocation, combination, removal.

#include "Engine/Delegate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Note = Engine::Delegate<"Tests.Note", void(char)>;
using Count = Engine::Delegate<"Tests.Count", int32_t()>;
using Other = Engine::Delegate<"Tests.Other", void(char)>;

struct Recorder {
    std::string heard;
    Note Hear(char tag)
    {
        // The callable keeps a pointer to this recorder, which must outlive the delegate. It
        // ignores its argument and appends the tag, so the string shows the order of calls.
        return Note([this, tag](char) { heard += tag; });
    }
};

TEST(Delegate, CombinedEntriesRunInOrderOfCombination)
{
    Recorder r;
    Note a = r.Hear('a'), b = r.Hear('b');
    Note all = a + b + a;
    all('x');
    EXPECT_EQ(r.heard, "aba");
}

struct RemoveCase {
    const char* name;
    const char* removed;
    const char* left;
};

// Each case starts from the list a, b, a. Removing "a" leaves "ba", not "ab", because the match
// nearest the front goes; removing "ba" takes the adjacent pair at the end.
const RemoveCase kRemove[] = {
    {"first of two equal entries", "a", "ba"},
    {"an entry in the middle", "b", "aa"},
    {"a run of entries", "ba", "a"},
    {"nothing that matches", "c", "aba"},
};

TEST(Delegate, RemovalTakesTheFirstMatchingEntries)
{
    for (const auto& c : kRemove) {
        SCOPED_TRACE(c.name);
        Recorder r;
        Note a = r.Hear('a'), b = r.Hear('b'), cc = r.Hear('c');
        // Entries match by identity, so this hands back the delegates the list is built from. A
        // fresh call to Hear would give an entry that matches nothing.
        auto pick = [&](char t) { return t == 'a' ? a : t == 'b' ? b : cc; };
        Note removed;
        for (const char* p = c.removed; *p; p++)
            removed += pick(*p);
        Note all = a + b + a;
        (all - removed)('x');
        EXPECT_EQ(r.heard, c.left);
    }
}

TEST(Delegate, RemovingTheLastEntryLeavesNone)
{
    Recorder r;
    Note a = r.Hear('a');
    EXPECT_TRUE((a - a).IsNone());
    EXPECT_TRUE((Note() - a).IsNone());
    // Calling a delegate with no entries throws instead of quietly doing nothing.
    EXPECT_THROW((a - a)('x'), std::runtime_error);
}

TEST(Delegate, CopiesShareTheListAndCombiningMakesANewOne)
{
    Recorder r;
    Note a = r.Hear('a');
    Note copy = a;
    // Appending gives copy a new list and leaves the one it shared with a untouched, so calling a
    // still runs one entry.
    copy += r.Hear('b');
    a('x');
    EXPECT_EQ(r.heard, "a");
    EXPECT_TRUE(copy - r.Hear('b') == copy) << "a callable is equal only to its own delegate";
}

TEST(Delegate, ResultIsTheLastEntrysResult)
{
    Count one([] { return 1; });
    Count two([] { return 2; });
    EXPECT_EQ((one + two)(), 2);
    EXPECT_EQ((two + one)(), 1);
}

TEST(Delegate, TypesOfOneShapeStayApart)
{
    // Both have the signature void(char), so only the name in the template argument separates
    // them.
    EXPECT_NE(&Note::Type(), &Other::Type());
    Note note([](char) {});
    EXPECT_THROW(Other::Cast(note), std::invalid_argument);
    // An empty delegate has no type to conflict with, so the cast yields none instead of throwing.
    EXPECT_TRUE(Other::Cast(Engine::MulticastDelegate()).IsNone());
}

} // namespace
