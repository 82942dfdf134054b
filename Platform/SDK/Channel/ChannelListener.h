#pragma once
// The component that receives the channel SDK's reports, decoded into records, on the main thread.

#include "Engine/MonoBehaviour.h"
#include "SDK/Channel/ChannelTypes.h"

#include <memory>
#include <string>

namespace Channel {

class ChannelListener : public Engine::MonoBehaviour {
public:
    virtual void onInitSuccess() { }
    virtual void onInitFailed(std::shared_ptr<ErrorInfo> /*error*/) { }
    virtual void onLoginSuccess(std::shared_ptr<UserInfo> /*user*/) { }
    virtual void onSwitchAccountSuccess(std::shared_ptr<UserInfo> /*user*/) { }
    virtual void onLoginFailed(std::shared_ptr<ErrorInfo> /*error*/) { }
    virtual void onLogoutSuccess() { }
    virtual void onSucceed(std::string /*infos*/) { }
    virtual void onFailed(std::string /*message*/) { }
    virtual void onPaySuccess(std::shared_ptr<PayResult> /*result*/) { }
    virtual void onPayFailed(std::shared_ptr<PayResult> /*result*/) { }
    virtual void onPayCancel(std::shared_ptr<PayResult> /*result*/) { }
    virtual void onExitSuccess() { }
};

} // namespace Channel
