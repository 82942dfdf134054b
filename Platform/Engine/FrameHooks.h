#pragma once
// What other engine parts hand to the frame loop (Player::RunFrame runs it): queued input
// actions, run at the input step, and per-frame render callbacks, run at the rendering step in
// the order added.

#include <cstdint>
#include <functional>

namespace Engine {

class FrameHooks {
public:
    // Any thread; runs at the input step of the next frame, in the order queued.
    static void QueueInput(std::function<void()> action);
    // Main thread only.
    static int32_t AddRenderCallback(std::function<void()> callback);
    static void RemoveRenderCallback(int32_t id);

private:
    friend class Player;

    static void RunInput();
    static void RunRender();
    static void Reset();
};

} // namespace Engine
