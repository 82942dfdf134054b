#include "Source/Generate/LuaBinder.h"

#include "Engine/Application.h"
#include "Lua/LuaHostBase.h"
#include "Lua/LuaLog.h"
#include "Lua/LuaRegister.h"
#include "Source/Generate/ConfigWrap.h"
#include "Source/Generate/DelegateFactory.h"
#include "Source/Generate/LuaManagerWrap.h"

#include <string>

namespace {

using Row = LuaBinder::Row;
using K = Row::Kind;

// The module tree, in registration order.
const Row kTree[] = {
    {K::Module, nullptr},
    {K::Wrapped, "Config", nullptr, &ConfigWrap::Register},
    {K::Wrapped, "LuaManager", nullptr, &LuaManagerWrap::Register},
    {K::End, nullptr},
};

} // namespace

void LuaBinder::Bind(Lua::LuaState& L)
{
    float start = Engine::Application::realtimeSinceStartup();
    L.ResetTree();
    for (const Row& row : kTree) {
        switch (row.kind) {
        case K::Module:
            L.BeginModule(row.name);
            break;
        case K::End:
            L.EndModule();
            break;
        case K::Class:
            L.BeginClass(row.name, Lua::NamedClass(L.QualifiedName(row.name)),
                Lua::NamedClass(row.base ? row.base : "System.Object"));
            L.EndClass();
            break;
        case K::Enum:
            L.BeginEnum(row.name);
            L.EndEnum();
            break;
        case K::StaticLib:
            L.BeginStaticLibs(row.name);
            L.EndStaticLibs();
            break;
        case K::Wrapped:
            if (row.wrap) row.wrap(L);
            break;
        case K::Delegates:
            break;
        }
    }
    float elapsed = Engine::Application::realtimeSinceStartup() - start;
    Lua::LogInfo("Register lua type cost time: " + std::to_string(elapsed));
}

void LuaBinder::Install()
{
    Lua::LuaHostBase::bindHook = [](Lua::LuaState& L) {
        Bind(L);
        DelegateFactory::Init();
    };
}
