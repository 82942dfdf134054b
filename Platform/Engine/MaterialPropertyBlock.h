#pragma once
// Per-renderer overrides of material properties: a renderer given a block draws its shared
// materials with the block's values on top, so renderers can differ without material copies.

#include "Engine/MaterialProperties.h"

namespace Engine {

class MaterialPropertyBlock : public MaterialProperties { };

} // namespace Engine
