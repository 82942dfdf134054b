#pragma once
// The placement of a UI element inside its parent's rectangle.

#include "Engine/Delegate.h"
#include "Engine/Transform.h"

namespace Engine {

class RectTransform : public Transform {
public:
    // Asks the components that drive a rect transform's properties to apply them again.
    using ReapplyDrivenProperties = Delegate<"Engine.RectTransform.ReapplyDrivenProperties", void(RectTransform*)>;
};

} // namespace Engine
