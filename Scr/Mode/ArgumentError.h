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
