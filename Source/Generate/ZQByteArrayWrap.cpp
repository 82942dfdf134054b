#include "Source/Generate/ZQByteArrayWrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaRegister.h"
#include "Scr/Mode/ZQByteArray.h"

void ZQByteArrayWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<ZQByteArray>("ZQByteArray");
    L.Function<&ZQByteArray::GetInstance>("GetInstance");
    L.Function<&ZQByteArray::JoinShort>("JoinShort");
    L.Function<&ZQByteArray::WriteUTF, &ZQByteArray::WriteUTFFixed>("WriteUTF");
    L.Function<&ZQByteArray::WriteInt>("WriteInt");
    L.Function<&ZQByteArray::WriteDouble>("WriteDouble");
    L.Function<&ZQByteArray::WriteShort>("WriteShort");
    L.Function<&ZQByteArray::WriteByte>("WriteByte");
    L.Function<&ZQByteArray::WriteBytes>("WriteBytes");
    L.Function<&ZQByteArray::ReadUTF, &ZQByteArray::ReadUTFFixed>("ReadUTF");
    L.Function<&ZQByteArray::ReadInt>("ReadInt");
    L.Function<&ZQByteArray::ReadDouble>("ReadDouble");
    L.Function<&ZQByteArray::ReadShort>("ReadShort");
    L.Function<&ZQByteArray::ReadByte>("ReadByte");
    L.Function<&ZQByteArray::ReadBool>("ReadBool");
    L.Function<&ZQByteArray::Readbytes>("Readbytes");
    L.Function<&ZQByteArray::BytesToShortInt>("BytesToShortInt");
    L.Function<&ZQByteArray::Clear>("Clear");
    L.Function<&ZQByteArray::AddLength>("AddLength");
    L.Constructor<ZQByteArray(int32_t)>();
    L.ToString();
    L.Var<&ZQByteArray::mIndex>("mIndex");
    L.Var<&ZQByteArray::pass>("pass");
    L.Var<&ZQByteArray::mByte>("mByte");
    L.Var<&ZQByteArray::mStart>("mStart");
    L.Var<&ZQByteArray::mEnd>("mEnd");
    L.ReadOnly<&ZQByteArray::length>("length");
    L.ReadOnly<&ZQByteArray::offset>("offset");
    L.EndClass();
}
