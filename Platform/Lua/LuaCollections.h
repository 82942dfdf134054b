#pragma once
// The language library's lists and dictionaries handed to scripts: a userdata aliasing the C++
// storage. A list is indexed from 0 and a dictionary by its keys; both tell their `Count`. Only
// a list or dictionary of the same kind passes for one (nil gives none): a Lua table does not.

#include "Engine/System/Collections/Dictionary.h"
#include "Engine/System/Collections/List.h"
#include "Lua/LuaArray.h"

#include <memory>
#include <string_view>

namespace Lua {

template <class T>
ClassInfo& ListClass()
{
    ClassInfo& cls = ClassOf<System::Collections::List<T>>();
    if (cls.name.empty()) {
        cls.name = "List";
        cls.base = NamedClass("System.Collections.List");
    }
    return cls;
}

template <class T>
struct SequenceOf<System::Collections::List<T>> {
    using Element = T;
    static ClassInfo& Class() { return ListClass<T>(); }
    static constexpr const char* kSize = "Count";
};

template <class K, class V>
ClassInfo& DictionaryClass()
{
    ClassInfo& cls = ClassOf<System::Collections::Dictionary<K, V>>();
    if (cls.name.empty()) {
        cls.name = "Dictionary";
        cls.base = NamedClass("System.Collections.Dictionary");
    }
    return cls;
}

inline constexpr const char* kKeyNotFound = "The given key was not present in the dictionary.";

template <class K, class V>
System::Collections::Dictionary<K, V>* DictionarySelf(lua_State* L)
{
    Box* box = ToBox(L, 1);
    ClassInfo& cls = DictionaryClass<K, V>();
    if (!box || box->handle.cls != &cls) ArgError(L, 1, cls.name);
    return static_cast<System::Collections::Dictionary<K, V>*>(box->handle.ptr);
}

template <class K, class V>
int DictionaryIndexThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        auto* dict = DictionarySelf<K, V>(L);
        if (lua_type(L, 2) == LUA_TSTRING && std::string_view(lua_tostring(L, 2)) == "Count") {
            lua_pushnumber(L, static_cast<lua_Number>(dict->Count()));
            return 1;
        }
        const V* value = dict->Find(Check<K>(L, 2));
        if (!value) throw LuaException(kKeyNotFound);
        Push(L, *value);
        return 1;
    });
}

template <class K, class V>
int DictionaryNewIndexThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        auto* dict = DictionarySelf<K, V>(L);
        K key = Check<K>(L, 2);
        dict->Set(key, Check<V>(L, 3));
        return 0;
    });
}

template <class K, class V>
int DictionaryCountThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        lua_pushnumber(L, static_cast<lua_Number>(DictionarySelf<K, V>(L)->Count()));
        return 1;
    });
}

template <class T>
struct Stack<std::shared_ptr<System::Collections::List<T>>> {
    using List = System::Collections::List<T>;
    static void Push(lua_State* L, const std::shared_ptr<List>& v) { PushSequence(L, v); }
    static bool Is(lua_State* L, int i)
    {
        Box* box = ToBox(L, i);
        return lua_isnil(L, i) || (box && box->handle.cls == &ListClass<T>());
    }
    static std::shared_ptr<List> Check(lua_State* L, int i)
    {
        if (lua_isnoneornil(L, i)) return nullptr;
        auto list = ShareContainer<List>(L, i, ListClass<T>());
        if (!list) ObjectArgError(L, i, &ListClass<T>());
        return list;
    }
};

template <class K, class V>
struct Stack<std::shared_ptr<System::Collections::Dictionary<K, V>>> {
    using Dict = System::Collections::Dictionary<K, V>;
    static void Push(lua_State* L, const std::shared_ptr<Dict>& v)
    {
        PushContainer(L, v, DictionaryClass<K, V>(), DictionaryIndexThunk<K, V>, DictionaryNewIndexThunk<K, V>,
            DictionaryCountThunk<K, V>);
    }
    static bool Is(lua_State* L, int i)
    {
        Box* box = ToBox(L, i);
        return lua_isnil(L, i) || (box && box->handle.cls == &DictionaryClass<K, V>());
    }
    static std::shared_ptr<Dict> Check(lua_State* L, int i)
    {
        if (lua_isnoneornil(L, i)) return nullptr;
        auto dict = ShareContainer<Dict>(L, i, DictionaryClass<K, V>());
        if (!dict) ObjectArgError(L, i, &DictionaryClass<K, V>());
        return dict;
    }
};

} // namespace Lua
