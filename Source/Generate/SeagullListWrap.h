#pragma once
// The scripts' view of SeagullList.

namespace Lua {
class LuaRegistrar;
}

class SeagullListWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
