#pragma once
// The error type of the Lua runtime: script errors raised into C++ callers, and failures of
// the runtime itself (disposed references, missing scripts). The glue turns it back into a
// Lua error when it crosses into a script. The texts scripts see are kept here, in one place.

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Lua {

class LuaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A script's error coming back out of a call into Lua: its text already holds the trace.
    bool fromScript = false;
};

constexpr const char* kDisposedError = "LuaFunction has been disposed";
constexpr const char* kRecursionError = "LuaFunction recursion too deep";
// The binding glue's texts; {0} and {1} are filled in by FormatText.
constexpr const char* kCountError = "no overload for method takes '{0}' arguments";
// Arrays, so the overload thunks can take them as template arguments.
inline constexpr char kMethodForms[] = "invalid arguments to method: ";
inline constexpr char kCtorForms[] = "invalid arguments to ctor method: ";
constexpr const char* kTypeError = "{0} expected, got {1}";
constexpr const char* kNilAccess = "attempt to index {0} on a nil value";
// The language's null-reference message, for a method called on none.
constexpr const char* kNullReference = "object reference is null";
constexpr const char* kNotRegistered = "Delegate {0} not register";
// Lua is entered on its state's main thread only, and a result cannot wait for the next frame.
constexpr const char* kOffThreadResult = "a Lua callback that returns a value cannot be called off the main thread";

// `text` with each "{n}" replaced by the n-th value.
inline std::string FormatText(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' && text[i + 1] <= '9') {
            size_t n = static_cast<size_t>(text[i + 1] - '0');
            if (n < values.size()) {
                out += values.begin()[n];
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace Lua
