#include "Scr/ArabicTool/ArabicFixerTool.h"

#include "Scr/ArabicTool/ArabicTable.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace ArabicTool {
namespace {

constexpr char16_t kHole = 0xFFFF;
constexpr char16_t kIsolatedHamza = 0xFE80;
constexpr char16_t kIsolatedLam = 0xFEDD;

// Removed before shaping: U+064B..U+0653 and U+FC60..U+FC62; only the first run is recorded for
// putting back.
constexpr char16_t kFirstRecordedMark = 0x064B;
constexpr char16_t kLastRecordedMark = 0x0653;

// Isolated forms of the letters that never join the letter after them. Teh marbuta belongs here: it
// has no initial or medial form.
constexpr std::u16string_view kNonJoining =
    u"\uFE80\uFE81\uFE83\uFE85\uFE87\uFE8D\uFEA9\uFEAB\uFEAD\uFEAF\uFB8A\uFEED\uFE93";

// Lam followed by one of these alefs: the ligature's isolated form minus two.
struct LamAlef {
    char16_t alef;
    char16_t ligature;
};
constexpr LamAlef kLamAlefs[] = {{0xFE81, 0xFEF3}, {0xFE83, 0xFEF5}, {0xFE87, 0xFEF7}, {0xFE8D, 0xFEF9}};

// Isolated forms outside U+FE70..U+FEFF that the shaping steps from.
constexpr std::u16string_view kExtendedForms = u"\uFB56\uFB7A\uFB8A\uFB8E\uFB92\uFBFC";

// Membership of a short literal set, unrolled (the terminating NUL is not a member).
template <size_t N>
bool OneOf(char16_t c, const char16_t (&set)[N])
{
    for (size_t k = 0; k + 1 < N; ++k)
        if (c == set[k]) return true;
    return false;
}

// Per UTF-16 unit, looked up once since the line work asks several times per unit: the general
// category in the low bits, and whether the unit is a non-joining isolated form or a presentation
// form the shaping steps from.
constexpr uint8_t kCategoryBits = 0x1F, kNonJoiningBit = 0x20, kPresentationBit = 0x40;

std::array<uint8_t, 0x10000> UnitTable()
{
    std::array<uint8_t, 0x10000> units {};
    for (uint32_t c = 0; c < units.size(); ++c) {
        units[c] = uint8_t(u_charType(UChar32(c)));
        if ((c >= 0xFE70 && c <= 0xFEFF) || kExtendedForms.find(char16_t(c)) != std::u16string_view::npos)
            units[c] |= kPresentationBit;
        if (kNonJoining.find(char16_t(c)) != std::u16string_view::npos) units[c] |= kNonJoiningBit;
    }
    return units;
}
const std::array<uint8_t, 0x10000> kUnits = UnitTable();

uint32_t Category(char16_t c)
{
    return U_MASK(kUnits[c] & kCategoryBits);
}
bool IsPunctuation(char16_t c)
{
    return Category(c) & U_GC_P_MASK;
}
bool IsNumber(char16_t c)
{
    return Category(c) & U_GC_N_MASK;
}
bool IsSymbol(char16_t c)
{
    return Category(c) & U_GC_S_MASK;
}
bool IsCased(char16_t c)
{
    return Category(c) & (U_GC_LL_MASK | U_GC_LU_MASK);
}
bool IsNonJoining(char16_t c)
{
    return kUnits[c] & kNonJoiningBit;
}
bool IsMark(char16_t c)
{
    return (c >= 0x064B && c <= 0x0653) || (c >= 0xFC60 && c <= 0xFC62);
}

char16_t Mirror(char16_t c)
{
    switch (c) {
    case u'(':
        return u')';
    case u')':
        return u'(';
    case u'<':
        return u'>';
    case u'>':
        return u'<';
    case u'[':
        return u']';
    case u']':
        return u'[';
    default:
        return c;
    }
}

} // namespace

std::u16string ArabicFixerTool::RemoveTashkeel(std::u16string_view str, std::vector<TashkeelLocation>& tashkeelLocation)
{
    tashkeelLocation.clear();
    std::u16string letters;
    letters.reserve(str.size());
    for (size_t i = 0; i < str.size(); ++i) {
        const char16_t c = str[i];
        if (c >= kFirstRecordedMark && c <= kLastRecordedMark) tashkeelLocation.push_back({c, int32_t(i)});
        if (!IsMark(c)) letters.push_back(c);
    }
    return letters;
}

std::u16string ArabicFixerTool::ReturnTashkeel(
    std::u16string_view letters, const std::vector<TashkeelLocation>& tashkeelLocation)
{
    std::u16string out;
    out.reserve(letters.size() + tashkeelLocation.size());
    // Marks stand at ascending positions, so one pass in list order puts back every mark due here. A
    // mark before the first letter is put back there too.
    auto putDue = [&] {
        for (const auto& mark : tashkeelLocation)
            if (size_t(mark.position) == out.size()) out.push_back(mark.tashkeel);
    };
    putDue();
    for (const char16_t letter : letters) {
        out.push_back(letter);
        putDue();
    }
    return out;
}

// The classification, inlined into the line work.
namespace {

[[gnu::always_inline]] inline bool TestIgnoredCharacter(char16_t ch)
{
    if (IsPunctuation(ch) || IsNumber(ch) || IsCased(ch) || IsSymbol(ch)) return true;
    return !(kUnits[ch] & kPresentationBit);
}

[[gnu::always_inline]] inline bool TestMiddleLetter(std::u16string_view letters, int32_t index)
{
    if (index <= 0 || size_t(index) + 1 >= letters.size()) return false;
    const char16_t letter = letters[size_t(index)], prev = letters[size_t(index) - 1],
                   next = letters[size_t(index) + 1];
    return !IsNonJoining(letter) && !IsNonJoining(prev) && !IsPunctuation(prev) && !OneOf(prev, u" <>*") &&
        !OneOf(next, u"\r ") && next != kIsolatedHamza && !IsNumber(next) && !IsSymbol(next) && !IsPunctuation(next);
}

[[gnu::always_inline]] inline bool TestFinishingLetter(std::u16string_view letters, int32_t index)
{
    if (index <= 0 || size_t(index) >= letters.size()) return false;
    const char16_t letter = letters[size_t(index)], prev = letters[size_t(index) - 1];
    return !IsNonJoining(prev) && !IsPunctuation(prev) && !OneOf(prev, u" <>") && letter != u' ' &&
        letter != kIsolatedHamza;
}

[[gnu::always_inline]] inline bool TestLeadingLetter(std::u16string_view letters, int32_t index)
{
    if (index < 0 || size_t(index) + 1 >= letters.size()) return false;
    const char16_t letter = letters[size_t(index)], next = letters[size_t(index) + 1];
    const bool prevJoins = index > 0 && [&] {
        const char16_t prev = letters[size_t(index) - 1];
        return !IsNonJoining(prev) && !IsPunctuation(prev) && !OneOf(prev, u" *A<>");
    }();
    return !prevJoins && !IsNonJoining(letter) && letter != u' ' && next != u' ' && next != kIsolatedHamza &&
        !IsPunctuation(next) && !IsNumber(next) && !IsSymbol(next) && !IsCased(next);
}

} // namespace

bool ArabicFixerTool::IsIgnoredCharacter(char16_t ch)
{
    return TestIgnoredCharacter(ch);
}
bool ArabicFixerTool::IsMiddleLetter(std::u16string_view letters, int32_t index)
{
    return TestMiddleLetter(letters, index);
}
bool ArabicFixerTool::IsFinishingLetter(std::u16string_view letters, int32_t index)
{
    return TestFinishingLetter(letters, index);
}
bool ArabicFixerTool::IsLeadingLetter(std::u16string_view letters, int32_t index)
{
    return TestLeadingLetter(letters, index);
}

std::u16string ArabicFixerTool::FixLine(std::u16string_view str, bool rtl)
{
    // Scratch reused by every line (main thread only), so shaping a text does not allocate per block.
    static std::vector<TashkeelLocation> marks;
    static std::u16string base, origin, final, pending;
    base = RemoveTashkeel(str, marks);
    const auto& table = ArabicTable::ArabicMapper();
    origin.assign(base.size(), 0);
    final = base;
    for (size_t i = 0; i < base.size(); ++i)
        origin[i] = char16_t(table.Convert(base[i]));

    const size_t n = base.size();
    for (size_t i = 0; i < n; ++i) {
        bool skipAlef = false;
        if (origin[i] == kIsolatedLam && i + 1 < n) {
            for (const auto& pair : kLamAlefs) {
                if (origin[i + 1] == pair.alef) {
                    origin[i] = pair.ligature;
                    final[i + 1] = kHole;
                    skipAlef = true;
                    break;
                }
            }
        }
        // Only letters the table converted are shaped: a byte-order mark or a text already in
        // presentation forms stays as it is.
        if (origin[i] != base[i] && !TestIgnoredCharacter(origin[i])) {
            const auto at = int32_t(i);
            if (TestMiddleLetter(origin, at))
                final[i] = char16_t(origin[i] + 3);
            else if (TestFinishingLetter(origin, at))
                final[i] = char16_t(origin[i] + 1);
            else if (TestLeadingLetter(origin, at))
                final[i] = char16_t(origin[i] + 2);
            else if (skipAlef)
                final[i] = char16_t(origin[i] + 2); // the ligature stands alone rather than losing its alef
        }
        if (skipAlef) ++i;
        if (useHinduNumbers && i < n && origin[i] >= u'0' && origin[i] <= u'9')
            final[i] = char16_t(0x0660 + (origin[i] - u'0'));
    }
    if (showTashkeel) final = ReturnTashkeel(final, marks);

    std::u16string out;
    out.reserve(final.size());
    if (!rtl) {
        // In logical order the assembly below comes down to this: every unit lands in reverse order,
        // direct or through a pending run flushed before the next direct append, and the whole is
        // turned back; the brackets it swaps are the only units it changes, and holes drop out.
        for (const char16_t c : final)
            if (c != kHole) out.push_back(Mirror(c));
        return out;
    }
    pending.clear();
    auto flush = [&] {
        if (pending.empty()) return;
        out.append(pending.rbegin(), pending.rend());
        pending.clear();
    };
    // Direct appends flush the pending run first, which is what keeps the logical order above exact.
    auto appendDirect = [&](char16_t c) {
        flush();
        out.push_back(c);
    };
    const size_t last = final.empty() ? 0 : final.size() - 1;
    for (size_t i = final.size(); i-- > 0;) {
        const char16_t c = final[i];
        const uint32_t category = Category(c);
        const bool inner = i > 0 && i < last;
        if ((category & U_GC_P_MASK) && inner && (IsPunctuation(final[i - 1]) || IsPunctuation(final[i + 1]))) {
            appendDirect(Mirror(c));
        } else if (c == u' ' && inner && (IsCased(final[i - 1]) || IsNumber(final[i - 1])) &&
            (IsCased(final[i + 1]) || IsNumber(final[i + 1]))) {
            pending.push_back(c);
        } else if (category & (U_GC_N_MASK | U_GC_LL_MASK | U_GC_LU_MASK | U_GC_S_MASK | U_GC_P_MASK)) {
            if (c == u'[' || c == u']')
                appendDirect(Mirror(c));
            else
                pending.push_back(Mirror(c));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            pending.push_back(c);
        } else {
            flush();
            if (c != kHole) out.push_back(c);
        }
    }
    flush();
    return out;
}

} // namespace ArabicTool
