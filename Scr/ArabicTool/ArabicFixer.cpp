/*
 * Shapes a text line by line: it stores the options in ArabicFixerTool's static fields, splits at
 * line breaks, runs FixLine on each piece and joins the results. The other overloads all end in
 * the UTF-16 one with both options. Because the options are shared and stay set after a call,
 * calls must not overlap.
 */
#include "Scr/ArabicTool/ArabicFixer.h"

#include "Engine/Application.h"
#include "Scr/ArabicTool/ArabicFixerTool.h"
#include "Scr/Mode/Support/TextEncoding.h"

namespace ArabicTool {
namespace {

// The Windows player breaks lines with CR LF; a line feed that already follows a carriage return is
// left alone so that such a text is not given a second one.
std::u16string WindowsLineBreaks(std::u16string_view str)
{
    std::u16string out;
    out.reserve(str.size() + 8);
    for (size_t i = 0; i < str.size(); ++i) {
        // For example "a\nb\r\nc" becomes "a\r\nb\r\nc".
        if (str[i] == u'\n' && (i == 0 || str[i - 1] != u'\r')) out.push_back(u'\r');
        out.push_back(str[i]);
    }
    return out;
}

} // namespace

std::u16string ArabicFixer::Fix(std::u16string_view str, bool showTashkeel, bool useHinduNumbers, bool rtl)
{
    ArabicFixerTool::showTashkeel = showTashkeel;
    ArabicFixerTool::useHinduNumbers = useHinduNumbers;
    if (str.find(u'\n') == std::u16string_view::npos) return ArabicFixerTool::FixLine(str, rtl);

    const bool windows = Engine::Application::platform() == Engine::RuntimePlatform::WindowsPlayer;
    const std::u16string_view separator = windows ? u"\r\n" : u"\n";
    std::u16string converted;
    if (windows) {
        converted = WindowsLineBreaks(str);
        // str now views converted, which therefore has to live until the loop is done.
        str = converted;
    }
    std::u16string out;
    out.reserve(str.size());
    for (size_t start = 0;;) {
        const size_t at = str.find(separator, start);
        // With npos as the count, substr takes the rest of the text. A text ending in a break
        // gives an empty last piece, so the final separator is kept.
        out += ArabicFixerTool::FixLine(str.substr(start, at == std::u16string_view::npos ? at : at - start), rtl);
        if (at == std::u16string_view::npos) break;
        out += separator;
        start = at + separator.size();
    }
    return out;
}

std::u16string ArabicFixer::Fix(std::u16string_view str, bool rtl)
{
    return Fix(str, false, false, rtl);
}

std::string ArabicFixer::Fix(std::string_view str, bool showTashkeel, bool useHinduNumbers, bool rtl)
{
    // The converted temporary lives until the full expression ends, so the view stays valid
    // throughout Fix.
    return TextEncoding::ToUtf8(
        Fix(std::u16string_view(TextEncoding::ToUtf16(str)), showTashkeel, useHinduNumbers, rtl));
}

std::string ArabicFixer::Fix(std::string_view str, bool rtl)
{
    return Fix(str, false, false, rtl);
}

} // namespace ArabicTool
