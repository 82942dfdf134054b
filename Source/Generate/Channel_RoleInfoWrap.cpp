#include "Source/Generate/Channel_RoleInfoWrap.h"

#include "Lua/LuaRegistrar.h"
#include "SDK/Channel/ChannelTypes.h"

void Channel_RoleInfoWrap::Register(Lua::LuaRegistrar& R)
{
    using Channel::RoleInfo;
    auto c = R.Class<RoleInfo>("RoleInfo");
    c.Constructor<RoleInfo()>();
    c.ToString();
    c.Var<&RoleInfo::serverName>("serverName");
    c.Var<&RoleInfo::serverID>("serverID");
    c.Var<&RoleInfo::gameRoleName>("gameRoleName");
    c.Var<&RoleInfo::gameRoleID>("gameRoleID");
    c.Var<&RoleInfo::gameRoleBalance>("gameRoleBalance");
    c.Var<&RoleInfo::vipLevel>("vipLevel");
    c.Var<&RoleInfo::gameRoleLevel>("gameRoleLevel");
    c.Var<&RoleInfo::partyName>("partyName");
    c.Var<&RoleInfo::roleCreateTime>("roleCreateTime");
    c.Var<&RoleInfo::gameRoleGender>("gameRoleGender");
    c.Var<&RoleInfo::gameRolePower>("gameRolePower");
    c.Var<&RoleInfo::partyId>("partyId");
    c.Var<&RoleInfo::professionId>("professionId");
    c.Var<&RoleInfo::profession>("profession");
    c.Var<&RoleInfo::partyRoleId>("partyRoleId");
    c.Var<&RoleInfo::partyRoleName>("partyRoleName");
    c.Var<&RoleInfo::friendlist>("friendlist");
}
