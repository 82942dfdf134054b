#pragma once
// A text entry control.

#include "Engine/Delegate.h"
#include "Engine/MonoBehaviour.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine::UI {

class InputField : public MonoBehaviour {
public:
    // Decides the character that typing `addedChar` at `charIndex` of `text` enters (0 enters none).
    using OnValidateInput = Delegate<"Engine.UI.InputField.OnValidateInput",
        char16_t(std::optional<std::string> text, int32_t charIndex, char16_t addedChar)>;
};

} // namespace Engine::UI
