#include "Source/Generate/ChannelSDKWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/ChannelSDK/ChannelSDK.h"

void ChannelSDKWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<ChannelSDK>("ChannelSDK");
    c.Function<&ChannelSDK::getInstance>("getInstance");
    c.Function<&ChannelSDK::setListener>("setListener");
    c.Function<&ChannelSDK::reInit>("reInit");
    c.Function<&ChannelSDK::init>("init");
    c.Function<&ChannelSDK::exit>("exit");
    c.Function<&ChannelSDK::login, &ChannelSDK::loginWithType>("login");
    c.Function<&ChannelSDK::logout>("logout");
    c.Function<&ChannelSDK::pay>("pay");
    c.Function<&ChannelSDK::userId>("userId");
    c.Function<&ChannelSDK::getDeviceId>("getDeviceId");
    c.Function<&ChannelSDK::createRole>("createRole");
    c.Function<&ChannelSDK::enterGame>("enterGame");
    c.Function<&ChannelSDK::updateRole>("updateRole");
    c.Function<&ChannelSDK::enterYunKeFuCenter>("enterYunKeFuCenter");
    c.Function<&ChannelSDK::callSDKShare>("callSDKShare");
    c.Function<&ChannelSDK::showToolBar>("showToolBar");
    c.Function<&ChannelSDK::hideToolBar>("hideToolBar");
    c.Function<&ChannelSDK::isFunctionSupported>("isFunctionSupported");
    c.Function<&ChannelSDK::callFunction>("callFunction");
    c.Function<&ChannelSDK::channelName>("channelName");
    c.Function<&ChannelSDK::channelVersion>("channelVersion");
    c.Function<&ChannelSDK::channelType>("channelType");
    c.Function<&ChannelSDK::SDKVersion>("SDKVersion");
    c.Function<&ChannelSDK::getConfigValue>("getConfigValue");
    c.Function<&ChannelSDK::exitGame>("exitGame");
    c.Function<&ChannelSDK::isChannelHasExitDialog>("isChannelHasExitDialog");
    c.Function<&ChannelSDK::updateRoleInfoWith>("updateRoleInfoWith");
    c.Function<&ChannelSDK::enterUserCenter>("enterUserCenter");
    c.Function<&ChannelSDK::GetUserInfo>("GetUserInfo");
    c.Function<&ChannelSDK::AppleAuthSupported>("AppleAuthSupported");
    c.Constructor<ChannelSDK()>();
    c.ToString();
    c.Property<&ChannelSDK::GetInited, &ChannelSDK::SetInited>("inited");
}
