#pragma once
// The registry of the scripts' view of the shell: Bind fills a new Lua state with the whole
// module tree (every exposed class and every callback constructor) before any script runs.

#include <cstdint>

namespace Lua {
class LuaState;
}

class LuaBinder {
public:
    static void Bind(Lua::LuaState& L);

    // Installs Bind, then the callback factory, as the registry step of every new host state.
    static void Install();

    // Registers the script-side constructors of the callback types whose module is `module`, in the
    // order of the callback type table.
    static void RegisterDelegates(Lua::LuaState& L, const char* module);

    // One row of the module tree, in registration order.
    struct Row {
        enum class Kind : uint8_t {
            Module, // opens `name` inside the current module (null: the global table)
            End, // closes the current module
            Class, // an outside class with no members of its own, `base` its base's full name
            Enum,
            StaticLib,
            Wrapped, // a class registered by its binding class `wrap` (null until that class exists)
            Delegates, // the callback constructors whose module key is `name`
        };
        Kind kind;
        const char* name;
        const char* base = nullptr;
        void (*wrap)(Lua::LuaState&) = nullptr;
    };
};
