#pragma once
// The engine log: every message goes to stderr as "[Type] message" from any thread; the log hooks of
// Application see only those logged on the main thread.

#include "Engine/LogType.h"
#include "Engine/Logger.h"
#include "Engine/ValueTypes.h"

#include <exception>
#include <string_view>
#include <vector>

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

    // A debug line in world space, seen only in the editor's scene view; the stand-in keeps the
    // lines of the current frame for tests to read. Main thread only.
    struct Line {
        Vector3 start;
        Vector3 end;
        Color color;
    };
    static void DrawLine(Vector3 start, Vector3 end, Color color = Color(1, 1, 1, 1));
    static const std::vector<Line>& linesThisFrame();

private:
    friend class Player;
    static void ClearLines();

    static void DispatchToHooks(LogType type, std::string_view message, std::string_view stackTrace);
};

} // namespace Engine
