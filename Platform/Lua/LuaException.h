#pragma once
// The error type of the Lua runtime: script errors raised into C++ callers, and failures of
// the runtime itself (disposed references, missing scripts). The glue turns it back into a
// Lua error when it crosses into a script.

#include <stdexcept>
#include <string>

namespace Lua {

class LuaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr const char* kDisposedError = "LuaFunction has been disposed";
constexpr const char* kRecursionError = "LuaFunction recursion too deep";

} // namespace Lua
