#pragma once
// The scripts' view of CameraMove.

namespace Lua {
class LuaRegistrar;
}

class CameraMoveWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
