/*
 * Registers the typed writes and reads of the message buffer, its raw bytes and its index fields.
 * Scripts can get a buffer from GetInstance or construct one from a 32-bit integer.
 */
#include "Source/Generate/ZQByteArrayWrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/ZQByteArray.h"

void ZQByteArrayWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<ZQByteArray>("ZQByteArray");
    c.Function<&ZQByteArray::GetInstance>("GetInstance");
    c.Function<&ZQByteArray::JoinShort>("JoinShort");
    // Two C++ methods share this script name, as ReadUTF and ReadUTFFixed do below; their argument
    // lists must stay distinct for a call to tell them apart.
    c.Function<&ZQByteArray::WriteUTF, &ZQByteArray::WriteUTFFixed>("WriteUTF");
    c.Function<&ZQByteArray::WriteInt>("WriteInt");
    c.Function<&ZQByteArray::WriteDouble>("WriteDouble");
    c.Function<&ZQByteArray::WriteShort>("WriteShort");
    c.Function<&ZQByteArray::WriteByte>("WriteByte");
    c.Function<&ZQByteArray::WriteBytes>("WriteBytes");
    c.Function<&ZQByteArray::ReadUTF, &ZQByteArray::ReadUTFFixed>("ReadUTF");
    c.Function<&ZQByteArray::ReadInt>("ReadInt");
    c.Function<&ZQByteArray::ReadDouble>("ReadDouble");
    c.Function<&ZQByteArray::ReadShort>("ReadShort");
    c.Function<&ZQByteArray::ReadByte>("ReadByte");
    c.Function<&ZQByteArray::ReadBool>("ReadBool");
    // The lower-case b is part of the key, unlike in WriteBytes, and Lua would not find ReadBytes.
    c.Function<&ZQByteArray::Readbytes>("Readbytes");
    c.Function<&ZQByteArray::BytesToShortInt>("BytesToShortInt");
    c.Function<&ZQByteArray::Clear>("Clear");
    c.Function<&ZQByteArray::AddLength>("AddLength");
    c.Constructor<ZQByteArray(int32_t)>();
    c.ToString();
    // The index and byte fields are open to writing, so a script can move them without a Read or
    // Write call; length and offset below can only be read.
    c.Var<&ZQByteArray::mIndex>("mIndex");
    c.Var<&ZQByteArray::pass>("pass");
    c.Var<&ZQByteArray::mByte>("mByte");
    c.Var<&ZQByteArray::mStart>("mStart");
    c.Var<&ZQByteArray::mEnd>("mEnd");
    c.ReadOnly<&ZQByteArray::length>("length");
    c.ReadOnly<&ZQByteArray::offset>("offset");
}
