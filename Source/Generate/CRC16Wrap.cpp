#include "Source/Generate/CRC16Wrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaRegister.h"
#include "Scr/Mode/Crc16.h"
#include "Scr/Mode/ZQByteArray.h"

using Lua::Pick;

void CRC16Wrap::Register(Lua::LuaState& L)
{
    L.BeginClass<CRC16>("CRC16");
    L.Function<&CRC16::Reset>("Reset");
    // One value: a number is the byte form, anything else the array form.
    L.Function<Pick<void(uint8_t)>(&CRC16::Crc), Pick<void(const Engine::ByteArray&)>(&CRC16::Crc),
        Pick<void(uint16_t, const Engine::ByteArray&)>(&CRC16::Crc),
        Pick<void(const Engine::ByteArray&, int32_t, int32_t)>(&CRC16::Crc)>("Crc");
    L.Function<&CRC16::LuaCrc>("LuaCrc");
    L.Function<&CRC16::LuaReset>("LuaReset");
    L.Constructor<CRC16()>();
    L.ToString();
    L.Var<&CRC16::mCRC16>("mCRC16");
    L.Var<&CRC16::uppercrctab>("uppercrctab");
    L.Property<&CRC16::Value, &CRC16::SetValue>("Value");
    L.EndClass();
}
