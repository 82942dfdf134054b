#pragma once
// A sound asset, possibly streamed from callbacks that fill its samples.

#include "Engine/Array.h"
#include "Engine/Delegate.h"
#include "Engine/Object.h"

#include <cstdint>

namespace Engine {

class AudioClip : public Object {
public:
    // Fills the next block of samples of a streamed clip.
    using SampleReaderCallback = Delegate<"Engine.AudioClip.SampleReaderCallback", void(Array<float>)>;
    // Moves the read position of a streamed clip.
    using SetPositionCallback = Delegate<"Engine.AudioClip.SetPositionCallback", void(int32_t)>;
};

} // namespace Engine
