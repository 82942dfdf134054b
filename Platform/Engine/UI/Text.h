#pragma once
// A UI text label.

#include "Engine/UI/Graphic.h"

#include <string>

namespace Engine::UI {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

} // namespace Engine::UI
