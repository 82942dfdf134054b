#pragma once
// The scripts' view of FishAnimation.

namespace Lua {
class LuaRegistrar;
}

class FishAnimationWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
