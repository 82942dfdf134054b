#pragma once
// A UI slider; only the direction its handle moves in.

#include "Engine/MonoBehaviour.h"

namespace Engine::UI {

class Slider : public MonoBehaviour {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
};

} // namespace Engine::UI
