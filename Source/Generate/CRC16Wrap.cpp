#include "Source/Generate/CRC16Wrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Crc16.h"
#include "Scr/Mode/ZQByteArray.h"

using Lua::Pick;

void CRC16Wrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<CRC16>("CRC16");
    c.Function<&CRC16::Reset>("Reset");
    // One value: a number is the byte form, anything else the array form.
    c.Function<Pick<void(uint8_t)>(&CRC16::Crc), Pick<void(const Engine::ByteArray&)>(&CRC16::Crc),
        Pick<void(uint16_t, const Engine::ByteArray&)>(&CRC16::Crc),
        Pick<void(const Engine::ByteArray&, int32_t, int32_t)>(&CRC16::Crc)>("Crc");
    c.Function<&CRC16::LuaCrc>("LuaCrc");
    c.Function<&CRC16::LuaReset>("LuaReset");
    c.Constructor<CRC16()>();
    c.ToString();
    c.Var<&CRC16::mCRC16>("mCRC16");
    c.Var<&CRC16::uppercrctab>("uppercrctab");
    c.Property<&CRC16::Value, &CRC16::SetValue>("Value");
}
