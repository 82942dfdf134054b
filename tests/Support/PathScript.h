#pragma once
// A script state with the path finders bound, and Lua helpers for their tests: `grid(rows)`
// turns ASCII rows ('#' blocked, anything else open) into grid bytes, width and height;
// `cells(a)` writes a path array as "x,y x,y …" ("none" for nil).

#include "Source/Generate/AstarWrap.h"
#include "Source/Generate/PathFindManagerWrap.h"
#include "Source/Generate/PathLineWrap.h"
#include "Source/Generate/PathPointWrap.h"
#include "Source/Generate/PointWrap.h"
#include "Source/Generate/ZQPathWrap.h"
#include "Support/ScriptState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class PathScript : public ScriptState {
public:
    PathScript()
        : ScriptState({&AstarWrap::Register, &ZQPathWrap::Register, &PathPointWrap::Register, &PathLineWrap::Register,
              &PointWrap::Register, &PathFindManagerWrap::Register})
    {
        state.DoString(R"(
            function grid(rows)
                local t = {}
                for _, r in ipairs(rows) do
                    for c in r:gmatch('.') do t[#t + 1] = c == '#' and '\1' or '\0' end
                end
                return table.concat(t), #rows[1], #rows
            end
            function cells(a)
                if a == nil then return 'none' end
                local t = {}
                for i = 0, a.Length - 2, 2 do t[#t + 1] = a[i] .. ',' .. a[i + 1] end
                return table.concat(t, ' ')
            end
        )");
    }

    // Runs `code` and returns the text the last expression of `result` names (or the error).
    std::string Text(const std::string& code, const std::string& result)
    {
        std::string error = Run(code + "\n__text = tostring(" + result + ")");
        if (!error.empty()) return "error: " + error;
        return Eval<std::string>("__text");
    }
};

// A script case: what `code` leaves in `r`, or the text its error contains.
struct PathScriptCase {
    const char* name;
    const char* code;
    const char* expected;
};

// Runs each case after `setup` in one state, comparing r's text with the expected one.
template <size_t N>
void ExpectResults(PathScript& s, const std::string& setup, const PathScriptCase (&cases)[N])
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.Text(setup + "\n" + c.code, "r"), c.expected);
    }
}

// Runs each case after `setup` in one state, expecting an error that contains the expected text.
template <size_t N>
void ExpectErrors(PathScript& s, const std::string& setup, const PathScriptCase (&cases)[N])
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(s.Run(setup + "\n" + c.code), ::testing::HasSubstr(c.expected));
    }
}

// Lua source of a table of ASCII rows.
inline std::string Rows(const std::vector<std::string>& rows)
{
    std::string t = "{";
    for (const auto& r : rows)
        t += "'" + r + "',";
    return t + "}";
}
