#pragma once
// The scripts' view of the scene's projectile list.

namespace Lua {
class LuaRegistrar;
}

class BulletListWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
