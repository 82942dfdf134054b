/*
 * Turns the SDK's callbacks into calls of one script function. Start registers the object through
 * ChannelSDK; after that, the callbacks meant for scripts go through Send, which fetches the
 * function from mLuaFunc. Payment results and the onSucceed and onFailed reports end in the log,
 * so scripts learn nothing of them here.
 */
#include "Scr/ChannelSDK/ChannelSDKEventHandle.h"

#include "Engine/Debug.h"
#include "Scr/ChannelSDK/ChannelSDK.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/Const/LuaEventType.h"

#include <utility>

namespace {

// A null error gives an empty text, so the failure callbacks need no check of their own.
std::string ErrorText(const std::shared_ptr<Channel::ErrorInfo>& error)
{
    return error ? error->errMsg : std::string();
}

} // namespace

const Lua::LuaFunction& ChannelSDKEventHandle::mLuaFunc()
{
    // A failed lookup leaves nothing held, so the next event tries again and finds a function
    // defined in the meantime.
    if (!_mLuaFunc) _mLuaFunc = LuaManager::GetFunction("AppearEvent");
    if (!_mLuaFunc) _mLuaFunc = Lua::LuaFunction();
    return _mLuaFunc;
}

void ChannelSDKEventHandle::Start()
{
    ChannelSDK::getInstance()->setListener(Self<ChannelSDKEventHandle>());
}

void ChannelSDKEventHandle::Send(Lua::Values args)
{
    const Lua::LuaFunction& func = mLuaFunc();
    if (func) LuaManager::CallFunction(func, args);
}

void ChannelSDKEventHandle::onInitSuccess()
{
    // Set before the event goes out, so a script that asks GetInited inside its handler already
    // sees true.
    ChannelSDK::getInstance()->SetInited(true);
    Send({nullptr, LuaEventType::SDKInit});
}

void ChannelSDKEventHandle::onInitFailed(std::shared_ptr<Channel::ErrorInfo> error)
{
    Engine::Debug::Log("onInitFailed" + ErrorText(error));
}

void ChannelSDKEventHandle::onLoginSuccess(std::shared_ptr<Channel::UserInfo> user)
{
    Send({nullptr, LuaEventType::SDKLogin, user});
}

void ChannelSDKEventHandle::onSwitchAccountSuccess(std::shared_ptr<Channel::UserInfo> user)
{
    Send({nullptr, LuaEventType::SDKChangeUser, user});
}

void ChannelSDKEventHandle::onLoginFailed(std::shared_ptr<Channel::ErrorInfo> error)
{
    // Sent even when empty, so the script gets a string as its third argument, not nil.
    const std::string text = ErrorText(error);
    Send({nullptr, LuaEventType::SDKLoginFailed, text});
    Engine::Debug::Log("onLoginFailed" + text);
}

void ChannelSDKEventHandle::onLogoutSuccess()
{
    Send({nullptr, LuaEventType::SDKLoginOut});
}

void ChannelSDKEventHandle::onSucceed(std::string infos)
{
    Engine::Debug::Log("sdk onSucceed:" + infos);
}

void ChannelSDKEventHandle::onFailed(std::string message)
{
    Engine::Debug::Log("sdk onFailed:" + message);
}

void ChannelSDKEventHandle::onPaySuccess(std::shared_ptr<Channel::PayResult>)
{
    Engine::Debug::Log("onPaySuccess");
}

void ChannelSDKEventHandle::onPayFailed(std::shared_ptr<Channel::PayResult>)
{
    Engine::Debug::Log("onPayFailed");
}

void ChannelSDKEventHandle::onPayCancel(std::shared_ptr<Channel::PayResult>)
{
    Engine::Debug::Log("onPayCancel");
}

void ChannelSDKEventHandle::onExitSuccess()
{
    Engine::Debug::Log("onExitSuccess");
    Send({nullptr, LuaEventType::SDKExitGame});
}
