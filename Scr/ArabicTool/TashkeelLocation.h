#pragma once
// One vowel mark taken out of a text before shaping, and where it stood.

#include <cstdint>

namespace ArabicTool {

struct TashkeelLocation {
    char16_t tashkeel = 0;
    int32_t position = 0;
};

} // namespace ArabicTool
