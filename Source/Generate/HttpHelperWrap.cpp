#include "Source/Generate/HttpHelperWrap.h"

#include "Engine/Component.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/HttpHelper.h"

void HttpHelperWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<HttpHelper, Engine::Component>("HttpHelper");
    c.Eq();
    c.ToString();
    c.ReadOnly<&HttpHelper::Instance>("Instance");
}
