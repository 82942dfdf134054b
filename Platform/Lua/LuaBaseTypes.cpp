#include "Lua/LuaBaseTypes.h"

#include "Engine/Coroutine.h"
#include "Engine/Object.h"
#include "Engine/YieldInstruction.h"
#include "Lua/LuaRegister.h"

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
    {"IEnumerator", "System.Object"},
    {"List", "System.Object"},
    {"Dictionary", "System.Object"},
    {"KeyCollection", "System.Object"},
    {"ValueCollection", "System.Object"},
};

void Declare(LuaState& L, const NamedEntry& e)
{
    L.BeginClass(e.name, NamedClass(L.QualifiedName(e.name)), e.base ? NamedClass(e.base) : nullptr);
    L.EndClass();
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

void OpenBaseTypes(LuaState& L)
{
    L.BeginModule(nullptr);
    L.BeginModule("System");
    BindClassName("System.Object", &ClassOf<SystemObject>());
    for (const auto& e : kSystemClasses)
        Declare(L, e);
    L.BeginModule("Collections");
    for (const auto& e : kCollections)
        Declare(L, e);
    L.EndModule();
    L.EndModule();

    L.BeginModule("Engine");
    L.BeginClass<Engine::Object, SystemObject>("Object");
    L.Function<&Engine::Object::GetInstanceID>("GetInstanceID");
    L.Function<&Engine::Object::ToString>("ToString");
    L.Function<Pick<void(Engine::Object*)>(&Engine::Object::Destroy)>("Destroy");
    L.Function<Pick<void(Engine::Object*)>(&Engine::Object::DestroyImmediate)>("DestroyImmediate");
    L.Function<Pick<void(Engine::Object*)>(&Engine::Object::DontDestroyOnLoad)>("DontDestroyOnLoad");
    L.Eq();
    L.ToString();
    L.Property<&ObjectName, &SetObjectName>("name");
    L.EndClass();
    L.BeginClass<Engine::YieldInstruction, SystemObject>("YieldInstruction");
    L.ToString();
    L.EndClass();
    L.BeginClass<Engine::Coroutine, Engine::YieldInstruction>("Coroutine");
    L.ToString();
    L.EndClass();
    L.EndModule();
    L.EndModule();
}

} // namespace Lua
