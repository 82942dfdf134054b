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

// The same tests split by the unit they look at, one bit per clause, so that the shaping loop reads
// one table entry per neighbour instead of evaluating the clauses unit by unit.
enum ShapeBit : uint16_t {
    kIgnored = 1 << 0,
    kLetterNotMiddle = 1 << 1,
    kLetterNotFinishing = 1 << 2,
    kLetterNotLeading = 1 << 3,
    kPrevBreaksMiddle = 1 << 4,
    kPrevBreaksFinishing = 1 << 5,
    kPrevBreaksLeading = 1 << 6,
    kNextBreaksMiddle = 1 << 7,
    kNextBreaksLeading = 1 << 8,
};

std::array<uint16_t, 0x10000> ShapeTable()
{
    std::array<uint16_t, 0x10000> bits {};
    for (uint32_t u = 0; u < bits.size(); ++u) {
        const auto c = char16_t(u);
        const bool nonJoining = IsNonJoining(c), punctuation = IsPunctuation(c), number = IsNumber(c),
                   symbol = IsSymbol(c), cased = IsCased(c);
        uint16_t b = 0;
        if (TestIgnoredCharacter(c)) b |= kIgnored;
        if (nonJoining) b |= kLetterNotMiddle;
        if (c == u' ' || c == kIsolatedHamza) b |= kLetterNotFinishing;
        if (nonJoining || c == u' ') b |= kLetterNotLeading;
        if (nonJoining || punctuation || OneOf(c, u" <>*")) b |= kPrevBreaksMiddle;
        if (nonJoining || punctuation || OneOf(c, u" <>")) b |= kPrevBreaksFinishing;
        if (nonJoining || punctuation || OneOf(c, u" *A<>")) b |= kPrevBreaksLeading;
        if (OneOf(c, u"\r ") || c == kIsolatedHamza || number || symbol || punctuation) b |= kNextBreaksMiddle;
        if (c == u' ' || c == kIsolatedHamza || punctuation || number || symbol || cased) b |= kNextBreaksLeading;
        bits[u] = b;
    }
    return bits;
}
const std::array<uint16_t, 0x10000> kShape = ShapeTable();

char16_t LamAlefLigature(char16_t alef)
{
    for (const auto& pair : kLamAlefs)
        if (alef == pair.alef) return pair.ligature;
    return 0;
}

// Steps 1 and 2 of the line work on base (marks already out), one unit of final per unit of base
// written to dst. Each origin unit is converted once and kept in a sliding window: a lam-alef only
// changes origin at the lam, and the alef after it is skipped, so the neighbours seen by a later unit
// are always plain conversions. In logical order the brackets are mirrored and the holes left out
// right here (see FixLine); otherwise the holes are kept for the assembly. Returns the end of the
// written units.
template <bool kLogical>
char16_t* ShapeUnits(std::u16string_view base, bool useHinduNumbers, char16_t* dst)
{
    const auto& table = ArabicTable::ArabicMapper();
    const size_t n = base.size();
    auto origin = [&](size_t i) { return char16_t(table.Convert(base[i])); };
    auto put = [&](char16_t c) {
        if (useHinduNumbers && c >= u'0' && c <= u'9') c = char16_t(0x0660 + (c - u'0'));
        *dst++ = kLogical ? Mirror(c) : c;
    };
    char16_t prev = 0, cur = n ? origin(0) : 0;
    for (size_t i = 0; i < n; ++i) {
        const bool hasNext = i + 1 < n;
        const char16_t next = hasNext ? origin(i + 1) : 0;
        char16_t letter = cur;
        const char16_t ligature = cur == kIsolatedLam && hasNext ? LamAlefLigature(next) : 0;
        if (ligature) letter = ligature;
        char16_t value = base[i];
        const uint16_t self = kShape[letter];
        // Only letters the table converted are shaped: a byte-order mark or a text already in
        // presentation forms stays as it is.
        if (letter != base[i] && !(self & kIgnored)) {
            const uint16_t before = i > 0 ? kShape[prev] : 0, after = hasNext ? kShape[next] : 0;
            if (i > 0 && hasNext && !(self & kLetterNotMiddle) && !(before & kPrevBreaksMiddle) &&
                !(after & kNextBreaksMiddle))
                value = char16_t(letter + 3);
            else if (i > 0 && !(before & kPrevBreaksFinishing) && !(self & kLetterNotFinishing))
                value = char16_t(letter + 1);
            else if ((i == 0 || (before & kPrevBreaksLeading)) && !(self & kLetterNotLeading) && hasNext &&
                !(after & kNextBreaksLeading))
                value = char16_t(letter + 2);
            else if (ligature)
                value = char16_t(letter + 2); // the ligature stands alone rather than losing its alef
        }
        put(value);
        if (ligature) {
            // The alef's cell becomes a hole; it is no digit, so the digit option leaves it alone.
            if (!kLogical) *dst++ = kHole;
            ++i;
            prev = next;
            cur = i + 1 < n ? origin(i + 1) : 0;
        } else {
            prev = cur;
            cur = next;
        }
    }
    return dst;
}

// Without an early exit, so that the test of a whole block is vectorised.
bool HasMark(std::u16string_view str)
{
    bool any = false;
    for (const char16_t c : str)
        any |= IsMark(c);
    return any;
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
    std::u16string out;
    AppendLine(str, showTashkeel, useHinduNumbers, rtl, out);
    return out;
}

void ArabicFixerTool::AppendLine(
    std::u16string_view str, bool withTashkeel, bool hinduNumbers, bool rtl, std::u16string& out)
{
    // Scratch reused by every line (main thread only), so shaping a text does not allocate per block.
    static std::vector<TashkeelLocation> marks;
    static std::u16string base, final, pending;
    std::u16string_view letters = str;
    if (withTashkeel || HasMark(str)) {
        base = RemoveTashkeel(str, marks);
        letters = base;
    } else {
        marks.clear();
    }

    if (!rtl && !withTashkeel) {
        // In logical order the assembly below comes down to this: every unit lands in reverse order,
        // direct or through a pending run flushed before the next direct append, and the whole is
        // turned back; the brackets it swaps are the only units it changes, and holes drop out.
        const size_t at = out.size();
        out.resize(at + letters.size());
        char16_t* end = ShapeUnits<true>(letters, hinduNumbers, out.data() + at);
        out.resize(size_t(end - out.data()));
        return;
    }
    final.resize(letters.size());
    ShapeUnits<false>(letters, hinduNumbers, final.data());
    if (withTashkeel) final = ReturnTashkeel(final, marks);

    if (!rtl) {
        out.reserve(out.size() + final.size());
        for (const char16_t c : final)
            if (c != kHole) out.push_back(Mirror(c));
        return;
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
}

} // namespace ArabicTool
