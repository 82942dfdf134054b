#pragma once
// The tweening library's callback types: its easing function, tween callbacks, and the getter and setter
// of each kind of tweened value; and the language's callback types over tweens.

#include "Engine/Delegate.h"
#include "Engine/RectOffset.h"
#include "Engine/ValueTypes.h"
#include "SDK/Motion/Tween.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Motion::Tweening {

using EaseFunction = Engine::Delegate<"Motion.Tweening.EaseFunction",
    float(float time, float duration, float overshootOrAmplitude, float period)>;
using TweenCallback = Engine::Delegate<"Motion.Tweening.TweenCallback", void()>;
using TweenCallback_int = Engine::Delegate<"Motion.Tweening.TweenCallback<int>", void(int32_t)>;

} // namespace Motion::Tweening

namespace Motion::Tweening::Core {

using Getter_float = Engine::Delegate<"Motion.Tweening.Core.Getter<float>", float()>;
using Setter_float = Engine::Delegate<"Motion.Tweening.Core.Setter<float>", void(float)>;
using Getter_double = Engine::Delegate<"Motion.Tweening.Core.Getter<double>", double()>;
using Setter_double = Engine::Delegate<"Motion.Tweening.Core.Setter<double>", void(double)>;
using Getter_int = Engine::Delegate<"Motion.Tweening.Core.Getter<int>", int32_t()>;
using Setter_int = Engine::Delegate<"Motion.Tweening.Core.Setter<int>", void(int32_t)>;
using Getter_uint = Engine::Delegate<"Motion.Tweening.Core.Getter<uint>", uint32_t()>;
using Setter_uint = Engine::Delegate<"Motion.Tweening.Core.Setter<uint>", void(uint32_t)>;
using Getter_long = Engine::Delegate<"Motion.Tweening.Core.Getter<long>", int64_t()>;
using Setter_long = Engine::Delegate<"Motion.Tweening.Core.Setter<long>", void(int64_t)>;
using Getter_ulong = Engine::Delegate<"Motion.Tweening.Core.Getter<ulong>", uint64_t()>;
using Setter_ulong = Engine::Delegate<"Motion.Tweening.Core.Setter<ulong>", void(uint64_t)>;
using Getter_string = Engine::Delegate<"Motion.Tweening.Core.Getter<string>", std::optional<std::string>()>;
using Setter_string = Engine::Delegate<"Motion.Tweening.Core.Setter<string>", void(std::optional<std::string>)>;
using Getter_Engine_Vector2 = Engine::Delegate<"Motion.Tweening.Core.Getter<Engine.Vector2>", Engine::Vector2()>;
using Setter_Engine_Vector2 = Engine::Delegate<"Motion.Tweening.Core.Setter<Engine.Vector2>", void(Engine::Vector2)>;
using Getter_Engine_Vector3 = Engine::Delegate<"Motion.Tweening.Core.Getter<Engine.Vector3>", Engine::Vector3()>;
using Setter_Engine_Vector3 = Engine::Delegate<"Motion.Tweening.Core.Setter<Engine.Vector3>", void(Engine::Vector3)>;
using Getter_Engine_Vector4 = Engine::Delegate<"Motion.Tweening.Core.Getter<Engine.Vector4>", Engine::Vector4()>;
using Setter_Engine_Vector4 = Engine::Delegate<"Motion.Tweening.Core.Setter<Engine.Vector4>", void(Engine::Vector4)>;
using Getter_Engine_Quaternion =
    Engine::Delegate<"Motion.Tweening.Core.Getter<Engine.Quaternion>", Engine::Quaternion()>;
using Setter_Engine_Quaternion =
    Engine::Delegate<"Motion.Tweening.Core.Setter<Engine.Quaternion>", void(Engine::Quaternion)>;
using Getter_Engine_Color = Engine::Delegate<"Motion.Tweening.Core.Getter<Engine.Color>", Engine::Color()>;
using Setter_Engine_Color = Engine::Delegate<"Motion.Tweening.Core.Setter<Engine.Color>", void(Engine::Color)>;
using Getter_Engine_Rect = Engine::Delegate<"Motion.Tweening.Core.Getter<Engine.Rect>", Engine::Rect()>;
using Setter_Engine_Rect = Engine::Delegate<"Motion.Tweening.Core.Setter<Engine.Rect>", void(Engine::Rect)>;
using Getter_Engine_RectOffset =
    Engine::Delegate<"Motion.Tweening.Core.Getter<Engine.RectOffset>", std::shared_ptr<Engine::RectOffset>()>;
using Setter_Engine_RectOffset =
    Engine::Delegate<"Motion.Tweening.Core.Setter<Engine.RectOffset>", void(std::shared_ptr<Engine::RectOffset>)>;

} // namespace Motion::Tweening::Core

namespace System {

using Predicate_Motion_Tweening_Tween =
    Engine::Delegate<"System.Predicate<Motion.Tweening.Tween>", bool(std::shared_ptr<Motion::Tweening::Tween>)>;
using Action_Motion_Tweening_Tween =
    Engine::Delegate<"System.Action<Motion.Tweening.Tween>", void(std::shared_ptr<Motion::Tweening::Tween>)>;
using Comparison_Motion_Tweening_Tween = Engine::Delegate<"System.Comparison<Motion.Tweening.Tween>",
    int32_t(std::shared_ptr<Motion::Tweening::Tween>, std::shared_ptr<Motion::Tweening::Tween>)>;

} // namespace System
