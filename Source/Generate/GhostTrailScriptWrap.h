#pragma once
// The scripts' view of an after-image trail.

namespace Lua {
class LuaRegistrar;
}

class GhostTrailScriptWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
