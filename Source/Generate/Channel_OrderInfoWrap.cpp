#include "Source/Generate/Channel_OrderInfoWrap.h"

#include "Lua/LuaRegistrar.h"
#include "SDK/Channel/ChannelTypes.h"

void Channel_OrderInfoWrap::Register(Lua::LuaRegistrar& R)
{
    using Channel::OrderInfo;
    auto c = R.Class<OrderInfo>("OrderInfo");
    c.Constructor<OrderInfo()>();
    c.ToString();
    c.Var<&OrderInfo::goodsID>("goodsID");
    c.Var<&OrderInfo::goodsName>("goodsName");
    c.Var<&OrderInfo::goodsDesc>("goodsDesc");
    c.Var<&OrderInfo::quantifier>("quantifier");
    c.Var<&OrderInfo::cpOrderID>("cpOrderID");
    c.Var<&OrderInfo::callbackUrl>("callbackUrl");
    c.Var<&OrderInfo::extrasParams>("extrasParams");
    c.Var<&OrderInfo::price>("price");
    c.Var<&OrderInfo::amount>("amount");
    c.Var<&OrderInfo::count>("count");
}
