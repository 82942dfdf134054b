#include "Source/Generate/Engine_MonoBehaviourWrap.h"

#include "Engine/MonoBehaviour.h"
#include "Lua/LuaRegister.h"

void Engine_MonoBehaviourWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<Engine::MonoBehaviour, Engine::Behaviour>("MonoBehaviour");
    L.Eq();
    L.ToString();
    L.EndClass();
}
