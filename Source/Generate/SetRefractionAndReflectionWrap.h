#pragma once
// The scripts' view of SetRefractionAndReflection.

namespace Lua {
class LuaRegistrar;
}

class SetRefractionAndReflectionWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
