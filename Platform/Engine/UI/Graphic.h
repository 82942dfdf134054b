#pragma once
// A UI component that draws; while it is a raycast target, the pointer finds its element.

#include "Engine/MonoBehaviour.h"
#include "Engine/RectTransform.h"

#include <memory>

namespace Engine::UI {

class Graphic : public MonoBehaviour {
public:
    bool raycastTarget = true;

    // None when the element is not placed by a rect transform.
    std::shared_ptr<RectTransform> rectTransform() const
    {
        return std::dynamic_pointer_cast<RectTransform>(transform());
    }
};

} // namespace Engine::UI
