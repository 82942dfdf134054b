#pragma once
// The scripts' view of one projectile in flight.

namespace Lua {
class LuaRegistrar;
}

class BulletWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
