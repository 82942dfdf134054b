#pragma once
// A real Lua state for script-level tests: the runtime's base library on the loader path, the
// given binding classes registered into the global table, and helpers to run chunks.

#include "Lua/LuaFileLoaderBase.h"
#include "Lua/LuaRegistrar.h"
#include "Lua/LuaStack.h"
#include "Lua/LuaState.h"

#include <functional>
#include <initializer_list>
#include <string>

class ScriptState {
public:
    using Register = void (*)(Lua::LuaRegistrar&);

    explicit ScriptState(std::initializer_list<Register> wraps = {})
    {
        loader_.AddSearchPath(SEASHELL_SOURCE_DIR "/Platform/Lua/lua/?.lua");
        state.OpenLibs();
        registrar.BeginModule(nullptr);
        for (Register wrap : wraps)
            wrap(registrar);
        registrar.EndModule();
        state.Start();
    }

    // A state built the way a host builds one: `bind` fills the whole module tree before the base
    // library loads.
    struct Bound {
        Register bind;
    };
    explicit ScriptState(Bound registry)
    {
        loader_.AddSearchPath(SEASHELL_SOURCE_DIR "/Platform/Lua/lua/?.lua");
        state.OpenLibs();
        registry.bind(registrar);
        state.Start();
    }

    // Runs a chunk: "" when it succeeds, else the error text.
    std::string Run(const std::string& code)
    {
        try {
            state.DoString(code);
            return "";
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    // Evaluates an expression (raising on a script error) and reads it as T.
    template <class T>
    T Eval(const std::string& expression)
    {
        state.DoString("__result = " + expression);
        lua_getglobal(state.L(), "__result");
        T value = Lua::Check<T>(state.L(), -1);
        lua_pop(state.L(), 1);
        return value;
    }

    bool True(const std::string& expression) { return Eval<bool>("(" + expression + ") == true"); }

    template <class T>
    void SetGlobal(const char* name, const T& value)
    {
        Lua::Push(state.L(), value);
        lua_setglobal(state.L(), name);
    }

    Lua::LuaState state;
    // What the given binding classes registered (the module tree the tests compare).
    Lua::LuaRegistrar registrar {state};

private:
    Lua::LuaFileLoaderBase loader_;
};
