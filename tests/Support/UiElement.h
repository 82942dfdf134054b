#pragma once
// A UI element with a raycast target graphic covering a given screen rectangle, below a parent.

#include "Engine/GameObject.h"
#include "Engine/RectTransform.h"
#include "Engine/UI/Graphic.h"

#include <memory>
#include <string>

inline std::shared_ptr<Engine::GameObject> UiElement(
    const std::string& name, const std::shared_ptr<Engine::GameObject>& parent, Engine::Rect screenRect)
{
    auto element = Engine::GameObject::CreateUI(name);
    if (parent) element->transform()->SetParent(parent->transform());
    std::dynamic_pointer_cast<Engine::RectTransform>(element->transform())
        ->SetSizeDelta({screenRect.width, screenRect.height});
    element->transform()->SetPosition(
        {screenRect.x + screenRect.width * 0.5f, screenRect.y + screenRect.height * 0.5f, 0.0f});
    element->AddComponent<Engine::UI::Graphic>();
    return element;
}
