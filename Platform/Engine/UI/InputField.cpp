/*
 * Typing works on a UTF-16 copy of the text and stores it once through SetText, so units accepted
 * in one call reach listeners as one change.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Debug.h"
#include "Engine/UI/TextUnits.h"

#include <exception>

namespace Engine::UI {

void InputField::SetText(std::string text)
{
    // Also ends the recursion when a listener sets the same text again.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Invoke(text_);
}

void InputField::Type(std::u16string_view units)
{
    std::u16string typed = Utf16Of(text_);
    for (char16_t unit : units) {
        char16_t entered = unit;
        if (onValidateInput) {
            try {
                entered = onValidateInput(text_, static_cast<int32_t>(typed.size()), unit);
            } catch (const std::exception& e) {
                Debug::LogException(e);
                entered = 0;
            }
        }
        if (entered != 0) typed.push_back(entered);
    }
    // Converted only once complete, so a surrogate pair typed as two units becomes one character.
    SetText(Utf8Of(typed));
}

} // namespace Engine::UI
