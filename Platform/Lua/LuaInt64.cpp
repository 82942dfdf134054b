/*
 * Gives scripts 64-bit integers as userdata that hold raw bits and a signedness flag. OpenInt64
 * must run first on a state, because it stores the two metatables that PushBits attaches and
 * ToInt64Box recognises values by. The arithmetic and comparison metamethods read both arguments
 * through Operand, and if either one is an unsigned box the whole operation is unsigned. The
 * native push and check functions share the same boxes but take no text.
 */
#include "Lua/LuaInt64.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace Lua {

namespace {

// Only the addresses of these two matter: they are registry keys that no other object can share.
char kInt64Key;
char kUInt64Key;

struct Int64Box {
    uint64_t bits;
    bool isUnsigned;
};

// Size alone would let a foreign userdata through, so the metatable must also be one of the two.
// The stack is balanced again before the last line, which keeps a negative index valid there.
Int64Box* ToInt64Box(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) != sizeof(Int64Box)) return nullptr;
    if (!lua_getmetatable(L, index)) return nullptr;
    lua_pushlightuserdata(L, &kInt64Key);
    lua_rawget(L, LUA_REGISTRYINDEX);
    bool ours = lua_rawequal(L, -1, -2);
    lua_pop(L, 1);
    lua_pushlightuserdata(L, &kUInt64Key);
    lua_rawget(L, LUA_REGISTRYINDEX);
    ours = ours || lua_rawequal(L, -1, -2);
    lua_pop(L, 2);
    return ours ? static_cast<Int64Box*>(lua_touserdata(L, index)) : nullptr;
}

void PushBits(lua_State* L, uint64_t bits, bool isUnsigned)
{
    auto* box = static_cast<Int64Box*>(lua_newuserdata(L, sizeof(Int64Box)));
    box->bits = bits;
    box->isUnsigned = isUnsigned;
    lua_pushlightuserdata(L, isUnsigned ? &kUInt64Key : &kInt64Key);
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_setmetatable(L, -2);
}

// An operand of the metamethods: an int64 box, a number, or a decimal string.
uint64_t Operand(lua_State* L, int index, bool* isUnsigned)
{
    if (Int64Box* box = ToInt64Box(L, index)) {
        *isUnsigned = *isUnsigned || box->isUnsigned;
        return box->bits;
    }
    if (lua_type(L, index) == LUA_TSTRING) {
        const char* text = lua_tostring(L, index);
        char* end = nullptr;
        errno = 0;
        // The sign picks the parser so that both ranges fit: "-1" becomes all bits set, while
        // "18446744073709551615" needs the unsigned one. Text by itself does not make the
        // operation unsigned.
        uint64_t v =
            text[0] == '-' ? static_cast<uint64_t>(std::strtoll(text, &end, 10)) : std::strtoull(text, &end, 10);
        // errno catches overflow, end == text catches text without digits, and the last test
        // catches a tail as in "12x".
        if (errno != 0 || end == text || *end != '\0')
            throw LuaException("invalid 64-bit integer text: " + std::string(text));
        return v;
    }
    if (lua_type(L, index) == LUA_TNUMBER) return NumberToInteger<uint64_t>(lua_tonumber(L, index));
    ArgError(L, index, "int64");
}

template <class Op>
int Arith(lua_State* L, Op op)
{
    return ProtectedCall(L, [&] {
        bool isUnsigned = false;
        uint64_t a = Operand(L, 1, &isUnsigned);
        uint64_t b = Operand(L, 2, &isUnsigned);
        PushBits(L, op(a, b, isUnsigned), isUnsigned);
        return 1;
    });
}

template <class Op>
int Compare(lua_State* L, Op op)
{
    return ProtectedCall(L, [&] {
        bool isUnsigned = false;
        uint64_t a = Operand(L, 1, &isUnsigned);
        uint64_t b = Operand(L, 2, &isUnsigned);
        // Signedness changes the order: int64 -1 against uint64 1 is read as 18446744073709551615
        // and so is the larger.
        lua_pushboolean(L, isUnsigned ? op(a, b) : op(static_cast<int64_t>(a), static_cast<int64_t>(b)));
        return 1;
    });
}

// Signed division truncates toward zero, so -7 / 2 is -3 and -7 % 2 is -1, where plain Lua numbers
// would give a modulus of 1.
uint64_t Divide(uint64_t a, uint64_t b, bool isUnsigned, bool remainder)
{
    if (b == 0) throw LuaException("attempt to divide by zero");
    if (isUnsigned) return remainder ? a % b : a / b;
    auto sa = static_cast<int64_t>(a), sb = static_cast<int64_t>(b);
    if (sb == -1) return remainder ? 0 : static_cast<uint64_t>(0) - a; // avoids INT64_MIN / -1
    return static_cast<uint64_t>(remainder ? sa % sb : sa / sb);
}

int Add(lua_State* L)
{
    // Unsigned arithmetic wraps without undefined behaviour and gives the right bits for signed
    // values too: -1 + 1 is 0.
    return Arith(L, [](uint64_t a, uint64_t b, bool) { return a + b; });
}
int Sub(lua_State* L)
{
    return Arith(L, [](uint64_t a, uint64_t b, bool) { return a - b; });
}
int Mul(lua_State* L)
{
    return Arith(L, [](uint64_t a, uint64_t b, bool) { return a * b; });
}
int Div(lua_State* L)
{
    return Arith(L, [](uint64_t a, uint64_t b, bool u) { return Divide(a, b, u, false); });
}
int Mod(lua_State* L)
{
    return Arith(L, [](uint64_t a, uint64_t b, bool u) { return Divide(a, b, u, true); });
}
int Unm(lua_State* L)
{
    // Lua passes the operand of a unary minus twice, so Arith finds a second argument to read.
    return Arith(L, [](uint64_t a, uint64_t, bool) { return uint64_t(0) - a; });
}
int Eq(lua_State* L)
{
    return Compare(L, [](auto a, auto b) { return a == b; });
}
int Lt(lua_State* L)
{
    return Compare(L, [](auto a, auto b) { return a < b; });
}
int Le(lua_State* L)
{
    return Compare(L, [](auto a, auto b) { return a <= b; });
}

int ToString(lua_State* L)
{
    Int64Box* box = ToInt64Box(L, 1);
    // Raised before the string below exists, since a Lua error may jump past destructors.
    if (!box) return luaL_argerror(L, 1, "int64 expected");
    std::string text = box->isUnsigned ? std::to_string(box->bits) : std::to_string(static_cast<int64_t>(box->bits));
    lua_pushstring(L, text.c_str());
    return 1;
}

int New(lua_State* L, bool isUnsigned)
{
    return ProtectedCall(L, [&] {
        bool ignored = false;
        // The constructor alone decides signedness: uint64.new of an int64 -1 keeps the bits and
        // prints 18446744073709551615.
        uint64_t bits = lua_isnoneornil(L, 1) ? 0 : Operand(L, 1, &ignored);
        PushBits(L, bits, isUnsigned);
        return 1;
    });
}
int NewInt64(lua_State* L)
{
    return New(L, false);
}
int NewUInt64(lua_State* L)
{
    return New(L, true);
}

int ToNumber(lua_State* L)
{
    return ProtectedCall(L, [L] {
        bool isUnsigned = false;
        uint64_t bits = Operand(L, 1, &isUnsigned);
        // Going through int64_t first keeps -1 from turning into about 1.8e19. Beyond 2^53 the
        // double rounds: 9007199254740993 gives 9007199254740992.
        lua_pushnumber(
            L, isUnsigned ? static_cast<lua_Number>(bits) : static_cast<lua_Number>(static_cast<int64_t>(bits)));
        return 1;
    });
}

void MakeMetatable(lua_State* L, void* key, const char* name, lua_CFunction make)
{
    const luaL_Reg methods[] = {
        {"__add", Add},
        {"__sub", Sub},
        {"__mul", Mul},
        {"__div", Div},
        {"__mod", Mod},
        {"__unm", Unm},
        {"__eq", Eq},
        {"__lt", Lt},
        {"__le", Le},
        {"__tostring", ToString},
        {nullptr, nullptr},
    };
    lua_newtable(L);
    luaL_register(L, nullptr, methods);
    lua_pushlightuserdata(L, key);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_pop(L, 1);
    const luaL_Reg functions[] = {{"new", make}, {"tonum", ToNumber}, {"tostring", ToString}, {nullptr, nullptr}};
    lua_newtable(L);
    luaL_register(L, nullptr, functions);
    lua_setglobal(L, name);
}

} // namespace

void OpenInt64(lua_State* L)
{
    MakeMetatable(L, &kInt64Key, "int64", NewInt64);
    MakeMetatable(L, &kUInt64Key, "uint64", NewUInt64);
}

void PushInt64(lua_State* L, int64_t value)
{
    PushBits(L, static_cast<uint64_t>(value), false);
}
void PushUInt64(lua_State* L, uint64_t value)
{
    PushBits(L, value, true);
}

bool IsInt64(lua_State* L, int index)
{
    // The type is tested directly because lua_isnumber would also accept numeric strings, which
    // the check functions below reject.
    return lua_type(L, index) == LUA_TNUMBER || ToInt64Box(L, index) != nullptr;
}

int64_t CheckInt64(lua_State* L, int index)
{
    if (Int64Box* box = ToInt64Box(L, index)) return static_cast<int64_t>(box->bits);
    if (lua_type(L, index) == LUA_TNUMBER) return NumberToInteger<int64_t>(lua_tonumber(L, index));
    ArgError(L, index, "int64");
}

uint64_t CheckUInt64(lua_State* L, int index)
{
    if (Int64Box* box = ToInt64Box(L, index)) return box->bits;
    if (lua_type(L, index) == LUA_TNUMBER) return NumberToInteger<uint64_t>(lua_tonumber(L, index));
    ArgError(L, index, "uint64");
}

} // namespace Lua
