#pragma once
// Prepares Arabic text that may carry rich-text tags for a left-to-right text component: Convert
// shapes its Arabic runs in logical order; Reverse, given the rendered line lengths, balances the
// tags of every line and reorders each line right to left. Lengths and positions count UTF-16
// units. Class-wide builders are reused by every call: main thread only.

#include "Scr/ArabicTool/TagSt.h"
#include "Scr/ArabicTool/TagType.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ArabicTool {

class ArabicTextTool {
public:
    static bool HasArabicChar(std::u16string_view str);
    static bool HasArabicChar(std::string_view str);
    static bool IsArabicChar(char16_t code);

    // "" for none or a text without Arabic. More than 1024 blocks throws std::out_of_range.
    static std::string Convert(const std::optional<std::string>& text);
    static std::u16string Convert(std::u16string_view text);

    // Line lengths in UTF-16 units; a negative length is refused (logged and left out). More than 1024
    // blocks in a section throws std::out_of_range.
    static std::string Reverse(std::string_view text, std::span<const int32_t> lineinfo, bool rtl);
    static std::u16string Reverse(std::u16string_view text, std::span<const int32_t> lineinfo, bool rtl);
    static std::string ReverseOnly(std::string_view orgStr);
    static std::string ReverseOnly(std::string_view orgStr, std::string_view lineInfo);
    static std::string ReverseString(std::string_view input);

    static bool AddCustomTag(std::u16string_view startTag, std::u16string_view endTag);
    static void SetNewStringCapacity(int32_t capacity);
    static bool FindNextTag(std::u16string_view str, int32_t startPos, TagSt& outTag, TagType& tagType);
    static const std::vector<TagSt>& TagList();

    static inline int32_t INIT_STRING_LENGTH = 128;

private:
    static constexpr size_t kMaxBlocks = 1024;

    static void Init();
    // Hands each block's bounds and context to emit; GenerateBlockList copies them to tmpStrArr.
    template <bool kLink, class Emit>
    static void ScanBlocks(std::u16string_view text, std::u16string* mirrored, Emit&& emit);
    static int32_t GenerateBlockList(std::u16string_view text, bool link, bool convert);
    static std::vector<std::u16string> GenerateSectionList(std::u16string_view text);
    static std::vector<std::u16string> GenerateNodeList(std::u16string_view text);
    static std::vector<std::u16string> GenerateSentenceListByNodeList(const std::vector<std::u16string>& nodes);
    static bool IsStartTag(std::u16string_view node);
    static bool IsEndTag(std::u16string_view node);
    static void PreDealTag(std::vector<std::u16string>& list);
    static void SwapTag(std::vector<std::u16string>& sections);
    static std::u16string ReverseSection(std::u16string_view section, bool rtl);
    static void ReverseBlock(std::u16string& block);
    static std::u16string DealSpacialLine(std::u16string_view text);
    // next: the first unit after index that is not a space, or the text's length.
    static bool IsArabicCharAfterSpace(std::u16string_view text, size_t index, size_t& next);
    static char16_t ConvertPunctuation(char16_t c);
    static bool IsAfterPunctuation(char16_t c);
    static bool IsBeforePunctuation(char16_t c);

    static inline std::vector<TagSt> sTagList;
    static inline bool bIsInited = false;
    static inline std::u16string tmpBuilder;
    static inline std::u16string GenerateBlockListBuilder;
    static inline std::u16string GenerateSentenceListByNodeListBuilder;
    static inline std::u16string PreDealTagBuilder;
    static inline std::u16string ReverseSectionBuilder;
    static inline std::array<std::u16string, kMaxBlocks> tmpStrArr;
};

} // namespace ArabicTool
