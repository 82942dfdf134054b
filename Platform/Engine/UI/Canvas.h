#pragma once
// The root of a UI: the UI elements below it are drawn over the scene and tested by its raycaster.

#include "Engine/Behaviour.h"

namespace Engine {

class Canvas : public Behaviour { };

} // namespace Engine
