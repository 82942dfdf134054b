#pragma once
// The script face of the engine's event without arguments.

namespace Lua {
class LuaRegistrar;
}

class Engine_Events_EngineEventWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
