/*
 * Passes each message unchanged to the engine log function of the same severity.
 */
#include "Lua/LuaLog.h"

#include "Engine/Debug.h"

namespace Lua {

void LogInfo(const std::string& message)
{
    Engine::Debug::Log(message);
}
void LogWarning(const std::string& message)
{
    Engine::Debug::LogWarning(message);
}
void LogError(const std::string& message)
{
    Engine::Debug::LogError(message);
}

} // namespace Lua
