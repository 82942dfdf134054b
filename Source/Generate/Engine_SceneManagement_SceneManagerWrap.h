#pragma once
// The scripts' view of scene management: loading a scene by its build index.

namespace Lua {
class LuaRegistrar;
}

class Engine_SceneManagement_SceneManagerWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
