#pragma once
// The inline-sprite text package's sprite records, and the language's callback types over them.

#include "Engine/Delegate.h"

#include <cstdint>
#include <memory>

// One sprite placed inside a text.
class InlineSpriteInfo : public std::enable_shared_from_this<InlineSpriteInfo> { };
// The sprites of one text.
class InlineSpriteGroup : public std::enable_shared_from_this<InlineSpriteGroup> { };

namespace System {

using Predicate_InlineSpriteGroup =
    Engine::Delegate<"System.Predicate<InlineSpriteGroup>", bool(std::shared_ptr<InlineSpriteGroup>)>;
using Action_InlineSpriteGroup =
    Engine::Delegate<"System.Action<InlineSpriteGroup>", void(std::shared_ptr<InlineSpriteGroup>)>;
using Comparison_InlineSpriteGroup = Engine::Delegate<"System.Comparison<InlineSpriteGroup>",
    int32_t(std::shared_ptr<InlineSpriteGroup>, std::shared_ptr<InlineSpriteGroup>)>;
using Predicate_InlineSpriteInfo =
    Engine::Delegate<"System.Predicate<InlineSpriteInfo>", bool(std::shared_ptr<InlineSpriteInfo>)>;
using Action_InlineSpriteInfo =
    Engine::Delegate<"System.Action<InlineSpriteInfo>", void(std::shared_ptr<InlineSpriteInfo>)>;
using Comparison_InlineSpriteInfo = Engine::Delegate<"System.Comparison<InlineSpriteInfo>",
    int32_t(std::shared_ptr<InlineSpriteInfo>, std::shared_ptr<InlineSpriteInfo>)>;

} // namespace System
