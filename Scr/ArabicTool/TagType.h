#pragma once
// What FindNextTag met: a start tag or an end tag of the tag table.

#include <cstdint>

namespace ArabicTool {

enum class TagType : int32_t {
    TAG_TYPE_UNKNOW = -1,
    TAG_TYPE_START = 0,
    TAG_TYPE_END = 1,
};

} // namespace ArabicTool
