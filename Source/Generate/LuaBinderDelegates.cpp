#include "Source/Generate/LuaBinder.h"

#include "Lua/LuaDelegate.h"
#include "Lua/LuaRegistrar.h"
#include "Source/Generate/DelegateTable.h"

#include <string_view>

namespace {

// The script-side constructor of callback type D: (function or nil [, self table or nil]) -> a callback.
// With a second value, the callback calls the function with that table first.
template <class D>
int Construct(lua_State* L)
{
    return Lua::ProtectedCall(L, [L] {
        int count = lua_gettop(L);
        auto func = Lua::Check<Lua::LuaFunction>(L, 1);
        D callback = count <= 1 ? Lua::CreateTyped<D>(func, Lua::LuaTable(), false)
                                : Lua::CreateTyped<D>(func, Lua::Check<Lua::LuaTable>(L, 2), true);
        Lua::Push(L, callback);
        return 1;
    });
}

template <class... Rows>
void RegisterRows(Lua::LuaRegistrar& R, std::string_view module, DelegateRows<Rows...>)
{
    ((module == Rows::module ? R.RegFunction(Rows::luaName, &Construct<typename Rows::Type>) : void()), ...);
}

} // namespace

void LuaBinder::RegisterDelegates(Lua::LuaRegistrar& R, const char* module)
{
    RegisterRows(R, module, DelegateTable {});
}
