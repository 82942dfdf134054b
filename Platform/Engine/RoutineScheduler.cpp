/*
 * Keeps the started routines in one list, in start order, and resumes those that are ready in a
 * frame pass and an end-of-frame pass. Stopping or finishing a routine does not shorten the list;
 * finished entries are erased by DropFinished once a pass is over, which keeps the loop indexes
 * valid. Routines whose owner is gone are stopped when a pass reaches them.
 */
#include "Engine/RoutineScheduler.h"

#include "Engine/Coroutine.h"
#include "Engine/Debug.h"

#include <utility>
#include <vector>

namespace Engine {

namespace {

struct State {
    std::vector<std::shared_ptr<Coroutine>> routines;
    bool inEndOfFrame = false;
};

State& state()
{
    static State s;
    return s;
}

void DropFinished()
{
    std::erase_if(state().routines, [](const auto& routine) { return routine->finished(); });
}

} // namespace

std::shared_ptr<Coroutine> RoutineScheduler::Start(const std::shared_ptr<MonoBehaviour>& owner, Routine routine)
{
    // Release empties the Routine, so its destructor does not destroy the frame that the Coroutine
    // now uses.
    auto handle = routine.Release();
    if (!handle) return nullptr;
    auto coroutine = std::make_shared<Coroutine>(owner, handle);
    // Listed before the first Resume, so a StopAll called from the routine's own first stretch
    // finds it, and routines it starts come after it.
    state().routines.push_back(coroutine);
    coroutine->Resume();
    return coroutine;
}

void RoutineScheduler::Stop(const MonoBehaviour& owner, const std::shared_ptr<Coroutine>& routine)
{
    if (routine && routine->IsOwnedBy(owner)) routine->Stop();
}

void RoutineScheduler::StopAll(const MonoBehaviour& owner)
{
    for (const auto& routine : state().routines) {
        if (routine->IsOwnedBy(owner)) routine->Stop();
    }
}

bool RoutineScheduler::inEndOfFrame()
{
    return state().inEndOfFrame;
}

void RoutineScheduler::ResumeFrame()
{
    auto& routines = state().routines;
    // Routines started from here run at once and wait for a later frame, so only those here now count.
    for (size_t i = 0, n = routines.size(); i < n; ++i) {
        // The pointer is copied because resuming may start routines, and the growing vector can
        // then move its elements.
        const auto routine = routines[i];
        if (ReadyInFrame(*routine)) ResumeInFrame(routine);
    }
    DropFinished();
}

void RoutineScheduler::ResumeEndOfFrame()
{
    // Routine's Note stores this flag with every wait begun during the pass, which tells those
    // waits apart from ones made earlier in the same frame.
    state().inEndOfFrame = true;
    auto& routines = state().routines;
    for (size_t i = 0, n = routines.size(); i < n; ++i) {
        const auto routine = routines[i];
        if (!routine->ownerAlive()) {
            routine->Stop();
        } else if (routine->ReadyIn(Coroutine::Pass::EndOfFrame)) {
            routine->Resume();
        }
    }
    state().inEndOfFrame = false;
    DropFinished();
}

void RoutineScheduler::Reset()
{
    // Frames are destroyed now, while whatever their locals point at still exists.
    auto routines = std::exchange(state().routines, {});
    for (const auto& routine : routines)
        routine->Stop();
    state().inEndOfFrame = false;
}

bool RoutineScheduler::ReadyInFrame(Coroutine& routine)
{
    if (!routine.ownerAlive()) {
        routine.Stop();
        return false;
    }
    try {
        return routine.ReadyIn(Coroutine::Pass::Frame);
    } catch (const std::exception& e) {
        // A readiness check that throws ends only its own routine; the error is logged and the
        // pass goes on with the next.
        routine.Stop();
        Debug::LogException(e);
        return false;
    }
}

void RoutineScheduler::ResumeInFrame(const std::shared_ptr<Coroutine>& routine)
{
    routine->Resume();
    if (!routine->finished()) return;
    // A routine waiting on this one goes on in this same frame, even when it was checked before it.
    auto& routines = state().routines;
    for (size_t i = 0; i < routines.size(); ++i) {
        const auto waiter = routines[i];
        // The recursion follows chains: if C waits on B and B on A, the end of A resumes B, and if
        // B then finishes, C can go on too.
        if (waiter->IsWaitingOn(*routine) && ReadyInFrame(*waiter)) ResumeInFrame(waiter);
    }
}

} // namespace Engine
