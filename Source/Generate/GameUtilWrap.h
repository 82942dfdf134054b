#pragma once
// The scripts' view of GameUtil.

#include "Engine/ParticleSystem.h"
#include "Lua/LuaBoxedValue.h"

namespace Lua {
class LuaRegistrar;
}

// Emission parameters are a value scripts hand back and forth: each crossing is a copy.
template <>
inline constexpr const char* Lua::kBoxedValueName<Engine::ParticleSystem::EmitParams> = "Engine.ParticleSystem.EmitParams";

class GameUtilWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
