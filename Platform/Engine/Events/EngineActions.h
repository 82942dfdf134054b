#pragma once
// The engine's own callback types of its events module: the action without arguments and its one- and
// two-argument forms.

#include "Engine/Delegate.h"
#include "Engine/LoadSceneMode.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine::Events {

using EngineAction = Delegate<"Engine.Events.EngineAction", void()>;
using EngineAction_string = Delegate<"Engine.Events.EngineAction<string>", void(std::optional<std::string>)>;
using EngineAction_Engine_Scene_Engine_LoadSceneMode =
    Delegate<"Engine.Events.EngineAction<Engine.Scene,Engine.LoadSceneMode>", void(Scene, LoadSceneMode)>;
using EngineAction_Engine_Scene = Delegate<"Engine.Events.EngineAction<Engine.Scene>", void(Scene)>;
using EngineAction_Engine_Scene_Engine_Scene =
    Delegate<"Engine.Events.EngineAction<Engine.Scene,Engine.Scene>", void(Scene, Scene)>;
using EngineAction_Engine_SpriteRenderer =
    Delegate<"Engine.Events.EngineAction<Engine.SpriteRenderer>", void(SpriteRenderer*)>;
using EngineAction_int = Delegate<"Engine.Events.EngineAction<int>", void(int32_t)>;
using EngineAction_float = Delegate<"Engine.Events.EngineAction<float>", void(float)>;
using EngineAction_bool = Delegate<"Engine.Events.EngineAction<bool>", void(bool)>;
using EngineAction_Engine_Vector2 = Delegate<"Engine.Events.EngineAction<Engine.Vector2>", void(Vector2)>;

} // namespace Engine::Events
