#pragma once
// A routine running on a behaviour. The scheduler resumes it; others may wait on it (it keeps them waiting
// until it has ended) or stop it through its behaviour.

#include "Engine/Routine.h"
#include "Engine/YieldInstruction.h"

#include <memory>

namespace Engine {

class MonoBehaviour;

class Coroutine final : public YieldInstruction {
public:
    Coroutine(std::weak_ptr<MonoBehaviour> owner, Routine::Handle handle);
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() override;

    bool keepWaiting() override { return !finished_; }
    bool finished() const { return finished_; }
    bool IsOwnedBy(const MonoBehaviour& behaviour) const { return owner_ == &behaviour; }

private:
    friend class RoutineScheduler;

    enum class Pass { Frame, EndOfFrame };

    bool ownerAlive() const;
    bool ReadyIn(Pass pass);
    bool IsWaitingOn(const YieldInstruction& instruction) const;
    // Runs to the next wait; an error it throws ends it and is logged.
    void Resume();
    // Ends it; if it is running, once it next suspends.
    void Stop();
    void Finish();

    std::weak_ptr<MonoBehaviour> ownerHandle_;
    const MonoBehaviour* owner_;
    Routine::Handle handle_;
    bool running_ = false;
    bool finished_ = false;
};

} // namespace Engine
