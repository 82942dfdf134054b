#pragma once
// Runs the routines of every behaviour: started at once up to their first wait, resumed at the routine
// step of later frames (or at the end of the frame) when what they wait for has come, in start order.

#include "Engine/Routine.h"

#include <memory>

namespace Engine {

class Coroutine;
class MonoBehaviour;

class RoutineScheduler {
public:
    static std::shared_ptr<Coroutine> Start(const std::shared_ptr<MonoBehaviour>& owner, Routine routine);
    static void Stop(const MonoBehaviour& owner, const std::shared_ptr<Coroutine>& routine);
    static void StopAll(const MonoBehaviour& owner);
    // While the end-of-frame routines run.
    static bool inEndOfFrame();

private:
    friend class Player;

    static void ResumeFrame();
    static void ResumeEndOfFrame();
    static void Reset();
    static bool ReadyInFrame(Coroutine& routine);
    static void ResumeInFrame(const std::shared_ptr<Coroutine>& routine);
};

} // namespace Engine
