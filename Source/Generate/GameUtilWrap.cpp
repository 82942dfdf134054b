#include "Source/Generate/GameUtilWrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/GameUtil.h"

void GameUtilWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<GameUtil, Engine::MonoBehaviour>("GameUtil");
    c.Function<&GameUtil::MD5>("MD5");
    c.Function<&GameUtil::MD5File>("MD5File");
    c.Function<&GameUtil::Encode>("Encode");
    c.Function<&GameUtil::Decode>("Decode");
    c.Function<&GameUtil::EncryptString>("EncryptString");
    c.Function<&GameUtil::DecryptString>("DecryptString");
    c.Function<&GameUtil::Compress>("Compress");
    c.Function<&GameUtil::Decompress>("Decompress");
    c.Function<&GameUtil::MD5Bytes, Lua::Default<&GameUtil::MD5Bytes, 0>>("MD5Bytes");
    c.Function<&GameUtil::MD5ToInt>("MD5ToInt");
    c.Function<&GameUtil::StringToBytes>("StringToBytes");
    c.Function<&GameUtil::BytesToString>("BytesToString");
    c.Function<&GameUtil::CompressBytes>("CompressBytes");
    c.Function<&GameUtil::DecompressBytes>("DecompressBytes");
    c.Eq();
    c.ToString();
}
