#pragma once
// The ears of a scene: headless, so only its enabled state matters, which Behaviour keeps.

#include "Engine/Behaviour.h"

namespace Engine {

class AudioListener : public Behaviour { };

} // namespace Engine
