#pragma once
// An error caused by one argument of a call: the message and the name of the parameter.

#include <stdexcept>
#include <string>

class ArgumentError : public std::runtime_error {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::runtime_error(message)
        , paramName_(std::move(paramName))
    {
    }

    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// The value of an argument that may be none (an optional or a shared array): none is an
// ArgumentError naming the parameter, with `message` as its text ("<param> is none" without one).
template <class Nullable>
decltype(auto) Given(const Nullable& value, const char* paramName, const char* message = nullptr)
{
    if (!value) throw ArgumentError(message ? std::string(message) : std::string(paramName) + " is none", paramName);
    return *value;
}
