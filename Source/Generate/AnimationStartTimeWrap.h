#pragma once
// The scripts' view of AnimationStartTime.

namespace Lua {
class LuaRegistrar;
}

class AnimationStartTimeWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
