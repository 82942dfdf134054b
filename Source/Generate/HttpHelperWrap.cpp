#include "Source/Generate/HttpHelperWrap.h"

#include "Engine/Component.h"
#include "Lua/LuaRegister.h"
#include "Scr/Mode/HttpHelper.h"

void HttpHelperWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<HttpHelper, Engine::Component>("HttpHelper");
    L.Eq();
    L.ToString();
    L.ReadOnly<&HttpHelper::Instance>("Instance");
    L.EndClass();
}
