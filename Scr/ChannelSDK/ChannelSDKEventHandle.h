#pragma once
// The channel SDK's listener on the persistent object: initialisation, login, account switch,
// logout and exit reach the scripts as event calls; the other reports are only logged. It
// registers itself with the SDK when it starts.

#include "Lua/LuaRef.h"
#include "Lua/LuaValue.h"
#include "SDK/Channel/ChannelListener.h"

class ChannelSDKEventHandle : public Channel::ChannelListener {
public:
    // The scripts' AppearEvent, looked up again while none is held; a reference into a state that
    // has been closed is dropped.
    const Lua::LuaFunction& mLuaFunc();

    void onInitSuccess() override;
    void onInitFailed(std::shared_ptr<Channel::ErrorInfo> error) override;
    void onLoginSuccess(std::shared_ptr<Channel::UserInfo> user) override;
    void onSwitchAccountSuccess(std::shared_ptr<Channel::UserInfo> user) override;
    void onLoginFailed(std::shared_ptr<Channel::ErrorInfo> error) override;
    void onLogoutSuccess() override;
    void onSucceed(std::string infos) override;
    void onFailed(std::string message) override;
    void onPaySuccess(std::shared_ptr<Channel::PayResult> result) override;
    void onPayFailed(std::shared_ptr<Channel::PayResult> result) override;
    void onPayCancel(std::shared_ptr<Channel::PayResult> result) override;
    void onExitSuccess() override;

protected:
    void Start() override;

private:
    // An event call (nil, code, extra...); dropped while the scripts have no AppearEvent.
    void Send(Lua::Values args);

    Lua::LuaFunction _mLuaFunc;
};
