#pragma once
// The frame loop. Each frame: 1 a pending scene load; 2 Start of active behaviours not yet started;
// 3 fixed steps (FixedUpdate each); 4 queued input (mouse, touches and pointer); 5 Update; 6 routines
// resume, then legacy animations advance; 7 LateUpdate; 8 render callbacks, then visibility
// callbacks; 9 end of frame: end-of-frame routines, then destroyed objects are removed (each gets OnDisable, then
// OnDestroy, only now; until then it runs as before). Behaviours are called in creation order; an exception from a
// callback is logged and the frame goes on. One player runs at a time, on the thread that made it, which becomes the
// main thread.

#include "Engine/Clock.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Player {
public:
    explicit Player(std::shared_ptr<Clock> clock);
    Player();
    // Drops the whole world without callbacks (see ResetWorld).
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void RunFrame();
    // Runs frames paced at Application::targetFrameRate until maxFrames have run (negative: no limit) or
    // until the frame in which Application::Quit was called has ended; then shuts down. Returns the frames
    // run.
    int64_t Run(int64_t maxFrames = -1);
    // OnApplicationQuit to every behaviour, then every object is destroyed. Only the first call acts.
    void Shutdown();

    // OnApplicationPause / OnApplicationFocus to every live behaviour that is awake.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    const std::shared_ptr<Clock>& clock() const { return clock_; }

    // Forgets every object, scene registration, log hook, routine, queued action, time and setting; the
    // running player (if any) may run again.
    static void ResetWorld();

private:
    std::shared_ptr<Clock> clock_;
    bool shutDown_ = false;
};

} // namespace Engine
