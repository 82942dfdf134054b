/*
 * Owns one routine handle and steps it: ReadyIn tells whether the current wait is over in a given
 * pass, and Resume runs the routine to its next suspension. `running_` blocks re-entry and
 * `finished_` is final.
 */
#include "Engine/Coroutine.h"

#include "Engine/Debug.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/Time.h"

namespace Engine {

namespace {

// Game time is a sum of frame steps and the wait a float the caller wrote; both round a little.
constexpr double kTimeSlack = 1e-6;

} // namespace

Coroutine::Coroutine(std::weak_ptr<MonoBehaviour> owner, Routine::Handle handle)
    : ownerHandle_(std::move(owner))
    , owner_(ownerHandle_.lock().get())
    , handle_(handle)
{
}

Coroutine::~Coroutine()
{
    if (handle_) handle_.destroy();
}

bool Coroutine::ownerAlive() const
{
    return Alive(ownerHandle_);
}

bool Coroutine::ReadyIn(Pass pass)
{
    if (finished_ || running_ || !handle_) return false;
    const Routine::Wait& wait = handle_.promise().wait;
    const bool laterFrame = Time::frameCount() > wait.frame;
    using Kind = Routine::Wait::Kind;
    // A wait begun during the end-of-frame pass needs a later frame, or a loop of such waits would
    // be ready again in the same pass. Begun earlier in frame 10 it is ready at the end of frame
    // 10; begun in that pass, at the end of frame 11.
    if (wait.kind == Kind::EndOfFrame) return pass == Pass::EndOfFrame && (laterFrame || !wait.duringEndOfFrame);
    if (pass != Pass::Frame || !laterFrame) return false;
    switch (wait.kind) {
    case Kind::NextFrame:
        return true;
    case Kind::Seconds:
        return Time::timeAsDouble() + kTimeSlack >= wait.until;
    case Kind::Instruction:
        return !wait.instruction->keepWaiting();
    case Kind::EndOfFrame:
        break;
    }
    return false;
}

bool Coroutine::IsWaitingOn(const YieldInstruction& instruction) const
{
    return !finished_ && handle_ && handle_.promise().wait.instruction.get() == &instruction;
}

void Coroutine::Resume()
{
    if (finished_ || running_ || !handle_) return;
    running_ = true;
    handle_.resume();
    running_ = false;
    // Taken out first, because Finish destroys the promise that holds it.
    const std::exception_ptr error = std::exchange(handle_.promise().error, nullptr);
    if (error || handle_.done() || finished_) Finish();
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

void Coroutine::Stop()
{
    // A coroutine may be destroyed only while suspended, so a routine that stops itself is just
    // flagged here and Resume finishes it.
    if (running_) {
        finished_ = true;
        return;
    }
    Finish();
}

void Coroutine::Finish()
{
    finished_ = true;
    // The member is cleared before the destruction, so code run by the routine's destructors finds
    // no handle to resume or destroy again.
    if (handle_) std::exchange(handle_, {}).destroy();
}

} // namespace Engine
