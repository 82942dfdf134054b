/*
 * Shapes the Arabic parts of a text and lays lines out in right-to-left visual order while keeping
 * rich-text tags paired. Convert cuts the text into blocks with ScanBlocks and hands the Arabic
 * ones to ArabicFixerTool. Reverse does no shaping: it cuts lines by given lengths, balances their
 * tags, breaks each line into nodes, sentences, sections and blocks, and rebuilds each level by
 * prepending when rtl is set. The tag list, the builders and tmpStrArr outlive a call, so a block
 * list must be used up before the next GenerateBlockList overwrites it.
 */
#include "Scr/ArabicTool/ArabicTextTool.h"

#include "Engine/Debug.h"
#include "Scr/ArabicTool/ArabicFixerTool.h"
#include "Scr/Mode/Support/TextEncoding.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>

namespace ArabicTool {
namespace {

constexpr const char* kWrongTagStyle = "[ArabicTool]Wrong tag style.";
constexpr const char* kEndTagExists = "[ArabicTool]The end tag already exist.";
constexpr const char* kStartTagExists = "[ArabicTool]The start tag already exist.";
constexpr const char* kEndWithoutStart = "[ArabicTool]结束标签没有配套的开始标签";
constexpr const char* kStartNotMatchingEnd = "[ArabicTool]开始标签，不匹配结束标签";
constexpr const char* kTagsUnmatched = "[ArabicTool]有{}标签不匹配.";
constexpr const char* kSwapTagInBlock = "[ArabicTool][SwapTag]在块中有标签.\n";
constexpr const char* kSwapEndWithoutStart = "[ArabicTool][SwapTag]结束标记没有匹配没有开始标记";
constexpr const char* kSwapStartNotMatchingEnd = "[ArabicTool][SwapTag]开始标签{st2。start}不匹配结束标签{outTag.end}.";
constexpr const char* kSwapTagsUnmatched = "[ArabicTool]有标签不匹配";
constexpr const char* kLengthIsBig = "[ArabicTool]length is big:";
constexpr const char* kLengthIsNegative = "[ArabicTool]length is negative:";
constexpr const char* kPreDealTagFailed = "[ArabicTool]PreDealTag exception.\n";
constexpr const char* kPreDealTagSentencesFailed = "[ArabicTool]PreDealTag exception when for sentence list.\n";
constexpr const char* kSwapTagSentencesFailed = "[ArabicTool]SwapTag exception when for sentence list.\n";
constexpr const char* kTooManyBlocks = "[ArabicTool]more than 1024 blocks";

// The tool's diagnostics are warnings: an error logged in the login scene counts as a failure there.
void Warn(const std::string& message)
{
    Engine::Debug::LogWarning(message);
}
std::string Utf8(std::u16string_view units)
{
    return TextEncoding::ToUtf8(units);
}

// The size test comes first because substr throws when at lies past the end of the text.
bool StartsWith(std::u16string_view text, size_t at, std::u16string_view prefix)
{
    return text.size() >= at && text.substr(at).starts_with(prefix);
}

bool IsWhiteSpace(char16_t c)
{
    return u_isUWhiteSpace(UChar32(c));
}

// Returns a view into the same text, so the caller can tell from the sizes how many units were
// trimmed.
std::u16string_view TrimEnd(std::u16string_view text)
{
    size_t end = text.size();
    while (end > 0 && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(0, end);
}

// Inlined where every unit of a text is tested.
[[gnu::always_inline]] inline bool InArabicRange(char16_t code)
{
    // These are the Arabic and Arabic Supplement blocks and the Presentation Forms A and B.
    // Letters already shaped by Convert therefore still count as Arabic when Reverse looks at
    // them. Surrogates fall outside all four ranges.
    return (code >= 0x0600 && code <= 0x06FF) || (code >= 0x0750 && code <= 0x077F) ||
        (code >= 0xFB50 && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFF);
}

bool IsArabicDigit(char16_t c)
{
    // Both digit sets lie inside the Arabic ranges, so these digits end up in Arabic blocks and
    // get reversed with them. ASCII digits do not, and stay in order with the non-Arabic text.
    return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

} // namespace

bool ArabicTextTool::IsArabicChar(char16_t code)
{
    return InArabicRange(code);
}

bool ArabicTextTool::HasArabicChar(std::u16string_view str)
{
    return std::any_of(str.begin(), str.end(), [](char16_t c) { return InArabicRange(c); });
}

bool ArabicTextTool::HasArabicChar(std::string_view str)
{
    // The ranges are tested on UTF-16 units, so the bytes have to be decoded first.
    return HasArabicChar(TextEncoding::ToUtf16(str));
}

void ArabicTextTool::Init()
{
    // Assigning replaces the whole list, so running Init again drops tags added through
    // AddCustomTag. The size and color start entries stop at the equals sign and are matched as
    // prefixes, which lets their value vary; end entries are complete.
    sTagList = {
        {u"<size=", u"</size>", -1, 0, -1},
        {u"<color=", u"</color>", -1, 0, -1},
        {u"<b>", u"</b>", -1, 0, -1},
        {u"<i>", u"</i>", -1, 0, -1},
    };
    bIsInited = true;
}

const std::vector<TagSt>& ArabicTextTool::TagList()
{
    if (!bIsInited) Init();
    return sTagList;
}

void ArabicTextTool::SetNewStringCapacity(int32_t capacity)
{
    // Only a reservation hint: Reverse clamps it to between 0 and the text size plus 16, so it
    // does not change the result.
    INIT_STRING_LENGTH = capacity;
}

bool ArabicTextTool::AddCustomTag(std::u16string_view startTag, std::u16string_view endTag)
{
    if (!startTag.starts_with(u"<") || !endTag.starts_with(u"</") || !endTag.ends_with(u">")) {
        Warn(kWrongTagStyle);
        return false;
    }
    // Called for its side effect. The built-in entries must be present for the duplicate check,
    // and bIsInited must be set, or the next TagList call would run Init and wipe the tag added
    // below.
    TagList();
    auto& list = sTagList;
    // The checks test containment, not equality: a new tag that is a part of a known one is
    // refused. A start tag made of the angle bracket and the letter s fails, for instance, because
    // it occurs in the size entry.
    for (const auto& tag : list) {
        if (tag.end.find(endTag) != std::u16string::npos) {
            Warn(kEndTagExists);
            return false;
        }
        if (tag.start.find(startTag) != std::u16string::npos) {
            Warn(kStartTagExists);
            return false;
        }
    }
    list.emplace_back(std::u16string(startTag), std::u16string(endTag), -1, 0, -1);
    return true;
}

// Finds the first listed tag at or after startPos. For a start tag outTag.start receives the full
// text with its value, so it can be repeated elsewhere; for an end tag it holds the listed prefix.
// In a text with one letter before a size tag of value 20, pos is 1 and len is 9, and the next
// search starts at 10. When it returns false, outTag and tagType are left as they were.
bool ArabicTextTool::FindNextTag(std::u16string_view str, int32_t startPos, TagSt& outTag, TagType& tagType)
{
    const auto& list = TagList();
    while (startPos >= 0 && size_t(startPos) < str.size()) {
        const size_t lt = str.find(u'<', size_t(startPos));
        if (lt == std::u16string_view::npos) return false;
        const size_t gt = str.find(u'>', lt);
        // Without a closing bracket after this point no later tag can be complete either, so the
        // search ends.
        if (gt == std::u16string_view::npos) return false;
        for (const auto& tag : list) {
            const bool isStart = StartsWith(str, lt, tag.start);
            if (!isStart && !StartsWith(str, lt, tag.end)) continue;
            outTag.start = isStart ? std::u16string(str.substr(lt, gt - lt + 1)) : tag.start;
            tagType = isStart ? TagType::TAG_TYPE_START : TagType::TAG_TYPE_END;
            outTag.end = tag.end;
            outTag.pos = int32_t(lt);
            outTag.len = int32_t(gt - lt + 1);
            return true;
        }
        // A stray "<" must not hide a tag that begins before the ">" it was paired with.
        startPos = int32_t(lt + 1);
    }
    return false;
}

bool ArabicTextTool::IsAfterPunctuation(char16_t c)
{
    // Quotes are in this set and in the one of IsBeforePunctuation, since the same sign opens and
    // closes.
    return std::u16string_view(u"\"'):]}").find(c) != std::u16string_view::npos;
}

bool ArabicTextTool::IsBeforePunctuation(char16_t c)
{
    return std::u16string_view(u"\"'([{").find(c) != std::u16string_view::npos;
}

char16_t ArabicTextTool::ConvertPunctuation(char16_t c)
{
    // The two strings run in parallel: the sign at a position in from becomes the one at the same
    // position in to. Quotes and colons are not listed and come back unchanged.
    constexpr std::u16string_view from = u"()[]{}", to = u")(][}{";
    const auto at = from.find(c);
    return at == std::u16string_view::npos ? c : to[at];
}

// Inlined into the block scan, which calls it once per run of spaces.
[[gnu::always_inline]] inline bool ArabicTextTool::IsArabicCharAfterSpace(
    std::u16string_view text, size_t index, size_t& next)
{
    // next is left at the first unit that is not a space, or at the text size. Spaces that end the
    // text give false, so they count as non-Arabic.
    next = index;
    while (next < text.size() && text[next] == u' ')
        ++next;
    return next < text.size() && InArabicRange(text[next]);
}

// Cuts the text into alternating Arabic and non-Arabic runs and passes each to emit as a half-open
// range with its kind. A run of spaces goes with what follows it: with A and B as Arabic letters,
// "cd AB" gives 0 to 2 and 2 to 5, the space joining the Arabic block. With kLink, brackets,
// quotes and colons touching Arabic text join its block as well.
template <bool kLink, class Emit>
void ArabicTextTool::ScanBlocks(std::u16string_view text, std::u16string* mirrored, Emit&& emit)
{
    size_t blockStart = 0;
    bool prev = false;
    // A run of spaces shares one look-ahead: its answer holds until the run's end.
    size_t spaceRunEnd = 0;
    bool spaceRunArabic = false;
    size_t end = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        bool arabic;
        if (c == u' ') {
            // Looking ahead once per run, rather than once per space, keeps the scan linear on
            // long stretches of spaces.
            if (i >= spaceRunEnd) {
                // The run's end comes back from the look-ahead.
                spaceRunArabic = IsArabicCharAfterSpace(text, i, spaceRunEnd);
            }
            // prev stays true after a linked sign, so several closing signs in a row all join the
            // Arabic block.
            arabic = spaceRunArabic;
        } else if (kLink && prev && IsAfterPunctuation(c)) {
            arabic = true;
            // Only the copy is changed; the scan goes on reading the original text, so a mirrored
            // bracket cannot alter how later units are classified. The write also comes before the
            // emit of the block that holds this unit.
            if (mirrored) (*mirrored)[i] = ConvertPunctuation(c);
        } else if (kLink && IsBeforePunctuation(c) && i + 1 < text.size() && InArabicRange(text[i + 1])) {
            // The look-ahead is a single unit: of two opening brackets before an Arabic letter,
            // only the second joins the block.
            arabic = true;
            if (mirrored) (*mirrored)[i] = ConvertPunctuation(c);
        } else {
            arabic = InArabicRange(c);
        }
        // The second condition stops an empty block when the text starts with Arabic, as prev is
        // false at the outset.
        if (arabic != prev && i > blockStart) {
            emit(blockStart, i, prev);
            blockStart = i;
        }
        prev = arabic;
        // A NUL ends the scan. It is still part of the last block, but what follows it is not
        // emitted.
        if (c == u'\0') {
            end = i + 1;
            break;
        }
    }
    if (end > blockStart) emit(blockStart, end, prev);
}

// Fills tmpStrArr from the front and returns how many entries are valid; entries beyond that may
// still hold blocks of an earlier call. The text must not be a view into tmpStrArr or the builder,
// since both are overwritten during the scan.
int32_t ArabicTextTool::GenerateBlockList(std::u16string_view text, bool link, bool convert)
{
    // Blocks are cut from the text itself, or from a copy in which the linked punctuation is mirrored.
    const bool mirror = link && convert;
    auto& mirrored = GenerateBlockListBuilder;
    if (mirror) mirrored.assign(text);
    // The view is taken before the scan mirrors anything. It stays valid because units are
    // replaced in place and the string is never resized.
    const std::u16string_view source = mirror ? std::u16string_view(mirrored) : text;
    size_t count = 0;
    auto emit = [&](size_t from, size_t to, bool) {
        if (count == kMaxBlocks) throw std::out_of_range(kTooManyBlocks);
        tmpStrArr[count++].assign(source.substr(from, to - from));
    };
    if (link)
        ScanBlocks<true>(text, mirror ? &mirrored : nullptr, emit);
    else
        ScanBlocks<false>(text, nullptr, emit);
    return int32_t(count);
}

// Returns an empty string when there is no Arabic in the text, so an empty result means nothing to
// convert rather than a converted text.
std::u16string ArabicTextTool::Convert(std::u16string_view text)
{
    tmpBuilder.clear();
    if (text.empty() || !HasArabicChar(text)) return {};
    // Each block is shaped or copied straight into the builder as the scan finds it. An Arabic block
    // holds only Arabic units and spaces, never a line feed, so its Fix(block, false, false, false)
    // is the line work with both options off; the options are stored once the blocks are all done,
    // as those Fix calls would have left them.
    tmpBuilder.reserve(text.size());
    size_t count = 0;
    bool shaped = false;
    ScanBlocks<false>(text, nullptr, [&](size_t from, size_t to, bool arabic) {
        if (count++ == kMaxBlocks) throw std::out_of_range(kTooManyBlocks);
        const std::u16string_view block = text.substr(from, to - from);
        if (arabic) {
            ArabicFixerTool::AppendLine(block, false, false, false, tmpBuilder);
            shaped = true;
        } else {
            tmpBuilder.append(block);
        }
    });
    // Arabic in the text does not guarantee a shaped block: a NUL ahead of the first Arabic letter
    // ends the scan early, and then the settings stay untouched.
    if (shaped) {
        ArabicFixerTool::showTashkeel = false;
        ArabicFixerTool::useHinduNumbers = false;
    }
    return tmpBuilder;
}

std::string ArabicTextTool::Convert(const std::optional<std::string>& text)
{
    // An absent text gives an empty string, as does one without Arabic.
    if (!text) return {};
    return Utf8(Convert(std::u16string_view(TextEncoding::ToUtf16(*text))));
}

// Splits the text into listed tags and the stretches between them, in order and without loss:
// joining the sections gives the text back. A letter, a start tag, a letter and an end tag become
// four sections.
std::vector<std::u16string> ArabicTextTool::GenerateSectionList(std::u16string_view text)
{
    const auto& list = TagList();
    std::vector<std::u16string> sections;
    size_t from = 0, search = 0;
    while (search < text.size()) {
        const size_t lt = text.find(u'<', search);
        if (lt == std::u16string_view::npos) break;
        const size_t gt = text.find(u'>', lt);
        const bool isTag = gt != std::u16string_view::npos &&
            std::any_of(list.begin(), list.end(),
                [&](const TagSt& tag) { return StartsWith(text, lt, tag.start) || StartsWith(text, lt, tag.end); });
        // An unlisted or unclosed bracket stays in the surrounding text. The search moves on by
        // one unit while from stays put, so the stretch is not cut there.
        if (!isTag) {
            search = lt + 1;
            continue;
        }
        if (lt > from) sections.emplace_back(text.substr(from, lt - from));
        sections.emplace_back(text.substr(lt, gt - lt + 1));
        from = search = gt + 1;
    }
    if (from < text.size()) sections.emplace_back(text.substr(from));
    return sections;
}

std::vector<std::u16string> ArabicTextTool::GenerateNodeList(std::u16string_view text)
{
    std::vector<std::u16string> nodes;
    for (const auto& section : GenerateSectionList(text)) {
        // Punctuation is linked but not mirrored here. ReverseSection mirrors later, and doing it
        // twice would turn the brackets back.
        const int32_t count = GenerateBlockList(section, true, false);
        // The blocks are copied out at once, because the next section reuses the same array.
        nodes.insert(nodes.end(), tmpStrArr.begin(), tmpStrArr.begin() + count);
    }
    return nodes;
}

bool ArabicTextTool::IsStartTag(std::u16string_view node)
{
    const auto& list = TagList();
    // The first closing bracket must be the last unit, so a tag followed by more text does not
    // qualify.
    return !node.empty() && node.find(u'>') == node.size() - 1 &&
        std::any_of(list.begin(), list.end(), [&](const TagSt& tag) { return node.starts_with(tag.start); });
}

bool ArabicTextTool::IsEndTag(std::u16string_view node)
{
    const auto& list = TagList();
    return std::any_of(list.begin(), list.end(), [&](const TagSt& tag) { return node == tag.end; });
}

// Groups nodes into sentences: an Arabic node takes the start tags directly before it and the end
// tags directly after it, and the nodes between two such groups are joined into one sentence. With
// S and E as a tag pair and A as Arabic, the nodes x, S, A, E, y give x, SAE and y.
std::vector<std::u16string> ArabicTextTool::GenerateSentenceListByNodeList(const std::vector<std::u16string>& nodes)
{
    auto& builder = GenerateSentenceListByNodeListBuilder;
    std::vector<std::u16string> sentences;
    auto join = [&](size_t first, size_t last) {
        std::u16string joined;
        for (size_t n = first; n <= last; ++n)
            joined += nodes[n];
        return joined;
    };
    const auto count = int64_t(nodes.size());
    int64_t last = -1;
    for (int64_t i = 0; i < count;) {
        if (!HasArabicChar(nodes[size_t(i)])) {
            ++i;
            continue;
        }
        int64_t j = i - 1;
        // Stopping at last keeps nodes already used by the previous sentence from being taken
        // twice.
        while (j >= 0 && j > last && IsStartTag(nodes[size_t(j)]))
            --j;
        int64_t k = i;
        while (k + 1 < count && IsEndTag(nodes[size_t(k + 1)]))
            ++k;
        builder = join(size_t(j + 1), size_t(k));
        // The nodes skipped since the previous sentence go in first, which keeps the sentences in
        // text order.
        if (j > last) sentences.push_back(join(size_t(last + 1), size_t(j)));
        sentences.push_back(builder);
        builder.clear();
        last = k;
        i = k + 1;
    }
    // Picks up what follows the last Arabic group. Without Arabic last is still -1, so the whole
    // line becomes one sentence; an empty node list gives none.
    if (last < count - 1) sentences.push_back(join(size_t(last + 1), size_t(count - 1)));
    return sentences;
}

// Makes each entry balanced on its own by reopening tags carried over from earlier entries and
// closing those still open at its end. With S and E as a tag pair, the entries "Sx" and "yE"
// become "SxE" and "SyE".
void ArabicTextTool::PreDealTag(std::vector<std::u16string>& list)
{
    std::vector<TagSt> open;
    for (size_t k = 0; k < list.size(); ++k) {
        const std::u16string& entry = list[k];
        auto& b = PreDealTagBuilder;
        b = entry;
        TagSt tag;
        TagType type = TagType::TAG_TYPE_UNKNOW;
        for (int32_t at = 0; size_t(at) < entry.size() && FindNextTag(entry, at, tag, type); at = tag.pos + tag.len) {
            if (type == TagType::TAG_TYPE_START) {
                tag.line = int32_t(k);
                open.push_back(tag);
            } else if (open.empty()) {
                Warn(kEndWithoutStart);
            } else if (open.back().end == tag.end) {
                // The tag was opened in an earlier entry, so its start is repeated in front. Inner
                // tags close first, and each outer start is then inserted before them, which keeps
                // the nesting right.
                if (size_t(open.back().line) < k) b.insert(0, open.back().start);
                open.pop_back();
            } else {
                Warn(kStartNotMatchingEnd + Utf8(open.back().end));
            }
        }
        std::u16string prefix, suffix;
        for (const auto& still : open)
            if (size_t(still.line) < k) prefix += still.start;
        // Suffixes run from the innermost open tag outwards, the reverse of the prefixes.
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            suffix += it->end;
        list[k] = prefix + b + suffix;
    }
    if (!open.empty()) Warn(kTagsUnmatched + std::to_string(open.size()));
}

// Exchanges the texts of paired tags because Reverse then prepends the sections. S, A, E becomes
// E, A, S, and prepending these one by one gives SAE again, with the start tag in front.
void ArabicTextTool::SwapTag(std::vector<std::u16string>& sections)
{
    std::vector<TagSt> open;
    for (size_t k = 0; k < sections.size(); ++k) {
        TagSt tag;
        TagType type = TagType::TAG_TYPE_UNKNOW;
        // Only the first tag of a section is looked at, which is enough for GenerateSectionList
        // output, where a tag is a section of its own.
        if (!FindNextTag(sections[k], 0, tag, type)) continue;
        if (tag.pos > 0) {
            Warn(kSwapTagInBlock);
        } else if (type == TagType::TAG_TYPE_START) {
            tag.line = int32_t(k);
            open.push_back(tag);
        } else if (open.empty()) {
            Warn(kSwapEndWithoutStart + std::to_string(open.size()));
        } else if (open.back().end == tag.end) {
            std::swap(sections[size_t(open.back().line)], sections[k]);
            open.pop_back();
        } else {
            Warn(kSwapStartNotMatchingEnd + Utf8(open.back().start) + "|" + Utf8(tag.start));
        }
    }
    if (!open.empty()) Warn(kSwapTagsUnmatched + std::to_string(open.size()));
}

// With A and B as Arabic letters and 1 and 2 as Arabic-Indic digits, "AB12" is first turned to
// "21BA" and then to "12BA".
void ArabicTextTool::ReverseBlock(std::u16string& block)
{
    std::reverse(block.begin(), block.end());
    // Arabic-Indic digits are read left to right: turn each run back.
    for (auto it = block.begin(); it != block.end();) {
        if (!IsArabicDigit(*it)) {
            ++it;
            continue;
        }
        const auto runEnd = std::find_if_not(it, block.end(), IsArabicDigit);
        std::reverse(it, runEnd);
        it = runEnd;
    }
}

std::u16string ArabicTextTool::ReverseSection(std::u16string_view section, bool rtl)
{
    auto& builder = ReverseSectionBuilder;
    builder.clear();
    // Mirroring is on here: once the block is reversed, an opening bracket stands at the other end
    // and has to face the other way.
    const int32_t count = GenerateBlockList(section, true, true);
    for (int32_t i = 0; i < count; ++i) {
        auto& block = tmpStrArr[size_t(i)];
        if (HasArabicChar(block)) ReverseBlock(block);
        // Prepending puts the first logical block rightmost, while the units inside a non-Arabic
        // block keep their order.
        if (rtl)
            builder.insert(0, block);
        else
            builder += block;
    }
    return builder;
}

// Moves a number between Arabic text and a final full stop behind that stop: with A and B as
// Arabic letters, "AB 12." becomes "AB .12". Lines of another shape are returned unchanged.
std::u16string ArabicTextTool::DealSpacialLine(std::u16string_view text)
{
    const std::u16string_view t = TrimEnd(text);
    if (t.size() < 2 || t.back() != u'.') return std::u16string(text);
    std::u16string number;
    bool pastSpace = false;
    size_t i = t.size() - 1;
    while (i > 0) {
        const char16_t c = t[i - 1];
        if (c == u' ')
            pastSpace = true;
        else if (c >= u'0' && c <= u'9') {
            // Only digits directly before the stop form the number. Digits further left, beyond a
            // space, are stepped over to reach the Arabic letter but stay where they are.
            if (!pastSpace) number.insert(number.begin(), c);
        } else
            break;
        --i;
    }
    if (i == 0 || !IsArabicChar(t[i - 1]) || number.empty()) return std::u16string(text);
    // Only white space and the stop follow the number, so the last match is the right one and the
    // stop sits at p + number.size().
    const size_t p = text.rfind(number);
    const size_t w = text.size() - t.size();
    std::u16string out(text.substr(0, p));
    // The trimmed white space now goes before the stop, so the line ends with the number.
    if (w > 0) out += text.substr(p + number.size() + 1, w);
    out += u'.';
    out += number;
    return out;
}

std::u16string ArabicTextTool::Reverse(std::u16string_view text, std::span<const int32_t> lineinfo, bool rtl)
{
    const size_t capacity = size_t(std::clamp<int64_t>(INIT_STRING_LENGTH, 0, int64_t(text.size()) + 16));
    std::u16string result, lineBuilder, sentenceBuilder;
    result.reserve(capacity);
    lineBuilder.reserve(capacity);
    sentenceBuilder.reserve(capacity);
    if (text.empty() || lineinfo.empty()) return {};

    std::vector<std::u16string> lines;
    size_t start = 0;
    // Lengths count UTF-16 units and include the line feed. A negative one adds no line, one that
    // is too long takes the rest of the text, and text beyond their sum is left out.
    for (const int32_t length : lineinfo) {
        if (length < 0) {
            Warn(kLengthIsNegative + std::to_string(length));
            continue;
        }
        size_t l = size_t(length);
        const size_t left = text.size() - start;
        if (l > left) {
            Warn(kLengthIsBig + std::to_string(length) + " text.Length:" + std::to_string(left) +
                " text total: " + std::to_string(text.size()));
            l = left;
        }
        std::u16string_view piece = text.substr(start, l);
        // The line feed that ends a line is dropped even on a blank line: the join adds it back once.
        if (piece.ends_with(u'\n')) piece.remove_suffix(1);
        lines.emplace_back(piece);
        start += l;
    }
    try {
        PreDealTag(lines);
    } catch (const std::exception&) {
        Warn(kPreDealTagFailed);
    }

    for (size_t k = 0; k < lines.size(); ++k) {
        lineBuilder.clear();
        // These steps stand outside the try blocks, so the out_of_range for too many blocks goes
        // on to the caller.
        auto sentences = GenerateSentenceListByNodeList(GenerateNodeList(lines[k]));
        try {
            // A tag can also span sentences of one line. Balancing them separately keeps each pair
            // intact when rtl puts the sentences in reverse order.
            PreDealTag(sentences);
        } catch (const std::exception&) {
            Warn(kPreDealTagSentencesFailed);
        }
        bool prev = false;
        for (const auto& s : sentences) {
            const bool arabic = HasArabicChar(s);
            std::u16string piece;
            if (arabic) {
                auto sections = GenerateSectionList(s);
                if (rtl) {
                    try {
                        SwapTag(sections);
                    } catch (const std::exception&) {
                        Warn(kSwapTagSentencesFailed);
                    }
                }
                for (const auto& section : sections) {
                    if (rtl)
                        piece.insert(0, ReverseSection(section, rtl));
                    else
                        piece += ReverseSection(section, rtl);
                }
            } else if (rtl && prev) {
                // lead and trail are exactly the white space that the trim took off.
                size_t first = 0, end = s.size();
                while (first < end && IsWhiteSpace(s[first]))
                    ++first;
                while (end > first && IsWhiteSpace(s[end - 1]))
                    --end;
                std::u16string u = s.substr(first, end - first);
                if (u.ends_with(u'.') || u.ends_with(u'!')) {
                    const char16_t mark = u.back();
                    u.pop_back();
                    u.insert(u.begin(), mark);
                }
                sentenceBuilder.assign(s, end);
                sentenceBuilder += u;
                sentenceBuilder.append(s, 0, first);
                piece = sentenceBuilder;
            } else {
                piece = s;
            }
            // Prepending places the first sentence of the line at its right end.
            if (rtl)
                lineBuilder.insert(0, piece);
            else
                lineBuilder += piece;
            prev = arabic;
        }
        std::u16string line = DealSpacialLine(lineBuilder);
        // The feed goes between lines only, so the last line ends without one.
        if (lineinfo.size() > 1 && k + 1 < lines.size()) line += u'\n';
        result += line;
    }
    return result;
}

std::string ArabicTextTool::Reverse(std::string_view text, std::span<const int32_t> lineinfo, bool rtl)
{
    // The text is UTF-8 here, yet lineinfo still counts UTF-16 units, as it is applied after
    // decoding.
    return Utf8(Reverse(std::u16string_view(TextEncoding::ToUtf16(text)), lineinfo, rtl));
}

std::string ArabicTextTool::ReverseOnly(std::string_view orgStr)
{
    const std::u16string text = TextEncoding::ToUtf16(orgStr);
    std::vector<int32_t> lengths;
    size_t start = 0;
    for (size_t at; (at = text.find(u'\n', start)) != std::u16string::npos; start = at + 1)
        lengths.push_back(int32_t(at - start + 1));
    // The last length is added even when it is 0. For "a\n" the lengths are 2 and 0, and the empty
    // last line makes the join keep the final feed.
    lengths.push_back(int32_t(text.size() - start));
    return Utf8(Reverse(std::u16string_view(text), lengths, true));
}

// Takes the lengths as a list separated by bars: "5||3" gives 5, 0 and 3.
std::string ArabicTextTool::ReverseOnly(std::string_view orgStr, std::string_view lineInfo)
{
    std::vector<int32_t> lengths;
    for (size_t start = 0;;) {
        const size_t bar = lineInfo.find('|', start);
        const std::string_view piece = lineInfo.substr(start, bar == std::string_view::npos ? bar : bar - start);
        int32_t length = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), length);
        // A piece must be a number from start to end. Blank, malformed or overflowing pieces count
        // as 0 and yield an empty line, so the later lengths keep their line positions.
        lengths.push_back(error == std::errc() && end == piece.data() + piece.size() ? length : 0);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return Reverse(orgStr, lengths, true);
}

// Reverses every UTF-16 unit with no regard to blocks, tags or digits, so unlike in ReverseBlock a
// run of digits is turned around too.
std::string ArabicTextTool::ReverseString(std::string_view input)
{
    std::u16string units = TextEncoding::ToUtf16(input);
    std::reverse(units.begin(), units.end());
    return Utf8(units);
}

} // namespace ArabicTool
