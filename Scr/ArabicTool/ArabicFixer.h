#pragma once
// Entry operations of the shaping core: set the options, then shape a text line by line. The UTF-8
// forms convert through ICU (ill-formed input becomes U+FFFD).

#include <string>
#include <string_view>

namespace ArabicTool {

class ArabicFixer {
public:
    static std::string Fix(std::string_view str, bool showTashkeel, bool useHinduNumbers, bool rtl);
    static std::string Fix(std::string_view str, bool rtl);

    static std::u16string Fix(std::u16string_view str, bool showTashkeel, bool useHinduNumbers, bool rtl);
    static std::u16string Fix(std::u16string_view str, bool rtl);
};

} // namespace ArabicTool
