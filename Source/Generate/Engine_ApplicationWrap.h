#pragma once
// The scripts' view of the application: platform, paths, frame rate and quitting.

namespace Lua {
class LuaState;
}

class Engine_ApplicationWrap {
public:
    static void Register(Lua::LuaState& L);
};
