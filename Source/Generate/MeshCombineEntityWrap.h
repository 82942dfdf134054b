#pragma once
// The scripts' view of MeshCombineEntity.

namespace Lua {
class LuaRegistrar;
}

class MeshCombineEntityWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
