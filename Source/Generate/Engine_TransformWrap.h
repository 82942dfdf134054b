#pragma once
// The scripts' view of the engine's transform: position, rotation, scale and the hierarchy.

namespace Lua {
class LuaRegistrar;
}

class Engine_TransformWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
