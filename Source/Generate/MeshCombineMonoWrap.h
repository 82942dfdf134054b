#pragma once
// The scripts' view of MeshCombineMono.

namespace Lua {
class LuaRegistrar;
}

class MeshCombineMonoWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
