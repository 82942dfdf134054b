#pragma once
// The engine's default logger: its switch drops every message written through Debug while it is off.

#include <atomic>

namespace Engine {

struct Logger {
    // Any thread may log, so any thread may read it.
    std::atomic<bool> logEnabled {true};
};

} // namespace Engine
