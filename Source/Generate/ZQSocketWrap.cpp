#include "Source/Generate/ZQSocketWrap.h"

#include "Engine/System/Socket.h"
#include "Lua/LuaArray.h"
#include "Lua/LuaDelegate.h"
#include "Lua/LuaRegister.h"
#include "Scr/Mode/ZQByteArray.h"
#include "Scr/Mode/ZQSocket.h"

void ZQSocketWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<ZQSocket>("ZQSocket");
    L.Function<&ZQSocket::Reset>("Reset");
    L.Function<&ZQSocket::Connect>("Connect");
    L.Function<&ZQSocket::SetTimeout>("SetTimeout");
    L.Function<&ZQSocket::ConnectCallback>("ConnectCallback");
    L.Function<&ZQSocket::SendData>("SendData");
    L.Function<&ZQSocket::Update>("Update");
    L.Constructor<ZQSocket()>();
    L.ToString();
    L.Var<&ZQSocket::mSocket>("mSocket");
    L.Var<&ZQSocket::mMsg>("mMsg");
    L.Property<&ZQSocket::GetIsConnecting, &ZQSocket::SetIsConnecting>("IsConnecting");
    L.Property<&ZQSocket::GetConnectError, &ZQSocket::SetConnectError>("ConnectError");
    L.Var<&ZQSocket::key>("key");
    L.Var<&ZQSocket::sendIndex>("sendIndex");
    L.Var<&ZQSocket::reciveindex>("reciveindex");
    L.Var<&ZQSocket::uppercrctab>("uppercrctab");
    L.ReadOnly<&ZQSocket::Connected>("Connected");
    L.EndClass();
}
