#pragma once
// The placement of a UI element inside its parent's rectangle.

#include "Engine/Component.h"
#include "Engine/Delegate.h"

namespace Engine {

class RectTransform : public Component {
public:
    // Asks the components that drive a rect transform's properties to apply them again.
    using ReapplyDrivenProperties = Delegate<"Engine.RectTransform.ReapplyDrivenProperties", void(RectTransform*)>;
};

} // namespace Engine
