#pragma once
// A script state whose module tree holds every callback constructor in its module, with the callback
// factory initialised, as the bind step leaves a host's state.

#include "Source/Generate/DelegateFactory.h"
#include "Source/Generate/DelegateTable.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> SplitModule(const std::string& module)
{
    std::vector<std::string> parts;
    std::stringstream in(module);
    for (std::string part; std::getline(in, part, '.');)
        parts.push_back(part);
    return parts;
}

// Opens `module` from the global table, runs `body` inside it, and closes it again.
template <class F>
void InModule(Lua::LuaRegistrar& L, const std::string& module, F&& body)
{
    auto parts = SplitModule(module);
    for (const auto& part : parts)
        L.BeginModule(part.c_str());
    body();
    for (size_t i = 0; i < parts.size(); i++)
        L.EndModule();
}

template <class... Rows>
void RegisterAllDelegates(Lua::LuaRegistrar& L, DelegateRows<Rows...>)
{
    std::set<std::string> done;
    auto one = [&](const char* module) {
        if (!done.insert(module).second) return;
        InModule(L, module, [&] { LuaBinder::RegisterDelegates(L, module); });
    };
    (one(Rows::module), ...);
}

inline void RegisterDelegateModules(Lua::LuaRegistrar& L)
{
    RegisterAllDelegates(L, DelegateTable {});
}

class DelegateState : public ScriptState {
public:
    DelegateState()
        : ScriptState({&RegisterDelegateModules})
    {
        DelegateFactory::Init();
    }
};
