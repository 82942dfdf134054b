#pragma once
// Overrides the sizes that automatic layout gives a UI element.

#include "Engine/MonoBehaviour.h"

namespace Engine::UI {

class LayoutElement : public MonoBehaviour { };

} // namespace Engine::UI
