#pragma once
// A font asset.

#include "Engine/Object.h"
#include "Engine/Delegate.h"

namespace Engine {

class Font : public Object {
public:
    // Called when the glyph texture of a font has been rebuilt.
    using TextureRebuiltCallback = Delegate<"Engine.Font.TextureRebuiltCallback", void()>;
};

} // namespace Engine
