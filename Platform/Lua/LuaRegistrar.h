#pragma once
// Registration of the module tree, apart from the state it fills: what a binding class's Register
// writes, one line per member, e.g.
//
//     auto c = R.Class<ZQByteArray>("ZQByteArray");
//     c.Function<&ZQByteArray::WriteInt>("WriteInt");
//
// An entry (class, static library, enum) is open for as long as its builder lives, so its end
// cannot be forgotten. The registrar keeps the tree as registered for the dump the tests compare.

#include "Lua/LuaClass.h"
#include "Lua/LuaThunk.h"

#include <lua.hpp>

#include <string>
#include <type_traits>
#include <vector>

namespace Lua {

class LuaState;

class LuaRegistrar {
public:
    explicit LuaRegistrar(LuaState& state);
    ~LuaRegistrar();
    LuaRegistrar(const LuaRegistrar&) = delete;
    LuaRegistrar& operator=(const LuaRegistrar&) = delete;

    lua_State* L() const { return L_; }

    // Entries go into the module open now; null selects the global table.
    void BeginModule(const char* name);
    void EndModule();

    // The members of one open entry; the entry ends with the builder.
    class ClassBuilder {
    public:
        ~ClassBuilder();
        ClassBuilder(const ClassBuilder&) = delete;
        ClassBuilder& operator=(const ClassBuilder&) = delete;

        template <auto... F>
        void Function(const char* name)
        {
            // A function written against the stack itself reads its own arguments.
            if constexpr (sizeof...(F) == 1 && (std::is_same_v<decltype(F), lua_CFunction> && ...))
                AddMember("function", name, (Protected<F>, ...));
            else if constexpr (sizeof...(F) == 1 && (kIsStrictly<std::remove_cv_t<decltype(F)>> && ...))
                AddMember("function", name, StrictThunkOf((F, ...)));
            else if constexpr (sizeof...(F) == 1)
                AddMember("function", name, (MethodThunk<F>, ...));
            else
                AddMember("function", name, OverloadThunk<F...>);
        }
        template <class... Sigs>
        void Constructor()
        {
            AddMember("ctor", "New", ConstructorThunk<Sigs...>);
        }
        void Eq();
        void ToString();
        template <auto M>
        void Var(const char* name)
        {
            AddAccessor(name, GetterThunk<M>, SetterThunk<M>);
        }
        template <auto M>
        void ReadOnly(const char* name)
        {
            AddAccessor(name, GetterThunk<M>, nullptr);
        }
        template <auto Get, auto Set>
        void Property(const char* name)
        {
            AddAccessor(name, GetterThunk<Get>, SetterThunk<Set>);
        }
        // An enum's value.
        void Value(const char* name, double value);

    private:
        friend class LuaRegistrar;
        ClassBuilder(LuaRegistrar& registrar, const char* name)
            : r_(registrar)
            , name_(name)
        {
        }
        void AddMember(const char* kind, const char* name, lua_CFunction function);
        void AddAccessor(const char* name, lua_CFunction getter, lua_CFunction setter);

        LuaRegistrar& r_;
        std::string name_;
    };

    // A class of C++ type T, whose instances reach scripts with its metatable; `Base` is the
    // bound base class (the language's root object class when it has none). An outside class
    // names its script-side base as `scriptBase` when that base is known by name only: `Base` is
    // then the nearest base of T along that chain that has a C++ type.
    template <class T, class Base = SystemObject>
    [[nodiscard]] ClassBuilder Class(const char* name, const ClassInfo* scriptBase = nullptr);
    // A class known by name only (outside types the stand-in does not model).
    [[nodiscard]] ClassBuilder Class(const char* name, ClassInfo* cls, const ClassInfo* base);
    [[nodiscard]] ClassBuilder StaticLib(const char* name);
    [[nodiscard]] ClassBuilder Enum(const char* name);

    // A plain function in the module open now.
    void RegFunction(const char* name, lua_CFunction function);

    // `name` inside the module open now ("Engine.UI.Button8Y").
    std::string QualifiedName(const char* name) const;

    // The tree as registered: modules, entries, kinds and member names, in order.
    std::string DumpTree() const;
    struct TreeCounts {
        int modules = 0;
        int registrations = 0;
        int functions = 0;
    };
    const TreeCounts& Counts() const { return counts_; }

private:
    ClassBuilder BeginEntry(const char* kind, const char* name, const ClassInfo* cls, const ClassInfo* base);
    void Line(std::string text, const ClassInfo* base = nullptr);

    // A line of the dump; a class entry's base is named when the dump is printed, since a base
    // registered after its subclass has no name yet when the subclass is registered.
    struct Entry {
        std::string text;
        const ClassInfo* base;
    };
    lua_State* L_;
    std::vector<Entry> lines_;
    std::vector<std::string> path_; // names of the open modules; "" for the global table
    int depth_ = 0;
    bool inEntry_ = false;
    TreeCounts counts_;
};

template <class T, class Base>
LuaRegistrar::ClassBuilder LuaRegistrar::Class(const char* name, const ClassInfo* scriptBase)
{
    static_assert(std::is_same_v<Base, SystemObject> || std::is_base_of_v<Base, T>, "a class's base is its base");
    ClassInfo& cls = ClassOf<T>();
    AdoptStandIn(L_, QualifiedName(name), &cls);
    cls.name = name;
    if constexpr (std::is_base_of_v<Engine::Object, T>) cls.toEngine = &EngineObjectOf<T>;
    if constexpr (std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
        cls.toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
    const ClassInfo* base = scriptBase ? scriptBase : &ClassOf<Base>();
    cls.base = base;
    if constexpr (std::is_polymorphic_v<T>) RecordDynamicType(typeid(T), &cls);
    return BeginEntry("class", name, &cls, base);
}

} // namespace Lua
