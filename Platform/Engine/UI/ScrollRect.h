#pragma once
// A UI scroll view. The stand-in moves no content; it counts the after-frame updates it ran, the
// step in which the engine's scroll view settles its content.

#include "Engine/MonoBehaviour.h"

#include <cstdint>

namespace Engine::UI {

class ScrollRect : public MonoBehaviour {
public:
    int32_t settledFrames() const { return settledFrames_; }

protected:
    void LateUpdate() override { ++settledFrames_; }

private:
    int32_t settledFrames_ = 0;
};

} // namespace Engine::UI
