/*
 * Registers the connection object: connecting, sending and the Update call, plus its state and
 * counters. The socket in mSocket has its own script class, registered by System_SocketWrap.
 */
#include "Source/Generate/ZQSocketWrap.h"

#include "Engine/System/Socket.h"
#include "Lua/LuaArray.h"
#include "Lua/LuaDelegate.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/ZQByteArray.h"
#include "Scr/Mode/ZQSocket.h"

void ZQSocketWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<ZQSocket>("ZQSocket");
    c.Function<&ZQSocket::Reset>("Reset");
    c.Function<&ZQSocket::Connect>("Connect");
    c.Function<&ZQSocket::SetTimeout>("SetTimeout");
    c.Function<&ZQSocket::ConnectCallback>("ConnectCallback");
    c.Function<&ZQSocket::SendData>("SendData");
    c.Function<&ZQSocket::Update>("Update");
    c.Constructor<ZQSocket()>();
    c.ToString();
    c.Var<&ZQSocket::mSocket>("mSocket");
    c.Var<&ZQSocket::mMsg>("mMsg");
    // This and ConnectError go through accessor pairs instead of a Var, so script reads and writes
    // run the same C++ functions; a change to either pair reaches scripts too.
    c.Property<&ZQSocket::GetIsConnecting, &ZQSocket::SetIsConnecting>("IsConnecting");
    c.Property<&ZQSocket::GetConnectError, &ZQSocket::SetConnectError>("ConnectError");
    c.Var<&ZQSocket::key>("key");
    c.Var<&ZQSocket::sendIndex>("sendIndex");
    // The script key repeats the C++ member's spelling; scripts must use it exactly.
    c.Var<&ZQSocket::reciveindex>("reciveindex");
    c.Var<&ZQSocket::uppercrctab>("uppercrctab");
    c.ReadOnly<&ZQSocket::Connected>("Connected");
}
