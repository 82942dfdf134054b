#pragma once
// The scripts' view of MergeRayMarch.

namespace Lua {
class LuaRegistrar;
}

class MergeRayMarchWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
