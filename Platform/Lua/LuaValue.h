#pragma once
// A value of any kind for argument lists that cross into or out of scripts (the shell's event
// calls): none, a number, a boolean, a text, a function or table reference, or a bound object
// (by itself, or as its Lua value held in the registry).

#include "Lua/LuaClass.h"
#include "Lua/LuaStack.h"

#include <any>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Lua {

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) { }
    template <class T>
    requires std::is_arithmetic_v<T> Value(T number)
    {
        if constexpr (std::is_same_v<T, bool>)
            value_ = number;
        else
            value_ = static_cast<double>(number);
    }
    Value(std::string text)
        : value_(std::move(text))
    {
    }
    Value(const char* text)
        : value_(std::string(text))
    {
    }
    Value(LuaFunction function)
        : value_(std::move(function))
    {
    }
    Value(LuaTable table)
        : value_(std::move(table))
    {
    }
    Value(LuaObjectRef object)
        : value_(std::move(object))
    {
    }
    template <class T>
    Value(const std::shared_ptr<T>& object)
    {
        if (object) value_ = ObjectHandle::Of(object);
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
    // The common kinds inline: event calls push them every frame.
    void Push(lua_State* L) const
    {
        switch (value_.index()) {
        case 0:
            lua_pushnil(L);
            return;
        case 1:
            lua_pushnumber(L, *std::get_if<double>(&value_));
            return;
        case 7:
            std::get_if<LuaObjectRef>(&value_)->Push(L);
            return;
        default:
            PushOther(L);
        }
    }
    // The value at a stack position (main thread).
    static Value From(lua_State* L, int index);

    const auto& Get() const { return value_; }

private:
    void PushOther(lua_State* L) const;
    std::variant<std::monostate, double, bool, std::string, LuaFunction, LuaTable, ObjectHandle, LuaObjectRef> value_;
};

using Values = std::vector<Value>;

template <>
struct Stack<Value> {
    static void Push(lua_State* L, const Value& v) { v.Push(L); }
    static bool Is(lua_State*, int) { return true; }
    static Value Check(lua_State* L, int i) { return Value::From(L, i); }
};

// A Lua table read as a list of values, items 1 to its length.
template <>
struct Stack<Values> {
    static void Push(lua_State* L, const Values& values);
    static bool Is(lua_State* L, int i) { return lua_istable(L, i) || lua_isnil(L, i); }
    static Values Check(lua_State* L, int i);
};

// A value of any type (the language's object), pushed by its runtime type: numbers, booleans, texts,
// engine objects and the runtime's own values. Other types cannot cross and raise an error.
template <>
struct Stack<std::any> {
    static void Push(lua_State* L, const std::any& v);
    static bool Is(lua_State*, int) { return true; }
    static std::any Check(lua_State* L, int i);
};

} // namespace Lua
