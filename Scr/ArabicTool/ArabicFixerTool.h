#pragma once
// The per-line work of the shaping core: vowel marks out (and optionally back), letters to the
// presentation form their neighbours call for, lam-alef ligatures, and the assembly in logical or
// right-to-left visual order. Texts are UTF-16.

#include "Scr/ArabicTool/TashkeelLocation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ArabicTool {

class ArabicFixerTool {
public:
    // Written by every ArabicFixer::Fix call and read by the line work. Main thread only.
    static inline bool showTashkeel = false;
    static inline bool useHinduNumbers = false;

    static std::u16string FixLine(std::u16string_view str, bool rtl);
    // FixLine with the options given rather than read from the class-wide settings, appended to out.
    static void AppendLine(
        std::u16string_view str, bool withTashkeel, bool hinduNumbers, bool rtl, std::u16string& out);
    static std::u16string RemoveTashkeel(std::u16string_view str, std::vector<TashkeelLocation>& tashkeelLocation);
    static std::u16string ReturnTashkeel(
        std::u16string_view letters, const std::vector<TashkeelLocation>& tashkeelLocation);

    static bool IsIgnoredCharacter(char16_t ch);
    static bool IsMiddleLetter(std::u16string_view letters, int32_t index);
    static bool IsFinishingLetter(std::u16string_view letters, int32_t index);
    static bool IsLeadingLetter(std::u16string_view letters, int32_t index);
};

} // namespace ArabicTool
