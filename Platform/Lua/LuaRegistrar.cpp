/*
 * Builds nested Lua tables on the stack and records each step as an indented line for the dump.
 * The table being filled stays on top of the stack: BeginModule and BeginEntry leave it there, the
 * member methods set fields on it, and EndModule or the builder's destructor pops it. Entries and
 * modules must therefore close in reverse order, with the stack balanced in between.
 */
#include "Lua/LuaRegistrar.h"

#include "Lua/LuaState.h"

namespace Lua {

LuaRegistrar::LuaRegistrar(LuaState& state)
    : L_(state.L())
{
}

LuaRegistrar::~LuaRegistrar()
{
    // Modules left open keep their tables on the stack; drop them with the registrar.
    if (!path_.empty()) lua_pop(L_, static_cast<int>(path_.size()));
}

void LuaRegistrar::Line(std::string text, const ClassInfo* base)
{
    // Two spaces per level: depth_ 2 indents by four. Openers write their own line before raising
    // depth_, so members sit one level deeper.
    lines_.push_back({std::string(static_cast<size_t>(depth_) * 2, ' ') + text, base});
}

void LuaRegistrar::BeginModule(const char* name)
{
    if (!name) {
        lua_pushvalue(L_, LUA_GLOBALSINDEX);
        Line("module _G");
    } else {
        // A named module needs its parent's table on top, so the global module has to be opened
        // first. A table already there is reused, which lets a module be opened again without
        // losing its contents.
        lua_getfield(L_, -1, name);
        if (!lua_istable(L_, -1)) {
            lua_pop(L_, 1);
            lua_newtable(L_);
            lua_pushvalue(L_, -1);
            // The stack is parent, new table, copy; the copy goes into the parent at -3 and the
            // new table stays open.
            lua_setfield(L_, -3, name);
        }
        Line(std::string("module ") + name);
    }
    // The global table is recorded as "" so that path_ has one element per table on the stack, the
    // number the destructor pops.
    path_.push_back(name ? name : "");
    counts_.modules++;
    depth_++;
}

void LuaRegistrar::EndModule()
{
    if (path_.empty()) return;
    lua_pop(L_, 1);
    path_.pop_back();
    depth_--;
}

std::string LuaRegistrar::QualifiedName(const char* name) const
{
    // With path_ holding "", "Engine" and "UI", the name "Button" gives "Engine.UI.Button".
    std::string full;
    for (const auto& part : path_)
        if (!part.empty()) full += part + ".";
    return full + name;
}

LuaRegistrar::ClassBuilder LuaRegistrar::BeginEntry(
    const char* kind, const char* name, const ClassInfo* cls, const ClassInfo* base)
{
    if (cls) {
        PushMetatable(L_, cls);
        lua_pushstring(L_, name);
        lua_setfield(L_, -2, ".name");
        if (base) {
            PushMetatable(L_, base);
            lua_setfield(L_, -2, ".base");
        }
    } else {
        lua_newtable(L_);
    }
    // lua_setfield consumes this copy, leaving the entry's own table on top for the builder.
    lua_pushvalue(L_, -1);
    lua_setfield(L_, -3, name);
    Line(std::string(kind) + " " + name, base);
    inEntry_ = true;
    counts_.registrations++;
    depth_++;
    // Built directly in the caller's variable, so the destructor that pops the table runs once.
    return ClassBuilder(*this, name);
}

LuaRegistrar::ClassBuilder LuaRegistrar::Class(const char* name, ClassInfo* cls, const ClassInfo* base)
{
    return BeginEntry("class", name, cls, base);
}

LuaRegistrar::ClassBuilder LuaRegistrar::StaticLib(const char* name)
{
    // Keyed by full name: libraries of one simple name in two modules are two tables.
    return BeginEntry("static", name, NamedClass("static:" + QualifiedName(name)), nullptr);
}

LuaRegistrar::ClassBuilder LuaRegistrar::Enum(const char* name)
{
    return BeginEntry("enum", name, nullptr, nullptr);
}

LuaRegistrar::ClassBuilder::~ClassBuilder()
{
    // Pops whatever is on top, so the builder must die before its module is ended or another entry
    // is opened.
    lua_pop(r_.L_, 1);
    r_.inEntry_ = false;
    r_.depth_--;
}

void LuaRegistrar::RegFunction(const char* name, lua_CFunction function)
{
    lua_pushstring(L_, name);
    lua_pushcclosure(L_, function, 1);
    lua_setfield(L_, -2, name);
    Line(std::string("function ") + name);
    if (!inEntry_) counts_.functions++;
}

void LuaRegistrar::ClassBuilder::AddMember(const char* kind, const char* name, lua_CFunction function)
{
    lua_State* L = r_.L_;
    // The qualified name travels as upvalue 1: member "WriteInt" of entry "ZQByteArray" carries
    // "ZQByteArray.WriteInt".
    lua_pushstring(L, (name_ + "." + name).c_str());
    lua_pushcclosure(L, function, 1);
    lua_setfield(L, -2, name);
    r_.Line(std::string(kind) + " " + name);
}

void LuaRegistrar::ClassBuilder::Eq()
{
    lua_pushcfunction(r_.L_, EqualsThunk);
    lua_setfield(r_.L_, -2, "__eq");
    r_.Line("__eq");
}

void LuaRegistrar::ClassBuilder::ToString()
{
    lua_pushcfunction(r_.L_, ToStringThunk);
    lua_setfield(r_.L_, -2, "__tostring");
    r_.Line("__tostring");
}

void LuaRegistrar::ClassBuilder::Value(const char* name, double value)
{
    lua_pushnumber(r_.L_, value);
    lua_setfield(r_.L_, -2, name);
    r_.Line(std::string("value ") + name);
}

void LuaRegistrar::ClassBuilder::AddAccessor(const char* name, lua_CFunction getter, lua_CFunction setter)
{
    lua_State* L = r_.L_;
    for (auto [table, function] : {std::pair {".get", getter}, std::pair {".set", setter}}) {
        if (!function) continue;
        // The subtable must already exist in the entry, since setting a field on nil raises a Lua
        // error.
        lua_getfield(L, -1, table);
        lua_pushstring(L, name);
        lua_pushcclosure(L, function, 1);
        lua_setfield(L, -2, name);
        lua_pop(L, 1);
    }
    r_.Line(std::string(setter ? "var " : "readonly ") + name);
}

std::string LuaRegistrar::DumpTree() const
{
    std::string text;
    for (const auto& line : lines_) {
        text += line.text;
        if (const ClassInfo* base = Canonical(line.base))
            text += " : " + (base->fullName.empty() ? base->name : base->fullName);
        text += "\n";
    }
    text += std::to_string(counts_.modules) + " modules, " + std::to_string(counts_.registrations) +
        " registrations, " + std::to_string(counts_.functions) + " functions\n";
    return text;
}

} // namespace Lua
