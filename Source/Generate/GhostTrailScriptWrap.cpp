#include "Source/Generate/GhostTrailScriptWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Lua/LuaValueTypes.h"
#include "Scr/Mode/Behaviour/GhostTrailScript.h"

void GhostTrailScriptWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<GhostTrailScript, Engine::MonoBehaviour>("GhostTrailScript");
    c.Function<&GhostTrailScript::SpawnGhost>("SpawnGhost");
    c.Function<&GhostTrailScript::TriggerGhost>("TriggerGhost");
    c.Function<&GhostTrailScript::SetParameters>("SetParameters");
    c.Function<&GhostTrailScript::SetMovementCheck>("SetMovementCheck");
    c.Function<&GhostTrailScript::ClearAllGhosts>("ClearAllGhosts");
    c.Function<&GhostTrailScript::SetEnabled>("SetEnabled");
    c.Function<&GhostTrailScript::GetStatus>("GetStatus");
    c.Eq();
    c.ToString();
    c.Var<&GhostTrailScript::spawnInterval>("spawnInterval");
    c.Var<&GhostTrailScript::fadeDuration>("fadeDuration");
    c.Var<&GhostTrailScript::ghostColor>("ghostColor");
    c.Var<&GhostTrailScript::ghostMaterial>("ghostMaterial");
    c.Var<&GhostTrailScript::minMovementDistance>("minMovementDistance");
    c.Var<&GhostTrailScript::poolSize>("poolSize");
    c.Var<&GhostTrailScript::ghostLayer>("ghostLayer");
    c.Var<&GhostTrailScript::ghostContainerName>("ghostContainerName");
}
