#pragma once
// The scripts' view of the CRC-16 checksum.

namespace Lua {
class LuaRegistrar;
}

class CRC16Wrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
