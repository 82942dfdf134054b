#include "Source/Generate/InputEmojiFliterScriptWrap.h"

#include "Lua/LuaCollections.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Behaviour/InputEmojiFliterScript.h"

void InputEmojiFliterScriptWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<InputEmojiFliterScript, Engine::MonoBehaviour>("InputEmojiFliterScript");
    c.Function<&InputEmojiFliterScript::AddFliterPattern>("AddFliterPattern");
    c.Eq();
    c.ToString();
    c.Var<&InputEmojiFliterScript::patterns>("patterns");
    c.Var<&InputEmojiFliterScript::input>("input");
}
