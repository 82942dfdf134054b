#pragma once
// The scripts' view of the application: platform, paths, frame rate and quitting.

namespace Lua {
class LuaRegistrar;
}

class Engine_ApplicationWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
