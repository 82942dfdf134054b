#pragma once
// The coroutine type of routines that wait across frames. Write one as a member function returning
// Routine, start it with MonoBehaviour::StartCoroutine, and inside co_await WaitForNextFrame{},
// WaitForSeconds{s}, WaitForEndOfFrame{} or a std::shared_ptr to any YieldInstruction (a Coroutine too).
// Not a capturing lambda: the routine outlives the lambda object that holds the captures.

#include "Engine/Waits.h"
#include "Engine/YieldInstruction.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class Routine {
public:
    // What a suspended routine waits for, noted when it suspends.
    struct Wait {
        enum class Kind { NextFrame, EndOfFrame, Seconds, Instruction };
        Kind kind = Kind::NextFrame;
        int32_t frame = 0;
        bool duringEndOfFrame = false;
        double until = 0;
        std::shared_ptr<YieldInstruction> instruction;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForNextFrame);
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForEndOfFrame);
        template <class T>
        requires std::is_base_of_v<YieldInstruction, T> std::suspend_always await_transform(
            std::shared_ptr<T> instruction)
        {
            return WaitOn(std::move(instruction));
        }

    private:
        std::suspend_always WaitOn(std::shared_ptr<YieldInstruction> instruction);
        void Note(Wait::Kind kind);
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to whoever runs it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle)
        : handle_(handle)
    {
    }

    Handle handle_;
};

} // namespace Engine
