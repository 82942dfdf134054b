/*
 * Builds the tables scripts see for modules, classes, static libraries and enums, together with a
 * text record of the same tree. Each Begin call leaves its table on top of the Lua stack, member
 * calls write into that top table, and the matching End call pops it, so the calls must nest
 * strictly. builder_ tracks the path, the current entry and the indentation, and DumpTree prints
 * the collected lines and counts. CountError and InvalidArguments throw for native calls with bad
 * arguments.
 */
#include "Lua/LuaRegister.h"

#include <mutex>
#include <unordered_map>

namespace Lua {

std::string WithTraceback(lua_State* L, const std::string& message)
{
    // Level 1 starts the trace at the caller of the running function. The text is copied before
    // the pop, after which Lua may collect it.
    luaL_traceback(L, L, message.c_str(), 1);
    std::string text = lua_tostring(L, -1);
    lua_pop(L, 1);
    return text;
}

void CountError(int given)
{
    throw LuaException("no overload for method takes '" + std::to_string(given) + "' arguments");
}

void InvalidArguments(lua_State* L, const char* prefix, const std::string& name)
{
    throw LuaException(WithTraceback(L, prefix + name));
}

namespace {

std::string Indent(int depth)
{
    return std::string(static_cast<size_t>(depth) * 2, ' ');
}

} // namespace

void LuaState::BeginModule(const char* name)
{
    lua_State* L = core_->L;
    if (!name) {
        lua_pushvalue(L, LUA_GLOBALSINDEX);
        builder_.lines.push_back(Indent(builder_.depth) + "module _G");
    } else {
        // An existing table is reused, so a module can be opened again to add to it; a value of
        // another type is replaced.
        lua_getfield(L, -1, name);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushvalue(L, -1);
            lua_setfield(L, -3, name);
        }
        builder_.lines.push_back(Indent(builder_.depth) + "module " + name);
    }
    // The global module adds an empty part to keep the path in step with EndModule. QualifiedName
    // skips it, so the parts "", "A", "B" and the name "C" give "A.B.C".
    builder_.path.push_back(name ? name : "");
    counts_.modules++;
    builder_.depth++;
}

void LuaState::AdoptStandIn(const std::string& fullName, ClassInfo* cls)
{
    lua_State* L = core_->L;
    ClassInfo* previous = NamedClass(fullName);
    BindClassName(fullName, cls);
    if (previous == cls) return;
    lua_pushlightuserdata(L, previous);
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_pushlightuserdata(L, cls);
    lua_rawget(L, LUA_REGISTRYINDEX);
    bool standInHasTable = lua_istable(L, -2);
    bool classHasTable = lua_istable(L, -1);
    lua_pop(L, 1);
    if (standInHasTable && !classHasTable) {
        lua_pushlightuserdata(L, cls);
        lua_insert(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    } else if (standInHasTable) {
        // Both were used as bases already: the stand-in's subclasses reach the class through it.
        PushMetatable(L, cls);
        lua_setfield(L, -2, ".base");
        lua_pop(L, 1);
    } else {
        lua_pop(L, 1);
    }
}

std::string LuaState::QualifiedName(const char* name) const
{
    std::string full;
    for (const auto& part : builder_.path)
        if (!part.empty()) full += part + ".";
    return full + name;
}

void LuaState::EndModule()
{
    lua_pop(core_->L, 1);
    if (!builder_.path.empty()) builder_.path.pop_back();
    builder_.depth--;
}

void LuaState::BeginEntry(const char* kind, const char* name, const ClassInfo* cls, const ClassInfo* base)
{
    lua_State* L = core_->L;
    PushMetatable(L, cls);
    lua_pushstring(L, name);
    lua_setfield(L, -2, ".name");
    if (base) {
        PushMetatable(L, base);
        lua_setfield(L, -2, ".base");
    }
    // The copy is stored in the enclosing module, which now lies third from the top; the original
    // stays there for the members.
    lua_pushvalue(L, -1);
    lua_setfield(L, -3, name);
    // The base is kept as a pointer and put through Canonical only when the tree is printed.
    builder_.lines.emplace_back(Indent(builder_.depth) + kind + " " + name, base);
    builder_.entry = name;
    builder_.inEntry = true;
    counts_.registrations++;
    builder_.depth++;
}

void LuaState::BeginClass(const char* name, const ClassInfo* cls, const ClassInfo* base)
{
    BeginEntry("class", name, cls, base);
}

// Also closes static libraries and enums, since each of them leaves one table on the stack.
void LuaState::EndClass()
{
    lua_pop(core_->L, 1);
    builder_.inEntry = false;
    builder_.depth--;
}

// In module A.B, the library Utils gets the key "static:A.B.Utils".
void LuaState::BeginStaticLibs(const char* name)
{
    // Keyed by full name: libraries of one simple name in two modules are two tables.
    BeginEntry("static", name, NamedClass("static:" + QualifiedName(name)), nullptr);
}

void LuaState::EndStaticLibs()
{
    EndClass();
}

void LuaState::BeginEnum(const char* name)
{
    lua_State* L = core_->L;
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setfield(L, -3, name);
    builder_.lines.push_back(Indent(builder_.depth) + "enum " + name);
    builder_.entry = name;
    builder_.inEntry = true;
    counts_.registrations++;
    builder_.depth++;
}

void LuaState::EnumValue(const char* name, double value)
{
    lua_pushnumber(core_->L, value);
    lua_setfield(core_->L, -2, name);
    builder_.lines.push_back(Indent(builder_.depth) + "value " + name);
}

void LuaState::EndEnum()
{
    EndClass();
}

void LuaState::AddMember(const char* kind, const char* name, lua_CFunction function, const char* table)
{
    lua_State* L = core_->L;
    // With a table name the function goes into that sub-table, which must already exist. Its
    // upvalue is the member name behind its entry, such as "Button.Click".
    if (table) lua_getfield(L, -1, table);
    lua_pushstring(L, (builder_.entry + "." + name).c_str());
    lua_pushcclosure(L, function, 1);
    lua_setfield(L, -2, name);
    if (table) lua_pop(L, 1);
    builder_.lines.push_back(Indent(builder_.depth) + kind + " " + name);
}

void LuaState::RegFunction(const char* name, lua_CFunction function)
{
    lua_State* L = core_->L;
    lua_pushstring(L, name);
    lua_pushcclosure(L, function, 1);
    lua_setfield(L, -2, name);
    builder_.lines.push_back(Indent(builder_.depth) + "function " + name);
    // Functions inside an entry belong to it; only those set directly in a module are counted.
    if (!builder_.inEntry) counts_.functions++;
}

void LuaState::Eq()
{
    lua_pushcfunction(core_->L, EqualsThunk);
    lua_setfield(core_->L, -2, "__eq");
    builder_.lines.push_back(Indent(builder_.depth) + "__eq");
}

void LuaState::ToString()
{
    lua_pushcfunction(core_->L, ToStringThunk);
    lua_setfield(core_->L, -2, "__tostring");
    builder_.lines.push_back(Indent(builder_.depth) + "__tostring");
}

void LuaState::AddAccessor(const char* name, lua_CFunction getter, lua_CFunction setter)
{
    lua_State* L = core_->L;
    std::string qualified = name;
    // Getters and setters live in separate sub-tables, so a property without a setter gets no
    // entry in .set and is recorded as readonly.
    lua_getfield(L, -1, ".get");
    lua_pushstring(L, name);
    lua_pushcclosure(L, getter, 1);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
    if (setter) {
        lua_getfield(L, -1, ".set");
        lua_pushstring(L, name);
        lua_pushcclosure(L, setter, 1);
        lua_setfield(L, -2, name);
        lua_pop(L, 1);
    }
    builder_.lines.push_back(Indent(builder_.depth) + (setter ? "var " : "readonly ") + name);
}

void LuaState::ResetTree()
{
    // Only the record is cleared; the Lua tables, the path and the depth stay as they are.
    builder_.lines.clear();
    counts_ = {};
}

std::string LuaState::DumpTree() const
{
    std::string text;
    for (const auto& line : builder_.lines) {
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
