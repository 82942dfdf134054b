#pragma once
// A UI component that draws; while it is a raycast target, the pointer finds its element.

#include "Engine/MonoBehaviour.h"

namespace Engine::UI {

class Graphic : public MonoBehaviour {
public:
    bool raycastTarget = true;
};

} // namespace Engine::UI
