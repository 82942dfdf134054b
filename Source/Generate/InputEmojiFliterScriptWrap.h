#pragma once
// The scripts' view of InputEmojiFliterScript.

namespace Lua {
class LuaRegistrar;
}

class InputEmojiFliterScriptWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
