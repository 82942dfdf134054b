#pragma once
// What a call throws, as text, so a table of failure cases can compare messages directly.

#include "Scr/Mode/Support/ArgumentError.h"

#include <exception>
#include <string>

inline constexpr const char* kNoError = "(no error)";

template <class F>
std::string ErrorText(F&& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return kNoError;
}

// "message|parameter" of an ArgumentError; the plain message for any other error.
template <class F>
std::string ArgumentErrorText(F&& call)
{
    try {
        call();
    } catch (const ArgumentError& e) {
        return std::string(e.what()) + "|" + e.ParamName();
    } catch (const std::exception& e) {
        return e.what();
    }
    return kNoError;
}
