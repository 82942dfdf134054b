#pragma once
// The engine log: every message goes to stderr as "[Type] message" from any thread; the log hooks of
// Application see only those logged on the main thread.

#include "Engine/LogType.h"
#include "Engine/Logger.h"

#include <exception>
#include <string_view>

namespace Engine {

class Debug {
public:
    static inline Logger unityLogger;

    static void Log(std::string_view message, std::string_view stackTrace = {});
    static void LogWarning(std::string_view message, std::string_view stackTrace = {});
    static void LogError(std::string_view message, std::string_view stackTrace = {});
    static void LogAssertion(std::string_view message, std::string_view stackTrace = {});
    static void LogException(const std::exception& exception, std::string_view stackTrace = {});
    static void LogMessage(LogType type, std::string_view message, std::string_view stackTrace = {});

private:
    static void DispatchToHooks(LogType type, std::string_view message, std::string_view stackTrace);
};

} // namespace Engine
