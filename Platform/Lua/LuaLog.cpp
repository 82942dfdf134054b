#include "Lua/LuaLog.h"

#include <cstdio>

namespace Lua {

void LogInfo(const std::string& message)
{
    std::fprintf(stderr, "[Log] %s\n", message.c_str());
}
void LogWarning(const std::string& message)
{
    std::fprintf(stderr, "[Warning] %s\n", message.c_str());
}
void LogError(const std::string& message)
{
    std::fprintf(stderr, "[Error] %s\n", message.c_str());
}

} // namespace Lua
