#include "Source/Generate/Channel_ErrorInfoWrap.h"

#include "Lua/LuaRegistrar.h"
#include "SDK/Channel/ChannelTypes.h"

void Channel_ErrorInfoWrap::Register(Lua::LuaRegistrar& R)
{
    using Channel::ErrorInfo;
    auto c = R.Class<ErrorInfo>("ErrorInfo");
    c.Constructor<ErrorInfo()>();
    c.ToString();
    c.Var<&ErrorInfo::errMsg>("errMsg");
}
