#pragma once
// The second skeletal-animation runtime's event object and its listener type.

#include "Engine/Delegate.h"

#include <memory>
#include <optional>
#include <string>

namespace BoneMotion {

// What an animation event reports.
class EventObject : public std::enable_shared_from_this<EventObject> { };

using EventListener = Engine::Delegate<"BoneMotion.EventListener",
    void(std::optional<std::string> type, std::shared_ptr<EventObject> eventObject)>;

} // namespace BoneMotion
