#pragma once
// The scripts' view of the engine's scene object (a global).

namespace Lua {
class LuaRegistrar;
}

class Engine_GameObjectWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
