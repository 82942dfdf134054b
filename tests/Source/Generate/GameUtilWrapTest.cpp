/*
 * Evaluates script expressions in a state that has the GameUtil bindings registered, checking
 * hashing, compression, encryption and byte conversions from the script side. One table lists
 * expressions that must hold; the other pairs failing code with a piece of the error it must give.
 * Rows share a state but assign nothing, so their order does not matter.
 */
#include "Source/Generate/GameUtilWrap.h"
#include "Support/ScriptState.h"

#include <gtest/gtest.h>

namespace {

struct ScriptCase {
    const char* expression; // true when the behaviour holds
};

TEST(GameUtilFromScripts, ConvertsAsTheScriptsExpect)
{
    // The doubled backslash leaves \0 for the script to decode, so the C string is not cut at a
    // zero byte. In MD5Bytes('xabc', 1) the 1 skips one byte, leaving 'abc'.
    const ScriptCase kCases[] = {
        {"GameUtil.MD5('') == 'd41d8cd98f00b204e9800998ecf8427e'"},
        {"GameUtil.MD5Bytes('abc') == GameUtil.MD5('abc')"},
        {"GameUtil.MD5Bytes('xabc', 1) == GameUtil.MD5('abc')"},
        {"GameUtil.MD5Bytes('a\\0b') == GameUtil.MD5Bytes(GameUtil.StringToBytes('a\\0b'))"},
        {"GameUtil.MD5ToInt('', 7) == 0"},
        {"GameUtil.BytesToString(GameUtil.StringToBytes('héllo')) == 'héllo'"},
        {"GameUtil.Decompress(GameUtil.Compress('sea' .. ('x'):rep(100))) == 'sea' .. ('x'):rep(100)"},
        {"GameUtil.BytesToString(GameUtil.DecompressBytes(GameUtil.CompressBytes('abc'))) == 'abc'"},
        {"GameUtil.DecryptString(GameUtil.EncryptString('秘密')) == '秘密'"},
        {"GameUtil.Decode(GameUtil.Encode('Abc 9z!')) == 'Abc 9z!'"},
        {"GameUtil.StringToBytes('ab').Length == 2"},
    };
    ScriptState s({&GameUtilWrap::Register});
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.expression);
        EXPECT_TRUE(s.True(c.expression));
    }
}

TEST(GameUtilFromScripts, ErrorsReachTheScriptWithTheirTexts)
{
    const std::pair<const char*, const char*> kCases[] = {
        {"GameUtil.MD5Bytes('a', 0, 1)", "invalid arguments to method: GameUtil.MD5Bytes"},
        {"GameUtil.Compress('')", "内容不能为空"},
        {"GameUtil.MD5File('/no/such/file')", "md5file() fail, error:"},
        {"GameUtil.MD5ToInt('a')", "no overload for method takes '1' arguments"},
    };
    ScriptState s({&GameUtilWrap::Register});
    for (const auto& [code, text] : kCases) {
        SCOPED_TRACE(code);
        // Run returns an empty string on success, so code that unexpectedly works fails the search
        // below too.
        std::string error = s.Run(code);
        EXPECT_NE(error.find(text), std::string::npos) << error;
    }
}

} // namespace
