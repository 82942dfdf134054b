#pragma once
// The scripts' view of the audio functions.

namespace Lua {
class LuaRegistrar;
}

class AudioManagerWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
