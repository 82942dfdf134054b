#pragma once
// The script face of the engine's event base.

namespace Lua {
class LuaRegistrar;
}

class Engine_Events_EngineEventBaseWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
