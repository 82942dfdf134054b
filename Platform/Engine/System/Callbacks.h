#pragma once
// The language library's generic callback types, as the instances the engine and the shell use over
// built-in and engine types (instances over a package's types are declared with that package). The
// language library is the platform the engine runs on, so it sits beside it.

#include "Engine/AsyncOperation.h"
#include "Engine/ContactPairs.h"
#include "Engine/Delegate.h"
#include "Engine/EventSystems/RaycastResult.h"
#include "Engine/Font.h"
#include "Engine/LogType.h"
#include "Engine/PhysicsScene.h"
#include "Engine/SpriteAtlas.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/System/IAsyncResult.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace System {

using Action = Engine::Delegate<"System.Action", void()>;
using Predicate_int = Engine::Delegate<"System.Predicate<int>", bool(int32_t)>;
using Action_int = Engine::Delegate<"System.Action<int>", void(int32_t)>;
using Comparison_int = Engine::Delegate<"System.Comparison<int>", int32_t(int32_t, int32_t)>;
using Func_int_int = Engine::Delegate<"System.Func<int,int>", int32_t(int32_t)>;
using AsyncCallback = Engine::Delegate<"System.AsyncCallback", void(std::shared_ptr<IAsyncResult>)>;
using Action_Engine_AsyncOperation =
    Engine::Delegate<"System.Action<Engine.AsyncOperation>", void(std::shared_ptr<Engine::AsyncOperation>)>;
using Predicate_string = Engine::Delegate<"System.Predicate<string>", bool(std::optional<std::string>)>;
using Action_string = Engine::Delegate<"System.Action<string>", void(std::optional<std::string>)>;
using Comparison_string =
    Engine::Delegate<"System.Comparison<string>", int32_t(std::optional<std::string>, std::optional<std::string>)>;
// The second argument is a value of any type.
using Func_Engine_LogType_object_bool =
    Engine::Delegate<"System.Func<Engine.LogType,object,bool>", bool(Engine::LogType, std::any)>;
using Predicate_Engine_EventSystems_RaycastResult =
    Engine::Delegate<"System.Predicate<Engine.EventSystems.RaycastResult>", bool(Engine::EventSystems::RaycastResult)>;
using Action_Engine_EventSystems_RaycastResult =
    Engine::Delegate<"System.Action<Engine.EventSystems.RaycastResult>", void(Engine::EventSystems::RaycastResult)>;
using Comparison_Engine_EventSystems_RaycastResult =
    Engine::Delegate<"System.Comparison<Engine.EventSystems.RaycastResult>",
        int32_t(Engine::EventSystems::RaycastResult, Engine::EventSystems::RaycastResult)>;
using Action_bool = Engine::Delegate<"System.Action<bool>", void(bool)>;
using Func_bool = Engine::Delegate<"System.Func<bool>", bool()>;
using Action_Engine_PhysicsScene_Engine_ModifiableContactPairArray =
    Engine::Delegate<"System.Action<Engine.PhysicsScene,Engine.ModifiableContactPairArray>",
        void(Engine::PhysicsScene, Engine::ModifiableContactPairArray)>;
using Action_int_int = Engine::Delegate<"System.Action<int,int>", void(int32_t, int32_t)>;
using Action_int_string = Engine::Delegate<"System.Action<int,string>", void(int32_t, std::optional<std::string>)>;
using Action_Engine_SpriteAtlas = Engine::Delegate<"System.Action<Engine.SpriteAtlas>", void(Engine::SpriteAtlas*)>;
using Action_Engine_Texture2D = Engine::Delegate<"System.Action<Engine.Texture2D>", void(Engine::Texture2D*)>;
using Action_long_long = Engine::Delegate<"System.Action<long,long>", void(int64_t, int64_t)>;
using Action_Engine_Font = Engine::Delegate<"System.Action<Engine.Font>", void(Engine::Font*)>;
using Func_Engine_UI_LayoutElement_float =
    Engine::Delegate<"System.Func<Engine.UI.LayoutElement,float>", float(Engine::UI::LayoutElement*)>;

} // namespace System
