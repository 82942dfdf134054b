#include "Lua/LuaBaseTypes.h"

#include "Engine/Coroutine.h"
#include "Engine/Enumerator.h"
#include "Engine/Object.h"
#include "Engine/YieldInstruction.h"
#include "Lua/LuaRegistrar.h"

namespace Lua {

namespace {

struct NamedEntry {
    const char* name;
    const char* base;
};

// Language classes the scripts may meet as values; they carry no members here.
const NamedEntry kSystemClasses[] = {
    {"Object", nullptr},
    {"String", "System.Object"},
    {"Type", "System.Object"},
    {"Array", "System.Object"},
    {"Enum", "System.Object"},
    {"Delegate", "System.Object"},
    {"MulticastDelegate", "System.Delegate"},
};

const NamedEntry kCollections[] = {
    {"List", "System.Object"},
    {"Dictionary", "System.Object"},
    {"KeyCollection", "System.Object"},
    {"ValueCollection", "System.Object"},
};

void Declare(LuaRegistrar& R, const NamedEntry& e)
{
    (void)R.Class(e.name, NamedClass(R.QualifiedName(e.name)), e.base ? NamedClass(e.base) : nullptr);
}

std::string ObjectName(Engine::Object* o)
{
    return o->name();
}
void SetObjectName(Engine::Object* o, std::string name)
{
    o->SetName(std::move(name));
}

} // namespace

void OpenBaseTypes(LuaState& state)
{
    LuaRegistrar R(state);
    R.BeginModule(nullptr);
    R.BeginModule("System");
    BindClassName("System.Object", &ClassOf<SystemObject>());
    for (const auto& e : kSystemClasses)
        Declare(R, e);
    R.BeginModule("Collections");
    R.Class<Engine::Enumerator, SystemObject>("IEnumerator").ToString();
    for (const auto& e : kCollections)
        Declare(R, e);
    R.EndModule();
    R.EndModule();

    R.BeginModule("Engine");
    {
        auto c = R.Class<Engine::Object, SystemObject>("Object");
        c.Function<&Engine::Object::GetInstanceID>("GetInstanceID");
        c.Function<&Engine::Object::ToString>("ToString");
        c.Function<Pick<void(Engine::Object*)>(&Engine::Object::Destroy)>("Destroy");
        c.Function<Pick<void(Engine::Object*)>(&Engine::Object::DestroyImmediate)>("DestroyImmediate");
        c.Function<Pick<void(Engine::Object*)>(&Engine::Object::DontDestroyOnLoad)>("DontDestroyOnLoad");
        c.Eq();
        c.ToString();
        c.Property<&ObjectName, &SetObjectName>("name");
    }
    R.Class<Engine::YieldInstruction, SystemObject>("YieldInstruction").ToString();
    R.Class<Engine::Coroutine, Engine::YieldInstruction>("Coroutine").ToString();
    R.EndModule();
    R.EndModule();
}

} // namespace Lua
