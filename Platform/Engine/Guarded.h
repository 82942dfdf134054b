#pragma once
// Runs one engine callback: an exception it throws is logged as an Exception and the caller goes on.
// Only std::exception is caught; anything else (a Lua error unwinding) passes through untouched.

#include "Engine/Debug.h"

#include <exception>

namespace Engine {

template <class F>
void Guarded(F&& callback)
{
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

} // namespace Engine
