// `pb` in real states, against schemas and messages written by the protocol-buffer compiler.

#include "Lua/LuaState.h"
#include "Support/ScriptState.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Reads the file whole and in binary mode, so zero bytes and line ends arrive unchanged. A file
// that cannot be opened gives an empty string, not an error.
std::string Fixture(const char* name)
{
    std::ifstream in(std::string(SEASHELL_PB_FIXTURES "/") + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A state with the compiler's outputs as globals and the schemas loaded.
class PbScript : public ScriptState {
public:
    // Fills the state in the order the tests rely on: the raw files as globals first, then the
    // schemas loaded from one of them, then the sample table. Run returns the error text, so an
    // empty string means success.
    PbScript()
    {
        for (const char* name : {"schemas", "all_kinds", "ship_v2"}) {
            // Only the name that starts with 'sc' takes the .pb ending; ship_v2 also starts with
            // 's' but goes on with 'h', so it gets .bin.
            const std::string bytes =
                Fixture((std::string(name) + (name[0] == 's' && name[1] == 'c' ? ".pb" : ".bin")).c_str());
            // The length is passed along because the bytes can hold zeros, where a C string would
            // end.
            lua_pushlstring(state.L(), bytes.data(), bytes.size());
            lua_setglobal(state.L(), name);
        }
        // assert turns a false result from pb.load into an error, so both ways of failing show up
        // as text.
        EXPECT_EQ(Run("assert(pb.load(schemas))"), "");
        EXPECT_EQ(Run(kSample), "");
    }

    // Runs `setup`, then checks each expression holds.
    void ExpectAll(const std::string& setup, std::initializer_list<const char*> checks)
    {
        // Ends the helper if the setup fails, so the checks do not run on globals that were never
        // set.
        ASSERT_EQ(Run(setup), "");
        for (const char* check : checks) {
            SCOPED_TRACE(check);
            EXPECT_TRUE(True(check));
        }
    }

    // Evaluates a Lua expression through the global __s and copies the result with its length, so
    // encoded messages keep their zero bytes. A nil result comes back as an empty string.
    std::string String(const std::string& expression)
    {
        state.DoString("__s = " + expression);
        lua_getglobal(state.L(), "__s");
        size_t size = 0;
        const char* data = lua_tolstring(state.L(), -1, &size);
        // Copied before the pop, because data points into memory that Lua owns and may free once
        // the value is off the stack.
        std::string text(data ? data : "", size);
        lua_pop(state.L(), 1);
        return text;
    }

    // The same data as all_kinds.txt, as a script writes it.
    static constexpr const char* kSample = R"lua(
sample = {
    i32 = -2147483648, i64 = int64.new('-9223372036854775808'), u32 = 4294967295,
    u64 = uint64.new('18446744073709551615'), s32 = -7, s64 = -9000000000, f32 = 123456,
    f64 = 9876543210123, sf32 = -42, sf64 = -4200000000000, fl = 1.5, db = -0.125, on = true,
    text = 'héllo sea', raw = 'a\0b\255', flag = 'FLAG_ANCHOR', at = {x = 3, y = -4},
    packed = {1, -2, 300}, unpacked = {5, 6}, names = {'gull', 'fish'},
    path = {{x = 1, y = 2}, {x = 3}}, counts = {gold = 10, wood = -3},
    places = {[12345678901234] = {x = 9, y = 9}}, spot = {x = 7, y = 8}, flags = {'FLAG_SAIL', 2},
}
)lua";
};

// The compiler's schemas in a pool of the test's own, to compare messages field by field.
class Schemas {
public:
    // Builds the files in the order of the set. A file's imports must already be in the pool,
    // otherwise BuildFile returns null.
    Schemas()
    {
        google::protobuf::FileDescriptorSet set;
        EXPECT_TRUE(set.ParseFromString(Fixture("schemas.pb")));
        for (const auto& file : set.file())
            EXPECT_NE(pool.BuildFile(file), nullptr);
    }
    // Parses bytes as the named type, which must be in the pool. The message is built on the
    // factory's prototype, so it must not outlive this object.
    std::unique_ptr<google::protobuf::Message> Parse(const char* type, const std::string& bytes)
    {
        std::unique_ptr<google::protobuf::Message> m(factory.GetPrototype(pool.FindMessageTypeByName(type))->New());
        EXPECT_TRUE(m->ParseFromString(bytes));
        return m;
    }
    google::protobuf::DescriptorPool pool;
    // Holds a pointer to pool, so it is declared after it and destroyed before it.
    google::protobuf::DynamicMessageFactory factory {&pool};
};

TEST(Pb, DecodesTheCompilersEncodingOfEveryFieldKind)
{
    PbScript s;
    // The 64-bit fields are compared as text, because a Lua number is a double and cannot hold
    // values such as 18446744073709551615 exactly. The entry in places is found by walking the
    // map, so the check needs no 64-bit key to look it up. The sample wrote its second flag as the
    // number 2, and it reads back as the name FLAG_ANCHOR. The second point in path has no y,
    // which reads as 0.
    s.ExpectAll("m = pb.decode('game.AllKinds', all_kinds)",
        {
            "m.i32 == -2147483648",
            "tostring(m.i64) == '-9223372036854775808'",
            "m.u32 == 4294967295",
            "tostring(m.u64) == '18446744073709551615'",
            "m.s32 == -7",
            "tostring(m.s64) == '-9000000000'",
            "m.f32 == 123456",
            "tostring(m.f64) == '9876543210123'",
            "m.sf32 == -42",
            "tostring(m.sf64) == '-4200000000000'",
            "m.i64 == int64.new('-9223372036854775808')",
            "m.fl == 1.5 and m.db == -0.125 and m.on == true",
            "m.text == 'héllo sea'",
            "m.raw == 'a\\0b\\255'",
            "m.flag == 'FLAG_ANCHOR'",
            "m.at.x == 3 and m.at.y == -4",
            "#m.packed == 3 and m.packed[3] == 300 and m.packed[2] == -2",
            "#m.unpacked == 2 and m.unpacked[2] == 6",
            "m.names[1] == 'gull' and m.names[2] == 'fish'",
            "#m.path == 2 and m.path[2].x == 3 and m.path[2].y == 0",
            "m.counts.gold == 10 and m.counts.wood == -3",
            "(function() for k, v in pairs(m.places) do return tostring(k) == '12345678901234' and v.x == 9 end end)()",
            "m.spot.x == 7 and m.word == nil and m.number == nil",
            "m.flags[1] == 'FLAG_SAIL' and m.flags[2] == 'FLAG_ANCHOR'",
        });
}

// Compares in two steps. The full messages are compared field by field, since the two entries of
// counts may be written in either order. Without counts the bytes themselves must match; places
// can stay, as a map with one entry has only one order.
TEST(Pb, EncodesWhatTheCompilerEncodes)
{
    PbScript s;
    Schemas schemas;
    const std::string ours = s.String("pb.encode('game.AllKinds', sample)");
    auto theirs = schemas.Parse("game.AllKinds", Fixture("all_kinds.bin"));
    auto mine = schemas.Parse("game.AllKinds", ours);
    std::string difference;
    google::protobuf::util::MessageDifferencer differ;
    // Collects the differing fields, so a failure names them and not just the fact.
    differ.ReportDifferencesToString(&difference);
    EXPECT_TRUE(differ.Compare(*theirs, *mine)) << difference;
    // Maps aside, the bytes are the very same.
    ASSERT_EQ(s.Run("one = {}; for k, v in pairs(sample) do if k ~= 'counts' then one[k] = v end end"), "");
    // Alters the reference message, so it has to come after the full comparison above.
    theirs->GetReflection()->ClearField(theirs.get(), theirs->GetDescriptor()->FindFieldByName("counts"));
    EXPECT_EQ(s.String("pb.encode('game.AllKinds', one)"), theirs->SerializeAsString());
    // The decoded table still contains counts, whose entries may change places, so only the size
    // is compared.
    EXPECT_EQ(s.String("pb.encode('game.AllKinds', pb.decode('game.AllKinds', all_kinds))").size(),
        Fixture("all_kinds.bin").size());
}

// Lengths past one and two bytes, and more values than fit one stretch of the stack: the library
// writes the same bytes (map entries aside, which go in the table's order: the same size then).
TEST(Pb, LongAndManyValuesEncodeAsTheLibraryDoes)
{
    // One table for the encoder. table is Lua source and may use the list helper defined below;
    // sameBytes is false where a map has several entries.
    struct Case {
        const char* type;
        const char* table;
        bool sameBytes;
    };
    // Lengths are written with 7 bits to a byte, so 127 is the largest that fits in one byte and
    // 16383 the largest in two. The captain name of 300 characters therefore needs a two-byte
    // length, and the one of 20000 a three-byte length. The captain message around the name needs
    // a length just as wide.
    const Case kCases[] = {
        {"game.v2.Ship", "{id = 3, captain = {name = string.rep('a', 300), rank = 2}, name = 'x'}", true},
        {"game.v2.Ship", "{captain = {name = string.rep('b', 20000)}, cargo = {1, 2, 3}}", true},
        {"game.AllKinds", "{packed = list(200, function(i) return i * 1000 end)}", true},
        {"game.AllKinds", "{path = list(40, function(i) return {x = i, y = -i} end), names = list(30, tostring)}",
            true},
        {"game.AllKinds", "{unpacked = list(50, function(i) return i end), flags = list(20, function() return 1 end)}",
            true},
        {"game.AllKinds", "{places = {[1] = {x = 1}, [2] = {y = 2}, [3] = {}}, counts = {a = 1, b = 0}}", false},
    };
    PbScript s;
    Schemas schemas;
    // list(n, f) builds a table of f(1) to f(n), so list(30, tostring) holds '1' to '30'.
    ASSERT_EQ(s.Run("function list(n, f) local t = {} for i = 1, n do t[i] = f(i) end return t end"), "");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.table);
        const std::string ours = s.String(std::string("pb.encode('") + c.type + "', " + c.table + ")");
        // The library reads our bytes and writes them again. Equal bytes mean that our field order
        // and the width of our lengths are the library's own.
        const std::string theirs = schemas.Parse(c.type, ours)->SerializeAsString();
        if (c.sameBytes)
            EXPECT_EQ(ours, theirs);
        else
            EXPECT_EQ(ours.size(), theirs.size());
    }
}

TEST(Pb, AbsentScalarsReadAsDefaults)
{
    PbScript s;
    // An empty string is a valid message with no field set. Plain scalars then read as zero
    // values, lists and maps as empty tables, and nested messages as nil. Encoding that table
    // gives an empty string again, so defaults are not written. The field number is different: it
    // is nil when absent, and a 0 that was set is written and comes back. A type name may start
    // with a dot, and loading the same schemas twice succeeds.
    s.ExpectAll("m = pb.decode('game.AllKinds', '')",
        {
            "m.i32 == 0 and m.u32 == 0 and m.fl == 0 and m.on == false",
            "tostring(m.i64) == '0' and tostring(m.u64) == '0'",
            "m.text == '' and m.raw == '' and m.flag == 'FLAG_NONE'",
            "m.at == nil and m.word == nil and m.number == nil and m.spot == nil",
            "type(m.packed) == 'table' and #m.packed == 0 and next(m.counts) == nil",
            "pb.encode('game.AllKinds', m) == ''",
            "pb.decode('.game.Point', pb.encode('game.Point', {x = 1})).y == 0",
            "pb.decode('game.AllKinds', pb.encode('game.AllKinds', {number = 0})).number == 0",
            "pb.load(schemas) == true",
        });
}

TEST(Pb, UnknownFieldsSurviveADecodeAndReEncode)
{
    PbScript s;
    // The v1 schema does not know name, gold, cargo or the captain's rank. The decoded table has
    // to carry them along, nested message included, so that the v2 decode finds them after the v1
    // encode. The changed id shows that edits to known fields are kept as well: 18 here, from 17
    // in the file.
    s.ExpectAll("old = pb.decode('game.v1.Ship', ship_v2)\n"
                "old.id = old.id + 1\n"
                "new = pb.decode('game.v2.Ship', pb.encode('game.v1.Ship', old))",
        {
            "old.name == nil and old.captain.name == 'Ann' and old.captain.rank == nil",
            "new.id == 18 and new.name == 'Gull' and tostring(new.gold) == '1000000000000'",
            "#new.cargo == 3 and new.cargo[3] == 4",
            "new.captain.name == 'Ann' and new.captain.rank == 5",
            // A table the script builds itself carries nothing unknown.
            "pb.decode('game.v2.Ship', pb.encode('game.v1.Ship', {id = 1})).name == ''",
        });
}

TEST(Pb, HostileInputIsALuaError)
{
    // Each pair is a chunk and a part of the error it must raise. Field errors name the message
    // type that directly holds the field, so a bad x inside at is reported as game.Point.x. A map
    // entry is a message of its own, hence CountsEntry.key. The input '\\8' is the tag of x in
    // game.Point with no value after it.
    const std::pair<const char*, const char*> kCases[] = {
        {"pb.decode('game.AllKinds', all_kinds:sub(1, -2))", "pb.decode: game.AllKinds: truncated or malformed bytes"},
        {"pb.decode('game.AllKinds', '\\255\\255\\255\\255')", "truncated or malformed bytes"},
        {"pb.decode('game.Point', '\\10\\200')", "truncated or malformed bytes"},
        {"pb.decode('game.Point', '\\8')", "truncated or malformed bytes"},
        {"pb.decode('game.Nope', '')", "pb.decode: unknown type 'game.Nope'"},
        {"pb.decode('game.Point')", "bad argument #2 (string expected, got nil)"},
        {"pb.decode(nil, '')", "bad argument #1 (string expected, got nil)"},
        {"pb.decode('game.Node', deep)", "pb.decode: game.Node.next: nested deeper than 100 levels"},
        {"pb.encode('game.Point', 5)", "bad argument #2 (table expected, got number)"},
        {"pb.encode('game.Nope', {})", "pb.encode: unknown type 'game.Nope'"},
        {"pb.encode('game.AllKinds', {i32 = 'x'})", "pb.encode: game.AllKinds.i32: number expected, got string"},
        {"pb.encode('game.AllKinds', {i64 = {}})", "pb.encode: game.AllKinds.i64: number expected, got table"},
        {"pb.encode('game.AllKinds', {on = 1})", "pb.encode: game.AllKinds.on: boolean expected, got number"},
        {"pb.encode('game.AllKinds', {text = true})", "pb.encode: game.AllKinds.text: string expected, got boolean"},
        {"pb.encode('game.AllKinds', {flag = 'FLAG_BAD'})", "game.AllKinds.flag: no value 'FLAG_BAD' in game.Flag"},
        {"pb.encode('game.AllKinds', {at = 5})", "game.AllKinds.at: table expected, got number"},
        {"pb.encode('game.AllKinds', {at = {x = 'far'}})", "pb.encode: game.Point.x: number expected, got string"},
        {"pb.encode('game.AllKinds', {packed = 5})", "game.AllKinds.packed: table expected, got number"},
        {"pb.encode('game.AllKinds', {packed = {1, 'two'}})", "game.AllKinds.packed: number expected, got string"},
        {"pb.encode('game.AllKinds', {counts = {[1] = 2}})",
            "game.AllKinds.CountsEntry.key: string expected, got number"},
        {"pb.encode('game.AllKinds', {counts = {a = 'b'}})", "game.AllKinds.CountsEntry.value: number expected"},
        {"pb.encode('game.Node', loop)", "game.Node.next: nested deeper than 100 levels"},
        {"pb.load('not a schema')", "pb.load: not a serialized file descriptor set"},
        {"pb.load(clash)", "pb.load: game.proto"},
        {"pb.load()", "bad argument #1 (string expected, got nil)"},
    };
    // The loop table never ends, so the encoder can stop only by counting levels. For the decoder,
    // deep is built from the inside out: each of 150 rounds puts a tag byte and the current length
    // in front, well past the limit of 100. The first rounds add 2 bytes each; after 64 of them
    // the string is 128 bytes long and its length needs two bytes itself, which is why varint is
    // there. For 300 it would give the bytes 172 and 2.
    PbScript s;
    google::protobuf::FileDescriptorSet clash;
    clash.add_file()->set_name("game.proto");
    clash.mutable_file(0)->set_package("other");
    const std::string clashBytes = clash.SerializeAsString();
    // The cases name clash as a global, so it must be set before they run.
    lua_pushlstring(s.state.L(), clashBytes.data(), clashBytes.size());
    lua_setglobal(s.state.L(), "clash");
    // A node that holds itself, bytes nested deeper than the parser takes, and a schema that
    // reuses a loaded file's name for other contents.
    ASSERT_EQ(s.Run(R"lua(
loop = {id = 1}; loop.next = loop
local function varint(n)
    local out = ''
    while n >= 128 do out = out .. string.char(n % 128 + 128); n = math.floor(n / 128) end
    return out .. string.char(n)
end
deep = ''
for i = 1, 150 do deep = '\18' .. varint(#deep) .. deep end
)lua"),
        "");
    for (const auto& [code, text] : kCases) {
        SCOPED_TRACE(code);
        std::string error = s.Run(code);
        // A chunk that raises nothing leaves error empty, and the search for the text then fails
        // too.
        EXPECT_NE(error.find(text), std::string::npos) << error;
    }
    // After all these failures the same state must still encode and decode.
    EXPECT_TRUE(s.True("pb.decode('game.Point', pb.encode('game.Point', {x = 2})).x == 2"));
}

TEST(Pb, EveryStateHasItsOwnSchemas)
{
    // Loads its schemas before the other state exists, so schemas shared between states would show
    // up in fresh.
    PbScript loaded;
    Lua::LuaState fresh;
    fresh.OpenLibs();
    EXPECT_NO_THROW(fresh.DoString("assert(package.loaded.pb == pb and type(pb.decode) == 'function')"));
    // The module is open here, but this state has loaded no schemas, so the type is unknown to it.
    EXPECT_THROW(fresh.DoString("pb.encode('game.Point', {})"), std::exception);
    // The expected bytes are the tag of x, 8, followed by its value, 1.
    EXPECT_TRUE(loaded.True("pb.encode('game.Point', {x = 1}) == '\\8\\1'"));
}

} // namespace
