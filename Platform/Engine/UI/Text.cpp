/*
 * Setters only store values; the layout is brought up to date when it is read, by comparing the
 * current text and settings with a snapshot of those last laid out.
 */
#include "Engine/UI/Text.h"

#include <unicode/ustring.h>

namespace Engine::UI {

namespace {

// Line starts count UTF-16 units; ill-formed UTF-8 counts as U+FFFD.
std::u16string Utf16(const std::string& text)
{
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Measuring without a buffer leaves an overflow error for non-empty text, and ICU does nothing
    // when called with a failed status.
    status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(
        units.data(), length, &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    return units;
}

} // namespace

TextGenerator& Text::cachedTextGenerator()
{
    const auto rect = rectTransform();
    const auto settings = GetGenerationSettings(rect ? rect->rect().size() : Vector2 {});
    if (!laidOut_ || laidOut_->text != text_ || !(laidOut_->settings == settings)) {
        cachedGenerator_.Populate(Utf16(text_), settings);
        laidOut_ = LaidOut {text_, settings};
    }
    return cachedGenerator_;
}

} // namespace Engine::UI
