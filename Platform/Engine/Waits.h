#pragma once
// What a routine can co_await besides a YieldInstruction: the next frame, an amount of scaled game time,
// or the end of this frame (after rendering).

namespace Engine {

struct WaitForNextFrame { };

struct WaitForSeconds {
    double seconds = 0;
};

struct WaitForEndOfFrame { };

} // namespace Engine
