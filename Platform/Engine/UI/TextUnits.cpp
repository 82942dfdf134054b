/*
 * Both conversions allocate for the worst case, convert in one pass and trim to the length ICU
 * reports; a failed conversion gives an empty string.
 */
#include "Engine/UI/TextUnits.h"

#include <unicode/ustring.h>

namespace Engine::UI {

std::u16string Utf16Of(std::string_view text)
{
    // UTF-8 never gives more units than bytes: a two-byte character is one unit, a four-byte one
    // two.
    std::u16string units(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(units.data()), static_cast<int32_t>(units.size()), &length,
        text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    units.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return units;
}

std::string Utf8Of(std::u16string_view units)
{
    // At most three bytes per unit: a pair of four bytes is two units.
    std::string text(units.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // An unpaired surrogate becomes U+FFFD, three bytes long, so replacements fit the buffer too.
    u_strToUTF8WithSub(text.data(), static_cast<int32_t>(text.size()), &length,
        reinterpret_cast<const UChar*>(units.data()), static_cast<int32_t>(units.size()), 0xFFFD, nullptr, &status);
    text.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return text;
}

} // namespace Engine::UI
