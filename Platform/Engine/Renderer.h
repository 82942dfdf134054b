#pragma once
// The base of the components that draw something.

#include "Engine/Component.h"

namespace Engine {

class Renderer : public Component {
public:
};

} // namespace Engine
