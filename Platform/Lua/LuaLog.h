#pragma once
// The runtime's debug log, written to the engine log.

#include <string>

namespace Lua {

void LogInfo(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);

} // namespace Lua
