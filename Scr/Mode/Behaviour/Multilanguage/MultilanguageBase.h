#pragma once
// Base of the language helpers: asks the scripts' GetLan whether the screen's authored language
// ("Zh_cn") is the current one. The function reference is shared by the whole family.

#include "Engine/MonoBehaviour.h"
#include "Lua/LuaRef.h"

class MultilanguageBase : public Engine::MonoBehaviour {
public:
    // GetLan, looked up again while none or released (a main host remade gives a new state).
    static Lua::LuaFunction funcGetLan;
    // The last answer IsNeedTranslate computed; only the scripts read it.
    static bool isNeedTranslate;

    // True when GetLan answers other than "Zh_cn" (nil included); false when it cannot be asked
    // or fails, which leaves isNeedTranslate as it was.
    static bool IsNeedTranslate();
};
