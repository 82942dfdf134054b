#pragma once
// The scripts' view of the zip archiver.

namespace Lua {
class LuaRegistrar;
}

class ZipUtilWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
