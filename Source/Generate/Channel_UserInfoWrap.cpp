#include "Source/Generate/Channel_UserInfoWrap.h"

#include "Lua/LuaRegistrar.h"
#include "SDK/Channel/ChannelTypes.h"

void Channel_UserInfoWrap::Register(Lua::LuaRegistrar& R)
{
    using Channel::UserInfo;
    auto c = R.Class<UserInfo, Channel::ErrorInfo>("UserInfo");
    c.Constructor<UserInfo()>();
    c.ToString();
    c.Var<&UserInfo::uid>("uid");
    c.Var<&UserInfo::userName>("userName");
    c.Var<&UserInfo::token>("token");
    c.Var<&UserInfo::sessid>("sessid");
    c.Var<&UserInfo::time>("time");
}
