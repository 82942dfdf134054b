#pragma once
// A text entry control. Typed units pass one by one through the per-character validator, which
// decides the unit entered (0 enters none); the value-changed event fires when the text really
// changes, the end-edit event when editing ends.

#include "Engine/Delegate.h"
#include "Engine/MonoBehaviour.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

class InputField : public MonoBehaviour {
public:
    // Decides the character that typing `addedChar` at `charIndex` of `text` enters (0 enters none).
    using OnValidateInput = Delegate<"Engine.UI.InputField.OnValidateInput",
        char16_t(std::optional<std::string> text, int32_t charIndex, char16_t addedChar)>;

    // An event with the field's text; listeners run in the order added.
    class TextEvent {
    public:
        using Listener = std::function<void(const std::string&)>;
        void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
        size_t listenerCount() const { return listeners_.size(); }
        // The text is copied: a listener that sets the field's text leaves the others' as reported.
        void Invoke(std::string text) const
        {
            // A listener may add another: it runs from the next invocation.
            const auto now = listeners_;
            for (const auto& listener : now)
                listener(text);
        }

    private:
        std::vector<Listener> listeners_;
    };
    using SubmitEvent = TextEvent;
    using OnChangeEvent = TextEvent;

    std::function<char16_t(const std::string& text, int32_t charIndex, char16_t addedChar)> onValidateInput;
    SubmitEvent onEndEdit;
    OnChangeEvent onValueChanged;

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    // Types `units` at the end of the text. A validator that throws has its unit dropped and the
    // error logged; the field goes on with the next unit.
    void Type(std::u16string_view units);
    void EndEdit() { onEndEdit.Invoke(text_); }

private:
    std::string text_;
};

} // namespace Engine::UI
