#include "Source/Generate/Engine_MonoBehaviourWrap.h"

#include "Engine/MonoBehaviour.h"
#include "Lua/LuaRegistrar.h"

void Engine_MonoBehaviourWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Engine::MonoBehaviour, Engine::Behaviour>("MonoBehaviour");
    c.Eq();
    c.ToString();
}
