#include "Engine/Debug.h"

#include "Engine/Application.h"
#include "Engine/Thread.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace Engine {

namespace {

// Held by whichever thread is writing a message, so lines from several threads do not interleave.
std::mutex stderrMutex;
// Main thread only: a hook that logs again must not reach the hooks a second time.
bool dispatching = false;

void WriteToStderr(LogType type, std::string_view message, std::string_view stackTrace)
{
    std::string line;
    line.reserve(message.size() + stackTrace.size() + 16);
    line.append("[").append(LogTypeName(type)).append("] ").append(message).append("\n");
    if (!stackTrace.empty()) {
        line.append(stackTrace);
        if (stackTrace.back() != '\n') line.append("\n");
    }
    std::lock_guard lock(stderrMutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

std::vector<Debug::Line>& lines()
{
    static std::vector<Debug::Line> drawn;
    return drawn;
}

struct DispatchScope {
    DispatchScope() { dispatching = true; }
    ~DispatchScope() { dispatching = false; }
};

} // namespace

void Debug::DispatchToHooks(LogType type, std::string_view message, std::string_view stackTrace)
{
    if (dispatching) return;
    DispatchScope scope;
    const std::string condition(message), trace(stackTrace);
    for (const auto& [id, hook] : Application::LogHooks()) {
        if (!Application::HasLogHook(id)) continue; // removed by an earlier hook of this message
        try {
            (*hook)(condition, trace, type);
        } catch (const std::exception& e) {
            // Not through the hooks again: a failing hook would otherwise feed itself.
            WriteToStderr(LogType::Exception, e.what(), {});
        }
    }
}

void Debug::Log(std::string_view message, std::string_view stackTrace)
{
    LogMessage(LogType::Log, message, stackTrace);
}

void Debug::LogWarning(std::string_view message, std::string_view stackTrace)
{
    LogMessage(LogType::Warning, message, stackTrace);
}

void Debug::LogError(std::string_view message, std::string_view stackTrace)
{
    LogMessage(LogType::Error, message, stackTrace);
}

void Debug::LogAssertion(std::string_view message, std::string_view stackTrace)
{
    LogMessage(LogType::Assert, message, stackTrace);
}

void Debug::LogException(const std::exception& exception, std::string_view stackTrace)
{
    LogMessage(LogType::Exception, exception.what(), stackTrace);
}

void Debug::LogMessage(LogType type, std::string_view message, std::string_view stackTrace)
{
    if (!unityLogger.logEnabled.load()) return;
    WriteToStderr(type, message, stackTrace);
    if (Thread::IsMainThread()) DispatchToHooks(type, message, stackTrace);
}

void Debug::DrawLine(Vector3 start, Vector3 end, Color color)
{
    lines().push_back(Line {start, end, color});
}

const std::vector<Debug::Line>& Debug::linesThisFrame()
{
    return lines();
}

void Debug::ClearLines()
{
    lines().clear();
}

} // namespace Engine
