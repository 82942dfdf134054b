/*
 * Lets scripts read whether the socket is connected; no constructor, connect or send is
 * registered.
 */
#include "Source/Generate/System_SocketWrap.h"

#include "Engine/System/Socket.h"
#include "Lua/LuaRegistrar.h"

void System_SocketWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<System::Socket>("Socket");
    c.ToString();
    c.ReadOnly<&System::Socket::Connected>("Connected");
}
