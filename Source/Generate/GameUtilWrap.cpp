#include "Source/Generate/GameUtilWrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaRegister.h"
#include "Scr/Mode/GameUtil.h"

void GameUtilWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<GameUtil, Engine::MonoBehaviour>("GameUtil");
    L.Function<&GameUtil::MD5>("MD5");
    L.Function<&GameUtil::MD5File>("MD5File");
    L.Function<&GameUtil::Encode>("Encode");
    L.Function<&GameUtil::Decode>("Decode");
    L.Function<&GameUtil::EncryptString>("EncryptString");
    L.Function<&GameUtil::DecryptString>("DecryptString");
    L.Function<&GameUtil::Compress>("Compress");
    L.Function<&GameUtil::Decompress>("Decompress");
    L.Function<&GameUtil::MD5Bytes, Lua::Default<&GameUtil::MD5Bytes, 0>>("MD5Bytes");
    L.Function<&GameUtil::MD5ToInt>("MD5ToInt");
    L.Function<&GameUtil::StringToBytes>("StringToBytes");
    L.Function<&GameUtil::BytesToString>("BytesToString");
    L.Function<&GameUtil::CompressBytes>("CompressBytes");
    L.Function<&GameUtil::DecompressBytes>("DecompressBytes");
    L.Eq();
    L.ToString();
    L.EndClass();
}
