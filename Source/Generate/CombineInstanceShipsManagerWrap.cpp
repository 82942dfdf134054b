#include "Source/Generate/CombineInstanceShipsManagerWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Lua/LuaValueTypes.h"
#include "Scr/Mode/Sea/CombineInstanceShipsManager.h"
#include "Scr/Mode/Sea/MeshCombineEntity.h"

void CombineInstanceShipsManagerWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<CombineInstanceShipsManager, Engine::MonoBehaviour>("CombineInstanceShipsManager");
    c.Function<&CombineInstanceShipsManager::AddCombine>("AddCombine");
    c.Function<&CombineInstanceShipsManager::RemoveCombine>("RemoveCombine");
    c.Function<&CombineInstanceShipsManager::SetCombineLocalBounds>("SetCombineLocalBounds");
    c.Eq();
    c.ToString();
    c.Var<&CombineInstanceShipsManager::Instance>("Instance");
}
