/*
 * Translates between Lua tables and protocol buffer bytes, guided by type infos worked out once
 * from the descriptors. Schema builds those infos with prepared tags, field names held in the
 * registry and links to nested types. Encoder goes through a type's fields and looks each up in
 * the table, while decoding reads tags and looks their numbers up in the type. Bytes that fit no
 * known field go to a side table keyed by the decoded Lua table, and encoding that same table
 * appends them. A type has to come from Schema::Of before it is encoded, since Of builds the name
 * array that Encoder reads.
 */
#include "Lua/Pb/PbCodec.h"

#include "Lua/LuaConvert.h"
#include "Lua/LuaException.h"
#include "Lua/LuaInt64.h"
#include "Lua/LuaStack.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Lua::Pb {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumValueDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// The low three bits of a tag, with the field number above them: field 1 as a length-delimited
// value has the tag (1 << 3) | 2 = 10.
enum Wire : uint32_t { kVarint = 0, kFixed64 = 1, kLength = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

// Field numbers up to this are found by index; larger ones by search.
constexpr uint32_t kDirectNumbers = 1024;

// The wire type of one value of the field. A packed list travels as kLength whatever this gives,
// so callers treat packing separately. The default covers the integers sent as varints, booleans
// and enums.
Wire WireOf(const FieldDescriptor* f)
{
    switch (f->type()) {
    case FieldDescriptor::TYPE_DOUBLE:
    case FieldDescriptor::TYPE_FIXED64:
    case FieldDescriptor::TYPE_SFIXED64:
        return kFixed64;
    case FieldDescriptor::TYPE_FLOAT:
    case FieldDescriptor::TYPE_FIXED32:
    case FieldDescriptor::TYPE_SFIXED32:
        return kFixed32;
    case FieldDescriptor::TYPE_STRING:
    case FieldDescriptor::TYPE_BYTES:
    case FieldDescriptor::TYPE_MESSAGE:
        return kLength;
    case FieldDescriptor::TYPE_GROUP:
        return kStartGroup;
    default:
        return kVarint;
    }
}

[[noreturn]] void FieldError(const FieldDescriptor* f, const std::string& what)
{
    throw LuaException(f->full_name() + ": " + what);
}

[[noreturn]] void KindError(lua_State* L, int index, const FieldDescriptor* f, const char* expected)
{
    FieldError(f, std::string(expected) + " expected, got " + TypeName(L, index));
}

[[noreturn]] void DepthError(const FieldDescriptor* f)
{
    FieldError(f, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
}

// The registry reference keeps the name's Lua string alive, so pushing a key neither copies nor
// hashes the text again.
void PushName(lua_State* L, const FieldInfo& f)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, f.nameRef);
}

// ---- writing ----

void PutVarint(std::string& out, uint64_t v)
{
    // Ten groups of seven bits cover all 64. The low group goes first, and the high bit says that
    // more follow: 300 is written as AC 02, since 300 | 0x80 keeps AC in its low byte and 300 >> 7
    // is 2.
    char buffer[10];
    size_t n = 0;
    while (v >= 0x80) {
        buffer[n++] = static_cast<char>(v | 0x80);
        v >>= 7;
    }
    buffer[n++] = static_cast<char>(v);
    out.append(buffer, n);
}

void PutTag(std::string& out, uint32_t number, Wire wire)
{
    PutVarint(out, (static_cast<uint64_t>(number) << 3) | wire);
}

size_t VarintSize(uint64_t v)
{
    size_t n = 1;
    for (; v >= 0x80; v >>= 7)
        ++n;
    return n;
}

// The largest field number has 29 bits, so with the wire type a tag fills 32 bits and takes five
// bytes at most, within the eight of the array. The size is returned because the writer copies the
// whole array and then advances by the real length.
uint8_t MakeTag(char* to, uint32_t number, Wire wire)
{
    std::string bytes;
    PutTag(bytes, number, wire);
    std::memcpy(to, bytes.data(), bytes.size());
    return static_cast<uint8_t>(bytes.size());
}

// A buffer kept across calls and written through a cursor: room is made once before each value,
// so no single byte checks the capacity.
class Writer {
public:
    // A tag and the longest scalar; a tag's copy is eight bytes wide.
    static constexpr size_t kScalarRoom = 5 + 10;
    static_assert(kScalarRoom >= sizeof(FieldInfo::tag));

    explicit Writer(std::string& buffer)
        : buffer_(buffer)
    {
        // The string's size is the room available, not the length of the output. What lies past
        // the cursor is left over from earlier use, so Size() alone tells how many bytes count.
        if (buffer_.size() < 256) buffer_.resize(256);
        p_ = buffer_.data();
        end_ = p_ + buffer_.size();
    }
    size_t Size() const { return static_cast<size_t>(p_ - buffer_.data()); }

    // May move the buffer, so a pointer into it must not be held across this call; an offset may.
    void Need(size_t n)
    {
        if (static_cast<size_t>(end_ - p_) < n) Grow(n);
    }
    // The writes below assume Need made room for them.
    void Varint(uint64_t v)
    {
        while (v >= 0x80) {
            *p_++ = static_cast<char>(v | 0x80);
            v >>= 7;
        }
        *p_++ = static_cast<char>(v);
    }
    void Raw(const void* data, size_t size)
    {
        std::memcpy(p_, data, size);
        p_ += size;
    }
    template <class T>
    void Fixed(T value)
    {
        Raw(&value, sizeof(T)); // little-endian hosts only, as the wire format
    }
    void Tag(const FieldInfo& info) { Tag(info.tag, info.tagSize); }
    void LengthTag(const FieldInfo& info) { Tag(info.lengthTag, info.lengthTagSize); }

    // A one-byte length in front of what follows; EndLength widens it when the content is longer.
    size_t BeginLength()
    {
        *p_++ = 0;
        // An offset rather than a pointer, because the content written next may make the buffer
        // grow and move.
        return Size();
    }
    void EndLength(size_t start)
    {
        const size_t length = Size() - start;
        // Up to 127 the length fits the byte reserved by BeginLength, and nothing has to move.
        if (length < 0x80) {
            buffer_[start - 1] = static_cast<char>(length);
            return;
        }
        // A content of 300 bytes needs a two-byte length, one more than was reserved, so the
        // content moves right by one.
        const size_t extra = VarintSize(length) - 1;
        Need(extra);
        // Taken after Need, which may have moved the buffer. The regions overlap, hence memmove.
        char* content = buffer_.data() + start;
        std::memmove(content + extra, content, length);
        // Back to the reserved byte: the length is written from there up to the moved content, and
        // the cursor then steps over that content to the end.
        p_ = content - 1;
        Varint(length);
        p_ += length;
    }

private:
    void Tag(const char (&tag)[8], size_t size)
    {
        // Copies all eight bytes whatever the tag's length. The cursor moves by the real size, so
        // the next write covers the surplus.
        std::memcpy(p_, tag, sizeof tag);
        p_ += size;
    }
    // Out of line, so the check in Need stays small enough to inline.
    [[gnu::noinline]] void Grow(size_t n)
    {
        // Worked out before the resize, while the cursor still points into the current storage.
        const size_t used = Size();
        // Doubling keeps growth rare; the second bound serves a single large value. With 200 of
        // 256 bytes used and 1000 needed, 1200 wins over 512.
        buffer_.resize(std::max(buffer_.size() * 2, used + n));
        p_ = buffer_.data() + used;
        end_ = buffer_.data() + buffer_.size();
    }

    // Belongs to the caller and has to outlive the writer. The two pointers lead into it and are
    // set again whenever Grow resizes it.
    std::string& buffer_;
    char* p_;
    char* end_;
};

// One encode: the Lua values are read where they lie on the stack, each once, by its type; what a
// message pushes is dropped in batches rather than value by value.
class Encoder {
public:
    // `names` and `unknown` are absolute stack indexes. Both must lie below the message's table,
    // because the walk cuts the stack back to that table again and again.
    Encoder(lua_State* L, Schema& schema, std::string& buffer, int names, int unknown)
        : L(L)
        , schema_(schema)
        , out_(buffer)
        , names_(names)
        , unknown_(unknown)
    {
    }
    size_t Size() const { return out_.Size(); }

    // The table at `index`, the top of the stack; gives the top it leaves, at or above `index`.
    int Message(int index, const TypeInfo& type, int depth)
    {
        // Room for a few levels at once: each leaves at most a batch of its own values and a batch
        // of a list's elements, and a few more.
        if (depth % kLevelsPerCheck == 0) luaL_checkstack(L, (2 * kBatch + 8) * kLevelsPerCheck, "pb: nested too deep");
        // Follows the real stack top without asking Lua for it. Whatever is pushed below has to be
        // counted here, or the later indexes point at the wrong slots.
        int top = index;
        for (const FieldInfo& info : type.fields) {
            if (top - index >= kBatch) {
                lua_settop(L, index);
                top = index;
            }
            // The name is replaced by the value found under it, so one slot is used per field, a
            // nil included. The reads are raw: what a metatable would supply does not count as
            // set.
            lua_rawgeti(L, names_, info.nameIndex);
            lua_rawget(L, index);
            const int value = ++top;
            const int kind = lua_type(L, value);
            if (kind == LUA_TNIL) continue;
            if (info.repeated) {
                if (kind != LUA_TTABLE) KindError(L, value, info.field, "table");
                // A map ends with the stack as it found it, so `top` stays; a list may leave
                // elements behind and reports the new top.
                if (info.map)
                    Map(value, info, depth);
                else
                    top = Repeated(value, info, depth);
            } else if (!info.message) {
                // A zero is left out when the field has no presence. A field that does track
                // presence sends its zero, since there set to 0 and not set are different things.
                Scalar(value, kind, info, !info.presence, true);
            } else {
                top = Field(value, kind, info, depth, false);
            }
        }
        // The flag spares the lookup in states where no decode has met unknown bytes.
        if (schema_.keptUnknown) {
            lua_pushvalue(L, index);
            lua_rawget(L, unknown_);
            ++top;
            if (lua_type(L, top) == LUA_TSTRING) {
                size_t size = 0;
                const char* bytes = lua_tolstring(L, top, &size);
                // The kept bytes include their own tags, so they are copied as they are, after the
                // known fields.
                out_.Need(size);
                out_.Raw(bytes, size);
            }
        }
        return top;
    }

private:
    // Values a message may leave on the stack before they are dropped.
    static constexpr int kBatch = 16;
    // The stack check at depths 0, 8, 16 and so on asks for (2 * 16 + 8) * 8 = 320 slots, enough
    // for the levels up to the next check.
    static constexpr int kLevelsPerCheck = 8;

    // One value of a repeated or map field, or a singular one, with its tag; gives the top left.
    int Field(int index, int kind, const FieldInfo& info, int depth, bool skipZero)
    {
        if (!info.message) {
            Scalar(index, kind, info, skipZero, true);
            return index;
        }
        if (kind != LUA_TTABLE) KindError(L, index, info.field, "table");
        // This also ends the walk of a table that contains itself, which would otherwise recurse
        // without end.
        if (depth + 1 > kMaxDepth) DepthError(info.field);
        out_.Need(Writer::kScalarRoom);
        out_.Tag(info);
        const size_t start = out_.BeginLength();
        // `index` has to be the stack top here, because Message counts its own pushes from it. The
        // callers pass the value they pushed last.
        const int top = Message(index, *info.message, depth + 1);
        out_.EndLength(start);
        return top;
    }

    double Number(int index, int kind, const FieldDescriptor* f)
    {
        if (kind != LUA_TNUMBER) KindError(L, index, f, "number");
        return lua_tonumber(L, index);
    }

    // Plain Lua numbers go through NumberToInteger. Whole numbers beyond 2^53 are not all exact in
    // a double, so 64-bit values may also come as userdata, read by the signedness of T.
    template <class T>
    T Integer(int index, int kind, const FieldDescriptor* f)
    {
        if (kind == LUA_TNUMBER) return NumberToInteger<T>(lua_tonumber(L, index));
        if (kind != LUA_TUSERDATA) KindError(L, index, f, "number");
        // The box is checked once, by the read itself: a userdata of another kind is refused there.
        try {
            if constexpr (std::is_signed_v<T>)
                return static_cast<T>(CheckInt64(L, index));
            else
                return static_cast<T>(CheckUInt64(L, index));
        } catch (const LuaException&) {
            // Replaces the error of the box's reader with one that names the field.
            KindError(L, index, f, "number");
        }
    }

    int32_t Enum(int index, int kind, const FieldInfo& info)
    {
        const FieldDescriptor* f = info.field;
        const auto* type = f->enum_type();
        if (kind == LUA_TSTRING) {
            const char* name = lua_tostring(L, index);
            const EnumValueDescriptor* value = type->FindValueByName(name);
            if (!value) FieldError(f, std::string("no value '") + name + "' in " + type->full_name());
            return value->number();
        }
        if (kind != LUA_TNUMBER) KindError(L, index, f, "enum name or number");
        const int32_t number = NumberToInteger<int32_t>(lua_tonumber(L, index));
        // A closed enum refuses numbers it does not name; an open one passes them on, as decoding
        // does.
        if (info.closedEnum && !type->FindValueByNumber(number))
            FieldError(f, "no value " + std::to_string(number) + " in " + type->full_name());
        return number;
    }

    // Writes the value at `index`, after its tag when `tagged`; nothing when `skipZero` and the
    // value is the type's zero, which a field without presence does not send.
    void Scalar(int index, int kind, const FieldInfo& info, bool skipZero, bool tagged)
    {
        const FieldDescriptor* f = info.field;
        // The value arrives already read and checked, so a wrong kind raises its error even where
        // a zero would be skipped. One Need covers the tag and the scalar together.
        auto put = [&](auto value, auto write) {
            if (skipZero && value == decltype(value) {}) return;
            out_.Need(Writer::kScalarRoom);
            if (tagged) out_.Tag(info);
            write(value);
        };
        auto varint = [&](uint64_t v) { out_.Varint(v); };
        auto fixed = [&](auto v) { out_.Fixed(v); };
        switch (info.type) {
        case FieldDescriptor::TYPE_INT32:
            // Widened to 64 bits with its sign, as the wire format asks: -1 takes ten bytes and
            // reads the same through an int64 field.
            return put(
                Integer<int32_t>(index, kind, f), [&](int32_t v) { varint(static_cast<uint64_t>(int64_t {v})); });
        case FieldDescriptor::TYPE_INT64:
            return put(Integer<int64_t>(index, kind, f), [&](int64_t v) { varint(static_cast<uint64_t>(v)); });
        case FieldDescriptor::TYPE_UINT32:
            return put(Integer<uint32_t>(index, kind, f), varint);
        case FieldDescriptor::TYPE_UINT64:
            return put(Integer<uint64_t>(index, kind, f), varint);
        case FieldDescriptor::TYPE_SINT32:
            // Zigzag folds the sign into the lowest bit so that small negatives stay short: -1
            // becomes 1, 1 becomes 2, -2 becomes 3.
            return put(Integer<int32_t>(index, kind, f),
                [&](int32_t v) { varint((static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31)); });
        case FieldDescriptor::TYPE_SINT64:
            return put(Integer<int64_t>(index, kind, f),
                [&](int64_t v) { varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); });
        case FieldDescriptor::TYPE_FIXED32:
            return put(Integer<uint32_t>(index, kind, f), fixed);
        case FieldDescriptor::TYPE_SFIXED32:
            return put(Integer<int32_t>(index, kind, f), fixed);
        case FieldDescriptor::TYPE_FIXED64:
            return put(Integer<uint64_t>(index, kind, f), fixed);
        case FieldDescriptor::TYPE_SFIXED64:
            return put(Integer<int64_t>(index, kind, f), fixed);
        case FieldDescriptor::TYPE_FLOAT: {
            // Zero by its bits: a negative zero is sent.
            const auto v = static_cast<float>(Number(index, kind, f));
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            return put(bits, fixed);
        }
        case FieldDescriptor::TYPE_DOUBLE: {
            const double v = Number(index, kind, f);
            uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            return put(bits, fixed);
        }
        case FieldDescriptor::TYPE_BOOL:
            // Numbers are refused rather than tested for truth, since Lua counts 0 as true.
            if (kind != LUA_TBOOLEAN) KindError(L, index, f, "boolean");
            return put(lua_toboolean(L, index) != 0, [&](bool v) { varint(v ? 1 : 0); });
        case FieldDescriptor::TYPE_ENUM:
            return put(Enum(index, kind, info), [&](int32_t v) { varint(static_cast<uint64_t>(int64_t {v})); });
        case FieldDescriptor::TYPE_STRING:
        case FieldDescriptor::TYPE_BYTES: {
            if (kind != LUA_TSTRING) KindError(L, index, f, "string");
            size_t size = 0;
            const char* data = lua_tolstring(L, index, &size);
            if (skipZero && size == 0) return;
            // kScalarRoom covers just the tag and the length, so the text's own size is added.
            out_.Need(Writer::kScalarRoom + size);
            if (tagged) out_.Tag(info);
            out_.Varint(size);
            out_.Raw(data, size);
            return;
        }
        default:
            FieldError(f, "groups are not supported");
        }
    }

    // The table at `map`, the top of the stack, and left there. A key is read where lua_next left
    // it: a key of the wrong kind is refused before anything could convert it in place.
    void Map(int map, const FieldInfo& info, int depth)
    {
        // A map is sent as a list of small messages with the key as field 1 and the value as field
        // 2. The fields are sorted by number, which puts them at 0 and 1.
        const FieldInfo& key = info.message->fields[0];
        const FieldInfo& value = info.message->fields[1];
        // The nil starts the traversal. Each step then leaves the key at map + 1 and the value at
        // map + 2.
        lua_pushnil(L);
        while (lua_next(L, map) != 0) {
            out_.Need(Writer::kScalarRoom);
            out_.Tag(info);
            const size_t start = out_.BeginLength();
            // Key and value are written even when they are zero, so an entry carries both parts.
            Scalar(map + 1, lua_type(L, map + 1), key, false, true);
            Field(map + 2, lua_type(L, map + 2), value, depth, false);
            out_.EndLength(start);
            // Drops the value and whatever a nested message left above it, but keeps the key, from
            // which lua_next goes on.
            lua_settop(L, map + 1);
        }
    }

    // The table at `list`, the top of the stack; gives the top left.
    int Repeated(int list, const FieldInfo& info, int depth)
    {
        const int count = static_cast<int>(lua_objlen(L, list));
        // An empty list writes nothing at all, not even a packed block of length zero.
        if (count == 0) return list;
        size_t start = 0;
        if (info.packed) {
            out_.Need(Writer::kScalarRoom);
            out_.LengthTag(info);
            start = out_.BeginLength();
        }
        int top = list;
        for (int i = 1; i <= count; ++i) {
            if (top - list >= kBatch) {
                lua_settop(L, list);
                top = list;
            }
            // A hole within the list's length reads as nil here and fails the kind check, so
            // elements cannot silently move up.
            lua_rawgeti(L, list, i);
            const int at = ++top;
            const int kind = lua_type(L, at);
            // Packed elements share one tag and one length. The list 1, 2, 300 in field 4 becomes
            // 22 04 01 02 AC 02: the tag, four bytes of content, then the bare varints.
            if (info.packed)
                Scalar(at, kind, info, false, false);
            else
                top = Field(at, kind, info, depth, false);
        }
        if (info.packed) out_.EndLength(start);
        return top;
    }

    lua_State* L;
    Schema& schema_;
    Writer out_;
    int names_;
    int unknown_;
};

// ---- reading ----

class Reader {
public:
    // `unknown`: the stack index of the table of unknown bytes by decoded table.
    Reader(const char* p, const char* end, const Descriptor* type, int unknown)
        : p_(p)
        , end_(end)
        , type_(type)
        , unknown_(unknown)
    {
    }
    // Handed on to the readers of nested values, so that unknown bytes of all levels land in the
    // same side table.
    int Unknown() const { return unknown_; }
    bool AtEnd() const { return p_ >= end_; }
    const char* At() const { return p_; }

    [[noreturn]] void Malformed() const { throw LuaException(type_->full_name() + ": truncated or malformed bytes"); }

    uint64_t Varint()
    {
        uint64_t v = 0;
        // Shifts 0 to 63 allow ten bytes. A tenth byte that still asks for more is malformed,
        // which bounds the loop on bad input. AC 02 gives 0x2C + (2 << 7) = 300.
        for (int shift = 0; shift < 64; shift += 7) {
            if (p_ >= end_) Malformed();
            const auto byte = static_cast<uint8_t>(*p_++);
            v |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80) return v;
        }
        Malformed();
    }
    template <class T>
    T Fixed()
    {
        if (end_ - p_ < static_cast<ptrdiff_t>(sizeof(T))) Malformed();
        T v;
        // Copied rather than read through a cast pointer, as the bytes may lie at any alignment.
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
        return v;
    }
    // The bytes of a length-delimited value.
    std::pair<const char*, const char*> Span()
    {
        const uint64_t length = Varint();
        // The length is compared with what remains before the pointer moves: adding a huge length
        // first could overflow it.
        if (length > static_cast<uint64_t>(end_ - p_)) Malformed();
        const char* start = p_;
        p_ += length;
        return {start, p_};
    }
    // Steps over one value whose tag has been read, checking its bounds on the way. Callers that
    // keep unknown fields copy the bytes between the positions before and after.
    void Skip(uint32_t wire, uint32_t number, int depth)
    {
        switch (wire) {
        case kVarint:
            Varint();
            return;
        case kFixed64:
            Fixed<uint64_t>();
            return;
        case kFixed32:
            Fixed<uint32_t>();
            return;
        case kLength:
            Span();
            return;
        case kStartGroup:
            if (depth + 1 > kMaxDepth) Malformed();
            // A group has no length, so its fields are skipped one by one until the end tag. That
            // tag has to carry the number the group began with; groups inside it recurse, limited
            // by the depth.
            for (;;) {
                const uint64_t tag = Varint();
                if ((tag & 7) == kEndGroup) {
                    if ((tag >> 3) != number) Malformed();
                    return;
                }
                Skip(static_cast<uint32_t>(tag & 7), static_cast<uint32_t>(tag >> 3), depth + 1);
            }
        // An end tag without its group, and the wire types 6 and 7, which the format does not
        // define.
        default:
            Malformed();
        }
    }

private:
    const char* p_;
    const char* end_;
    // Used just to name the message type in errors.
    const Descriptor* type_;
    int unknown_;
};

void PushText(lua_State* L, const FieldDescriptor* f, const char* data, size_t size)
{
    // Bytes keep every byte; texts end at their first NUL, as every text handed to scripts does.
    if (f->type() == FieldDescriptor::TYPE_STRING) {
        if (const void* nul = std::memchr(data, 0, size))
            size = static_cast<size_t>(static_cast<const char*>(nul) - data);
    }
    lua_pushlstring(L, data, size);
}

// Pushes one scalar; false when it goes to the unknown bytes instead (a closed enum's stranger).
bool PushScalar(lua_State* L, Reader& in, const FieldInfo& info)
{
    const FieldDescriptor* f = info.field;
    switch (f->type()) {
    case FieldDescriptor::TYPE_INT32:
        // A negative number comes as a ten-byte varint, and the cast keeps its low 32 bits: 2^64 -
        // 1 turns into -1.
        lua_pushnumber(L, static_cast<int32_t>(in.Varint()));
        return true;
    case FieldDescriptor::TYPE_INT64:
        // Kept as a 64-bit value, because a Lua number would round beyond 2^53.
        PushInt64(L, static_cast<int64_t>(in.Varint()));
        return true;
    case FieldDescriptor::TYPE_UINT32:
        lua_pushnumber(L, static_cast<uint32_t>(in.Varint()));
        return true;
    case FieldDescriptor::TYPE_UINT64:
        PushUInt64(L, in.Varint());
        return true;
    case FieldDescriptor::TYPE_SINT32: {
        const auto v = static_cast<uint32_t>(in.Varint());
        // Undoes the zigzag: the lowest bit becomes a mask of all ones or all zeros. For 3 that is
        // 1 ^ 0xFFFFFFFF, which reads as -2.
        lua_pushnumber(L, static_cast<int32_t>((v >> 1) ^ (~(v & 1) + 1)));
        return true;
    }
    case FieldDescriptor::TYPE_SINT64: {
        const uint64_t v = in.Varint();
        PushInt64(L, static_cast<int64_t>((v >> 1) ^ (~(v & 1) + 1)));
        return true;
    }
    case FieldDescriptor::TYPE_FIXED32:
        lua_pushnumber(L, in.Fixed<uint32_t>());
        return true;
    case FieldDescriptor::TYPE_SFIXED32:
        lua_pushnumber(L, in.Fixed<int32_t>());
        return true;
    case FieldDescriptor::TYPE_FIXED64:
        PushUInt64(L, in.Fixed<uint64_t>());
        return true;
    case FieldDescriptor::TYPE_SFIXED64:
        PushInt64(L, in.Fixed<int64_t>());
        return true;
    case FieldDescriptor::TYPE_FLOAT:
        lua_pushnumber(L, in.Fixed<float>());
        return true;
    case FieldDescriptor::TYPE_DOUBLE:
        lua_pushnumber(L, in.Fixed<double>());
        return true;
    case FieldDescriptor::TYPE_BOOL:
        lua_pushboolean(L, in.Varint() != 0);
        return true;
    case FieldDescriptor::TYPE_ENUM: {
        const auto number = static_cast<int32_t>(in.Varint());
        if (const EnumValueDescriptor* value = f->enum_type()->FindValueByNumber(number)) {
            lua_pushlstring(L, value->name().data(), value->name().size());
            return true;
        }
        // An open enum keeps a number it does not name; a closed one leaves it unknown.
        if (info.closedEnum) return false;
        lua_pushnumber(L, number);
        return true;
    }
    case FieldDescriptor::TYPE_STRING:
    case FieldDescriptor::TYPE_BYTES: {
        auto [data, end] = in.Span();
        PushText(L, f, data, static_cast<size_t>(end - data));
        return true;
    }
    default:
        in.Malformed();
    }
}

void DecodeInto(lua_State* L, int table, Reader& in, Schema& schema, const TypeInfo& type, int depth,
    std::vector<bool>* seen = nullptr);
void PushDefault(lua_State* L, const FieldInfo& info);

// Decodes into a new table and leaves it on the stack with its defaults filled. Merging into an
// existing table is done by DecodeInto instead.
void PushMessageValue(lua_State* L, Reader& in, Schema& schema, const FieldInfo& info, int depth)
{
    if (depth + 1 > kMaxDepth) DepthError(info.field);
    auto [data, end] = in.Span();
    Decode(L, data, end, schema, *info.message, in.Unknown(), depth + 1);
}

// The table under the field's name, made when absent.
int FieldTable(lua_State* L, int table, const FieldInfo& info)
{
    // Whether found or made, the table stays on top of the stack, and the caller pops it once its
    // elements are in.
    PushName(L, info);
    lua_rawget(L, table);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        PushName(L, info);
        lua_pushvalue(L, -2);
        lua_rawset(L, table);
    }
    return lua_gettop(L);
}

void ReadMapEntry(lua_State* L, int map, Reader& in, Schema& schema, const FieldInfo& info, int depth)
{
    const TypeInfo& entry = *info.message;
    auto [data, end] = in.Span();
    Reader pair(data, end, entry.descriptor, in.Unknown());
    // Two slots for the key and the value, in that order. The parts may come in either order, or
    // more than once, in which case the later one replaces the earlier.
    lua_pushnil(L);
    lua_pushnil(L);
    const int value = lua_gettop(L);
    while (!pair.AtEnd()) {
        const uint64_t tag = pair.Varint();
        const auto number = static_cast<uint32_t>(tag >> 3);
        const auto wire = static_cast<uint32_t>(tag & 7);
        // An entry has just these two numbers; other fields, or parts with an unexpected wire
        // type, are passed over.
        const FieldInfo* part = number == 1 || number == 2 ? entry.Find(number) : nullptr;
        if (!part || wire != WireOf(part->field)) {
            pair.Skip(wire, number, depth);
            continue;
        }
        if (part->message)
            PushMessageValue(L, pair, schema, *part, depth);
        else if (!PushScalar(L, pair, *part))
            continue;
        // The key goes one slot below the value, and the pushed copy leaves the stack.
        lua_replace(L, value - (number == 1 ? 1 : 0));
    }
    // A missing key or value is its default.
    for (int i = 0; i < 2; ++i) {
        // The key matters most here: Lua raises an error when nil is used as a key.
        if (!lua_isnil(L, value - 1 + i)) continue;
        PushDefault(L, entry.fields[static_cast<size_t>(i)]);
        lua_replace(L, value - 1 + i);
    }
    lua_rawset(L, map);
}

void PushDefault(lua_State* L, const FieldInfo& info)
{
    const FieldDescriptor* f = info.field;
    // The empty table for a message serves map entries sent without their value, since
    // FillDefaults leaves out singular messages.
    if (info.repeated || info.message) {
        lua_newtable(L);
        return;
    }
    // Goes by the C++ type, which joins wire variants: int32, sint32 and sfixed32 share one case.
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        lua_pushnumber(L, f->default_value_int32());
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        lua_pushnumber(L, f->default_value_uint32());
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        PushInt64(L, f->default_value_int64());
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        PushUInt64(L, f->default_value_uint64());
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        lua_pushnumber(L, f->default_value_float());
        break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        lua_pushnumber(L, f->default_value_double());
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        lua_pushboolean(L, f->default_value_bool());
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        // The name, the same form in which PushScalar gives a known enum value.
        lua_pushstring(L, f->default_value_enum()->name().c_str());
        break;
    default:
        PushText(L, f, f->default_value_string().data(), f->default_value_string().size());
        break;
    }
}

// Absent scalars as their defaults, repeated fields and maps as empty tables; messages and
// members of a oneof stay absent. `seen` marks the fields that came, by index.
void FillDefaults(lua_State* L, int table, const TypeInfo& type, const std::vector<bool>& seen)
{
    for (size_t i = 0; i < type.fields.size(); ++i) {
        const FieldInfo& info = type.fields[i];
        // containing_oneof also counts the synthetic oneof behind a proto3 optional field. Such a
        // field therefore stays absent, and a script can tell it from a sent zero.
        if (seen[i] || (!info.repeated && (info.message || info.field->containing_oneof()))) continue;
        PushName(L, info);
        PushDefault(L, info);
        lua_rawset(L, table);
    }
}

// Reads into a table that may already hold fields, which is what lets a second part of a message
// merge with the first. The stack ends as it began. `seen` is null in a merge, because the first
// part's Decode has filled the defaults already.
void DecodeInto(
    lua_State* L, int table, Reader& in, Schema& schema, const TypeInfo& type, int depth, std::vector<bool>* seen)
{
    luaL_checkstack(L, 8, "pb: nested too deep");
    std::string unknown;
    while (!in.AtEnd()) {
        // The position before the tag, so that an unknown field can be kept whole, tag included.
        const char* start = in.At();
        const uint64_t tag = in.Varint();
        const auto number = static_cast<uint32_t>(tag >> 3);
        const auto wire = static_cast<uint32_t>(tag & 7);
        // Field numbers run from 1 to 2^29 - 1. The upper test uses the 64-bit tag, since `number`
        // has already lost the bits above 32.
        if (number == 0 || (tag >> 3) > 0x1fffffff) in.Malformed();
        const FieldInfo* info = type.Find(number);
        const Wire expected = info ? WireOf(info->field) : kVarint;
        // A repeated scalar is accepted packed or element by element, however the schema declares
        // it. Strings and bytes already use kLength for single values, so for them a length never
        // means packing.
        const bool packed = info && info->repeated && !info->message && expected != kLength && wire == kLength;
        // A known number with the wrong wire type is treated like an unknown field: its bytes are
        // kept and decoding goes on.
        if (!info || expected == kStartGroup || (wire != expected && !packed)) {
            in.Skip(wire, number, depth);
            unknown.append(start, in.At());
            continue;
        }
        // The field's position in `fields`, the same index by which FillDefaults reads the flags.
        if (seen) (*seen)[static_cast<size_t>(info - type.fields.data())] = true;
        if (info->map) {
            const int map = FieldTable(L, table, *info);
            ReadMapEntry(L, map, in, schema, *info, depth);
            lua_pop(L, 1);
        } else if (info->repeated) {
            const int list = FieldTable(L, table, *info);
            // One list may arrive in several runs, so new elements continue after those already in
            // the table.
            int count = static_cast<int>(lua_objlen(L, list));
            auto append = [&](Reader& from) {
                const char* at = from.At();
                if (info->message) {
                    PushMessageValue(L, from, schema, *info, depth);
                } else if (!PushScalar(L, from, *info)) {
                    // An element of a packed run has no tag of its own, so one is written in front
                    // to make it a valid unknown field: the enum number 7 in field 4 is kept as 20
                    // 07.
                    PutTag(unknown, number, expected);
                    unknown.append(at, from.At());
                    return;
                }
                lua_rawseti(L, list, ++count);
            };
            if (packed) {
                auto [data, end] = in.Span();
                // Bounded by the run, so an element that reaches past its end is malformed instead
                // of reading into the next field.
                Reader values(data, end, type.descriptor, in.Unknown());
                while (!values.AtEnd())
                    append(values);
            } else {
                append(in);
            }
            lua_pop(L, 1);
        } else if (info->message) {
            // A message sent twice is merged, as the library merges it.
            PushName(L, *info);
            lua_rawget(L, table);
            if (lua_istable(L, -1)) {
                if (depth + 1 > kMaxDepth) DepthError(info->field);
                auto [data, end] = in.Span();
                Reader inner(data, end, info->message->descriptor, in.Unknown());
                DecodeInto(L, lua_gettop(L), inner, schema, *info->message, depth + 1);
                lua_pop(L, 1);
                // Skips the oneof step below: when this member's table is present, the others were
                // cleared as it arrived.
                continue;
            }
            lua_pop(L, 1);
            // The name goes on the stack before the value, the order in which lua_rawset expects
            // them.
            PushName(L, *info);
            PushMessageValue(L, in, schema, *info, depth);
            lua_rawset(L, table);
        } else {
            PushName(L, *info);
            if (!PushScalar(L, in, *info)) {
                // Nothing was pushed for the value, so just the name has to go. The field's bytes
                // are kept with their tag.
                lua_pop(L, 1);
                unknown.append(start, in.At());
                continue;
            }
            lua_rawset(L, table);
        }
        // The last member of a oneof that arrives is the one that holds.
        if (const auto* oneof = info->field->real_containing_oneof()) {
            // Clears the other members by setting them to nil. The synthetic oneof of an optional
            // field is not reported by real_containing_oneof, so such fields skip this.
            for (int i = 0; i < oneof->field_count(); ++i) {
                const FieldDescriptor* other = oneof->field(i);
                if (other == info->field) continue;
                lua_pushlstring(L, other->name().data(), other->name().size());
                lua_pushnil(L);
                lua_rawset(L, table);
            }
        }
    }
    if (!unknown.empty()) {
        lua_pushvalue(L, table);
        lua_rawget(L, in.Unknown());
        if (lua_type(L, -1) == LUA_TSTRING) {
            size_t size = 0;
            const char* kept = lua_tolstring(L, -1, &size);
            // A merged message may have unknown bytes from its earlier part. They go in front,
            // which keeps the order of arrival.
            unknown.insert(0, kept, size);
        }
        lua_pop(L, 1);
        lua_pushvalue(L, table);
        lua_pushlstring(L, unknown.data(), unknown.size());
        lua_rawset(L, in.Unknown());
        // From here on Encoder::Message looks into the side table; without the flag these bytes
        // would be left out.
        schema.keptUnknown = true;
    }
}

} // namespace

const FieldInfo* TypeInfo::Find(uint32_t number) const
{
    // Entries hold positions in `fields`, with -1 for a gap. With the fields 1, 2 and 2000 the
    // index has three entries: number 2 gives position 1 directly, while 2000 is searched for.
    if (number < byNumber.size()) {
        const int32_t at = byNumber[number];
        return at < 0 ? nullptr : &fields[static_cast<size_t>(at)];
    }
    // Relies on the fields being sorted by number. A number that is not there lands on a larger
    // one or on the end, and both give null.
    auto found = std::lower_bound(
        fields.begin(), fields.end(), number, [](const FieldInfo& f, uint32_t n) { return f.number < n; });
    return found != fields.end() && found->number == number ? &*found : nullptr;
}

const TypeInfo& Schema::Of(lua_State* L, const Descriptor* descriptor)
{
    // The usual way out, which leaves the name array alone. It is rebuilt just when a new type has
    // been added.
    if (auto found = types_.find(descriptor); found != types_.end()) return *found->second;
    const TypeInfo& type = Add(L, descriptor);
    // The names again, in one array sized for all of them.
    lua_createtable(L, nameCount_, 0);
    // Covers all known types, not only the new ones: the indexes run on across the whole schema,
    // so one array serves a message and its nested types alike.
    for (const auto& [_, known] : types_) {
        for (const FieldInfo& info : known->fields) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, info.nameRef);
            lua_rawseti(L, -2, info.nameIndex);
        }
    }
    // Lets go of the former array once the new one is complete; its names stay alive through their
    // own references.
    luaL_unref(L, LUA_REGISTRYINDEX, names_);
    names_ = luaL_ref(L, LUA_REGISTRYINDEX);
    return type;
}

void Schema::PushNames(lua_State* L) const
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, names_);
}

const TypeInfo& Schema::Add(lua_State* L, const Descriptor* descriptor)
{
    // Ends the recursion for types already added, including one whose nested types are still being
    // linked.
    if (auto found = types_.find(descriptor); found != types_.end()) return *found->second;
    auto& type = types_[descriptor];
    type = std::make_unique<TypeInfo>();
    type->descriptor = descriptor;
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* f = descriptor->field(i);
        lua_pushlstring(L, f->name().data(), f->name().size());
        // Takes the string off the stack and keeps it in the registry under a number.
        const int nameRef = luaL_ref(L, LUA_REGISTRYINDEX);
        // An enum field counts as closed unless its file uses proto3. This decides whether an
        // unnamed number is refused and set aside or passed through.
        const bool closed = f->enum_type() && f->file()->syntax() != FileDescriptor::SYNTAX_PROTO3;
        FieldInfo& info =
            type->fields.emplace_back(FieldInfo {f, static_cast<uint32_t>(f->number()), nameRef, ++nameCount_,
                f->is_repeated(), f->is_packed(), f->is_map(), f->has_presence(), closed, nullptr, f->type()});
        // Both tags are prepared: one for single values, the other for a packed run, which uses
        // kLength.
        info.tagSize = MakeTag(info.tag, info.number, WireOf(f));
        info.lengthTagSize = MakeTag(info.lengthTag, info.number, kLength);
    }
    // The order has to stand before the index below is built. Find's search and the access to a
    // map's key and value by position depend on it too, and encoding writes fields in this order.
    std::sort(type->fields.begin(), type->fields.end(),
        [](const FieldInfo& a, const FieldInfo& b) { return a.number < b.number; });
    for (size_t i = 0; i < type->fields.size(); ++i) {
        const uint32_t number = type->fields[i].number;
        // The fields are sorted, so the rest are at least as large and are left to the search.
        if (number >= kDirectNumbers) break;
        if (type->byNumber.size() <= number) type->byNumber.resize(number + 1, -1);
        type->byNumber[number] = static_cast<int32_t>(i);
    }
    // Nested types after this one is in the cache, so a type that holds itself finds it.
    TypeInfo& self = *type;
    // `self` refers to the TypeInfo behind the pointer, which stays in place while the nested
    // calls insert into types_.
    for (FieldInfo& info : self.fields) {
        if (info.field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
            info.message = &Add(L, info.field->message_type());
    }
    return self;
}

size_t Encode(lua_State* L, int index, Schema& schema, const TypeInfo& type, std::string& buffer, int unknown)
{
    index = AbsIndex(L, index);
    const int base = lua_gettop(L);
    // base + 1 is the slot that PushNames fills next, so nothing may be pushed in between.
    // `unknown` is made absolute here, before the pushes would shift a relative index.
    Encoder encoder(L, schema, buffer, base + 1, AbsIndex(L, unknown));
    schema.PushNames(L);
    // The message's table on top, where the encoder expects each message it walks.
    lua_pushvalue(L, index);
    encoder.Message(base + 2, type, 0);
    // Drops the names, the copy of the table and whatever the walk left above them.
    lua_settop(L, base);
    // The buffer is usually longer than the message, so the caller must take exactly this many
    // bytes from its front.
    return encoder.Size();
}

void Decode(
    lua_State* L, const char* data, const char* end, Schema& schema, const TypeInfo& type, int unknown, int depth)
{
    // Sized for all fields at once, since most of them end up set, by the bytes or by a default.
    // The table is left on the stack as the result.
    lua_createtable(L, 0, static_cast<int>(type.fields.size()));
    const int table = lua_gettop(L);
    Reader in(data, end, type.descriptor, AbsIndex(L, unknown));
    std::vector<bool> seen(type.fields.size());
    DecodeInto(L, table, in, schema, type, depth, &seen);
    // Comes last, because only after the final byte is it known which fields did not arrive.
    FillDefaults(L, table, type, seen);
}

} // namespace Lua::Pb
