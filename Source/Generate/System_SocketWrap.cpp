#include "Source/Generate/System_SocketWrap.h"

#include "Engine/System/Socket.h"
#include "Lua/LuaRegister.h"

void System_SocketWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<System::Socket>("Socket");
    L.ToString();
    L.ReadOnly<&System::Socket::Connected>("Connected");
    L.EndClass();
}
