#pragma once
// A variable as the Lua variable-inspection tool describes it, and the language's callback types over it.

#include "Engine/Delegate.h"

#include <cstdint>
#include <memory>

class DebugValueInfo : public std::enable_shared_from_this<DebugValueInfo> { };

namespace System {

using Predicate_DebugValueInfo =
    Engine::Delegate<"System.Predicate<DebugValueInfo>", bool(std::shared_ptr<DebugValueInfo>)>;
using Action_DebugValueInfo = Engine::Delegate<"System.Action<DebugValueInfo>", void(std::shared_ptr<DebugValueInfo>)>;
using Comparison_DebugValueInfo = Engine::Delegate<"System.Comparison<DebugValueInfo>",
    int32_t(std::shared_ptr<DebugValueInfo>, std::shared_ptr<DebugValueInfo>)>;

} // namespace System
