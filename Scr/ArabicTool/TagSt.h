#pragma once
// One rich-text tag or tag pair: its start and end strings and, for a tag met in a text, where it
// stands (UTF-16 units) and in which list entry it was opened.

#include <cstdint>
#include <string>
#include <utility>

namespace ArabicTool {

struct TagSt {
    TagSt() = default;
    TagSt(std::u16string start, std::u16string end, int32_t pos, int32_t len, int32_t line)
        : start(std::move(start))
        , end(std::move(end))
        , pos(pos)
        , len(len)
        , line(line)
    {
    }

    std::u16string start;
    std::u16string end;
    int32_t pos = -1;
    int32_t len = 0;
    int32_t line = -1;
};

} // namespace ArabicTool
