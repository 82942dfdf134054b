// The `struct` module: binary packing of Lua values.
//   struct.pack(fmt, ...) -> string
//   struct.unpack(fmt, s [, pos]) -> values..., next position
//   struct.size(fmt) -> bytes
// Format letters: > < = endianness (big, little, native); ![n] maximum alignment (native
// without n); x pad byte; b B char; h H short; l L long; T size_t; i[n] I[n] integer of n bytes
// (default int); f float; d double; c[n] char field of n bytes (c0: length from the string when
// packing, from the previous value when unpacking); s zero-terminated string; blanks ignored.

#include "Lua/LuaConvert.h"

#include <lua.hpp>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace Lua {

namespace {

// Widest integer an `i` or `I` count may ask for, matching the 64-bit accumulator that integers
// are packed from and read into.
constexpr int kMaxIntSize = 8;

struct NativeAlign {
    char c;
    double d;
};
// The compiler pads after the char until the double is aligned, so this offset is the alignment of
// a double; a bare `!` uses it.
constexpr size_t kNativeAlign = offsetof(NativeAlign, d);

bool NativeLittle()
{
    // A 16-bit 1 keeps its set byte first in memory only on a little-endian machine.
    const uint16_t one = 1;
    return *reinterpret_cast<const uint8_t*>(&one) == 1;
}

// Settings carried along the format string. A control letter changes them for the options after
// it, and each call starts again with native order and alignment 1, which means no padding until
// `!` appears.
struct Header {
    bool little;
    size_t align;
};

// Tells a missing count from an explicit zero: `c` yields the fallback 1, while `c0` yields 0,
// which the callers treat as a variable length.
size_t ReadCount(const char** fmt, size_t fallback)
{
    if (!std::isdigit(static_cast<unsigned char>(**fmt))) return fallback;
    size_t n = 0;
    while (std::isdigit(static_cast<unsigned char>(**fmt))) {
        n = n * 10 + static_cast<size_t>(*(*fmt)++ - '0');
        if (n > 0x7fffffff) break;
    }
    return n;
}

// Size of one option; `fmt` advances past its count.
size_t OptionSize(lua_State* L, char opt, const char** fmt)
{
    switch (opt) {
    case 'B':
    case 'b':
        return 1;
    case 'H':
    case 'h':
        return sizeof(short);
    case 'L':
    case 'l':
        return sizeof(long);
    case 'T':
        return sizeof(size_t);
    case 'f':
        return sizeof(float);
    case 'd':
        return sizeof(double);
    case 'x':
        return 1;
    case 'c':
        return ReadCount(fmt, 1);
    case 'i':
    case 'I': {
        size_t n = ReadCount(fmt, sizeof(int));
        if (n < 1 || n > kMaxIntSize) luaL_error(L, "integral size %d is larger than limit of %d", (int)n, kMaxIntSize);
        return n;
    }
    default:
        // Reached by `s`, whose length is known only from its data. Size 0 also makes Gap return
        // 0, so strings are never aligned.
        return 0;
    }
}

// Padding needed before an option. An option aligns to its own size, capped by the `!` setting: at
// offset 5, size 4 under `!8` gives align 4 and (4 - 1) & 3 = 3 bytes; at offset 4 the outer mask
// turns 4 into 0. Sizes below the cap that are not powers of two, such as `i3`, get no padding.
size_t Gap(size_t offset, size_t size, const Header& h)
{
    size_t align = size < h.align ? size : h.align;
    if (align <= 1 || (align & (align - 1)) != 0) return 0;
    return (align - (offset & (align - 1))) & (align - 1);
}

// Handles the header letters; returns false for other letters.
bool Controls(lua_State* L, char opt, const char** fmt, Header& h)
{
    switch (opt) {
    case ' ':
        return true;
    case '>':
        h.little = false;
        return true;
    case '<':
        h.little = true;
        return true;
    case '=':
        h.little = NativeLittle();
        return true;
    case '!': {
        size_t a = ReadCount(fmt, kNativeAlign);
        // Gap masks with align - 1, which works only for powers of two. Zero needs its own test
        // because it would pass the bit test.
        if (a == 0 || (a & (a - 1)) != 0) luaL_error(L, "alignment %d is not a power of 2", (int)a);
        h.align = a;
        return true;
    }
    default:
        return false;
    }
}

bool IsOption(char opt)
{
    // strchr also finds the terminating zero of its search string, so a zero character is excluded
    // separately.
    return std::strchr("bBhHlLTiIfdxcs", opt) != nullptr && opt != '\0';
}

// Emits the low `size` bytes, lowest first, filling from the front for little endian and from the
// back for big. 0x0102 in two bytes becomes 02 01 or 01 02; higher bits are dropped, so 300 as `B`
// stores 44.
void PutInteger(luaL_Buffer* b, lua_Number value, bool little, size_t size)
{
    uint64_t bits = NumberToInteger<uint64_t>(value);
    char buf[kMaxIntSize];
    for (size_t i = 0; i < size; i++) {
        buf[little ? i : size - 1 - i] = static_cast<char>(bits & 0xff);
        bits >>= 8;
    }
    luaL_addlstring(b, buf, size);
}

void PutFloat(luaL_Buffer* b, const void* raw, size_t size, bool little)
{
    char buf[sizeof(double)];
    std::memcpy(buf, raw, size);
    if (little != NativeLittle())
        for (size_t i = 0; i < size / 2; i++)
            std::swap(buf[i], buf[size - 1 - i]);
    luaL_addlstring(b, buf, size);
}

int Pack(lua_State* L)
{
    const char* fmt = luaL_checkstring(L, 1);
    Header h {NativeLittle(), 1};
    int arg = 2;
    // Bytes written so far, padding included; alignment is therefore relative to the start of the
    // result, not to any memory address.
    size_t total = 0;
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    while (*fmt) {
        char opt = *fmt++;
        if (Controls(L, opt, &fmt, h)) continue;
        if (!IsOption(opt)) luaL_error(L, "invalid format option '%c'", opt);
        size_t size = OptionSize(L, opt, &fmt);
        size_t gap = Gap(total, size, h);
        total += gap;
        while (gap-- > 0)
            luaL_addchar(&b, '\0');
        switch (opt) {
        case 'b':
        case 'B':
        case 'h':
        case 'H':
        case 'l':
        case 'L':
        case 'T':
        case 'i':
        case 'I':
            PutInteger(&b, luaL_checknumber(L, arg++), h.little, size);
            break;
        case 'x':
            luaL_addchar(&b, '\0');
            break;
        case 'f': {
            float v = static_cast<float>(luaL_checknumber(L, arg++));
            PutFloat(&b, &v, sizeof v, h.little);
            break;
        }
        case 'd': {
            double v = luaL_checknumber(L, arg++);
            PutFloat(&b, &v, sizeof v, h.little);
            break;
        }
        case 'c':
        case 's': {
            size_t len = 0;
            const char* s = luaL_checklstring(L, arg++, &len);
            // `c0` writes the whole string and stores no length, so the format has to pack one
            // just before it: pack("Bc0", 3, "abc") gives the byte 3 followed by abc.
            if (opt == 'c' && size == 0) size = len;
            if (opt == 'c') {
                // A longer string is cut to the field width, a shorter one is refused rather than
                // padded. `arg` has already moved on, hence arg - 1 in the error.
                luaL_argcheck(L, len >= size, arg - 1, "string too short");
                luaL_addlstring(&b, s, size);
            } else {
                // An embedded zero would end the string early when it is unpacked.
                luaL_argcheck(L, std::strlen(s) == len, arg - 1, "string contains zeros");
                luaL_addlstring(&b, s, len);
                luaL_addchar(&b, '\0');
                // OptionSize gave 0 for `s`, so the real length with its terminator is set here to
                // keep later alignment right.
                size = len + 1;
            }
            break;
        }
        }
        total += size;
    }
    luaL_pushresult(&b);
    return 1;
}

// Reads from the most significant byte down, shifting each into `bits`.
lua_Number GetInteger(const char* p, bool little, bool issigned, size_t size)
{
    uint64_t bits = 0;
    for (size_t i = 0; i < size; i++) {
        uint8_t byte = static_cast<uint8_t>(p[little ? size - 1 - i : i]);
        bits = (bits << 8) | byte;
    }
    if (issigned && size < 8) {
        uint64_t sign = uint64_t(1) << (size * 8 - 1);
        // Copies the sign into the higher bits: for one byte 0xff, sign is 0x80, the mask sets
        // everything above bit 7, and the result is -1. Eight bytes need no extension.
        if (bits & sign) bits |= ~((sign << 1) - 1);
    }
    if (issigned) return static_cast<lua_Number>(static_cast<int64_t>(bits));
    return static_cast<lua_Number>(bits);
}

int Unpack(lua_State* L)
{
    const char* fmt = luaL_checkstring(L, 1);
    size_t len = 0;
    const char* data = luaL_checklstring(L, 2, &len);
    lua_Integer start = luaL_optinteger(L, 3, 1);
    luaL_argcheck(L, start >= 1, 3, "offset must be 1 or greater");
    // Script positions start at 1, offsets at 0. Padding is counted from the start of the data,
    // not from `start`.
    size_t pos = static_cast<size_t>(start - 1);
    Header h {NativeLittle(), 1};
    int results = 0;
    while (*fmt) {
        char opt = *fmt++;
        if (Controls(L, opt, &fmt, h)) continue;
        if (!IsOption(opt)) luaL_error(L, "invalid format option '%c'", opt);
        size_t size = OptionSize(L, opt, &fmt);
        pos += Gap(pos, size, h);
        // `c0` takes its length from the value just unpacked and removes it from the results:
        // unpacking "Bc0" from the byte 3 and abc returns "abc" and 5. Requiring a result keeps it
        // from consuming the call's own arguments.
        if (opt == 'c' && size == 0) {
            if (results == 0 || !lua_isnumber(L, -1)) luaL_error(L, "format 'c0' needs a previous size");
            lua_Number n = lua_tonumber(L, -1);
            // Checked as a number before the cast, so negative, NaN and oversized lengths never
            // reach size_t.
            luaL_argcheck(L, n >= 0 && n <= static_cast<lua_Number>(len), 2, "data string too short");
            size = static_cast<size_t>(n);
            lua_pop(L, 1);
            results--;
        }
        // pos <= len is tested first because len - pos would wrap otherwise. `s` has no size yet
        // and does its own check below.
        if (opt != 's') luaL_argcheck(L, pos <= len && size <= len - pos, 2, "data string too short");
        // One slot for this value and one for the final position pushed after the loop.
        luaL_checkstack(L, 2, "too many results");
        switch (opt) {
        case 'b':
        case 'h':
        case 'l':
        case 'i':
            lua_pushnumber(L, GetInteger(data + pos, h.little, true, size));
            results++;
            break;
        case 'B':
        case 'H':
        case 'L':
        case 'T':
        case 'I':
            lua_pushnumber(L, GetInteger(data + pos, h.little, false, size));
            results++;
            break;
        case 'x':
            break;
        case 'f':
        case 'd': {
            char buf[sizeof(double)];
            // The field may lie at any address, so its bytes are copied out instead of being read
            // through a float or double pointer.
            std::memcpy(buf, data + pos, size);
            if (h.little != NativeLittle())
                for (size_t i = 0; i < size / 2; i++)
                    std::swap(buf[i], buf[size - 1 - i]);
            if (opt == 'f') {
                float v;
                std::memcpy(&v, buf, sizeof v);
                lua_pushnumber(L, v);
            } else {
                double v;
                std::memcpy(&v, buf, sizeof v);
                lua_pushnumber(L, v);
            }
            results++;
            break;
        }
        case 'c':
            lua_pushlstring(L, data + pos, size);
            results++;
            break;
        case 's': {
            luaL_argcheck(L, pos <= len, 2, "data string too short");
            const void* end = std::memchr(data + pos, '\0', len - pos);
            luaL_argcheck(L, end != nullptr, 2, "unfinished string in data");
            // Counts the terminator so that `pos` steps over it; the pushed string leaves it out.
            size = static_cast<const char*>(end) - (data + pos) + 1;
            lua_pushlstring(L, data + pos, size - 1);
            results++;
            break;
        }
        }
        pos += size;
    }
    // Converted back to a position starting at 1, which a script can pass as `pos` to continue
    // after this record.
    lua_pushinteger(L, static_cast<lua_Integer>(pos + 1));
    return results + 1;
}

// Walks the format with the same padding rule as Pack, without values: "!4bi4" is 1 + 3 + 4 = 8,
// while "bi4" is 5.
int Size(lua_State* L)
{
    const char* fmt = luaL_checkstring(L, 1);
    Header h {NativeLittle(), 1};
    size_t pos = 0;
    while (*fmt) {
        char opt = *fmt++;
        if (Controls(L, opt, &fmt, h)) continue;
        if (!IsOption(opt)) luaL_error(L, "invalid format option '%c'", opt);
        size_t size = OptionSize(L, opt, &fmt);
        if (opt == 's' || (opt == 'c' && size == 0)) luaL_argerror(L, 1, "options 'c0' and 's' have no fixed size");
        pos += Gap(pos, size, h) + size;
    }
    lua_pushinteger(L, static_cast<lua_Integer>(pos));
    return 1;
}

const luaL_Reg kFunctions[] = {
    {"pack", Pack},
    {"unpack", Unpack},
    {"size", Size},
    {nullptr, nullptr},
};

} // namespace

int luaopen_struct(lua_State* L)
{
    lua_newtable(L);
    // With a null name, luaL_register fills the table on top of the stack and creates no global;
    // the caller receives that table.
    luaL_register(L, nullptr, kFunctions);
    return 1;
}

} // namespace Lua
