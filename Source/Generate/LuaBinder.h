#pragma once
// The registry of the scripts' view of the shell: Bind fills a new Lua state with the whole
// module tree (every exposed class and every callback constructor) before any script runs.

#include <cstdint>

namespace Lua {
class LuaRegistrar;
class LuaState;
} // namespace Lua

class LuaBinder {
public:
    static void Bind(Lua::LuaState& L);
    // The same into a registrar, which keeps the tree as registered.
    static void Bind(Lua::LuaRegistrar& R);

    // Installs Bind, then the callback factory, as the registry step of every new host state.
    static void Install();

    // The callback constructors whose module key is `module` (a full module path, "Engine.Events"),
    // in the callback type table's order, into the module open now.
    static void RegisterDelegates(Lua::LuaRegistrar& R, const char* module);

    // One row of the module tree, in registration order.
    struct Row {
        enum class Kind : uint8_t {
            Module, // opens `name` inside the current module (null: the global table)
            End, // closes the current module
            Class, // an outside class with no members of its own, `base` its base's full name; `join`
                   // ties it to the stand-in's type for it, where there is one
            Enum,
            StaticLib,
            Wrapped, // a class registered by its binding class `wrap` (null until that class exists)
            Delegates, // the callback constructors whose module key is `name` (RegisterDelegates)
        };
        Kind kind;
        const char* name;
        const char* base = nullptr;
        void (*wrap)(Lua::LuaRegistrar&) = nullptr;
        void (*join)(Lua::LuaRegistrar&, const char* name, const char* base) = nullptr;
    };
};
