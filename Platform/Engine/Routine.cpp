/*
 * Manages the lifetime of a coroutine frame and records in its promise what each co_await waits
 * for. The await_transform overloads call Note, add their own detail and return suspend_always, so
 * control goes back to whoever resumed the routine.
 */
#include "Engine/Routine.h"

#include "Engine/RoutineScheduler.h"
#include "Engine/Time.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_) handle_.destroy();
}

void Routine::promise_type::Note(Wait::Kind kind)
{
    // Clears the deadline and instruction of the previous wait, so callers must fill in their own
    // details after Note, not before.
    wait = Wait {};
    wait.kind = kind;
    wait.frame = Time::frameCount();
    wait.duringEndOfFrame = RoutineScheduler::inEndOfFrame();
}

std::suspend_always Routine::promise_type::await_transform(WaitForNextFrame)
{
    Note(Wait::Kind::NextFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds seconds)
{
    Note(Wait::Kind::Seconds);
    // An absolute time: waiting 2.5 seconds from 10.0 stores 12.5.
    wait.until = Time::timeAsDouble() + seconds.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame)
{
    Note(Wait::Kind::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::WaitOn(std::shared_ptr<YieldInstruction> instruction)
{
    // Waiting on nothing is waiting for the next frame.
    Note(instruction ? Wait::Kind::Instruction : Wait::Kind::NextFrame);
    wait.instruction = std::move(instruction);
    return {};
}

} // namespace Engine
