#pragma once
// The scripts' and start-up's way to the channel SDK. Most operations pass straight on to the
// SDK; a payment goes to the payment bridge for three channel types, and a login with a named
// provider goes to the provider logins. Main thread only.

#include "SDK/Channel/ChannelListener.h"
#include "SDK/Channel/ChannelTypes.h"

#include <cstdint>
#include <memory>
#include <string>

class ChannelSDK {
public:
    static std::shared_ptr<ChannelSDK> getInstance();

    void setListener(std::shared_ptr<Channel::ChannelListener> listener);
    void reInit();
    void init();
    void exit();
    void login();
    // `accessToken` is not used.
    void loginWithType(const std::string& type, const std::string& accessToken);
    void logout();
    void pay(std::shared_ptr<Channel::OrderInfo> order, std::shared_ptr<Channel::RoleInfo> role);
    std::string userId();
    std::string getDeviceId();
    void createRole(std::shared_ptr<Channel::RoleInfo> role);
    void enterGame(std::shared_ptr<Channel::RoleInfo> role);
    void updateRole(std::shared_ptr<Channel::RoleInfo> role);
    void enterYunKeFuCenter(std::shared_ptr<Channel::RoleInfo> role);
    void callSDKShare(std::shared_ptr<Channel::ShareInfo> share);
    int32_t showToolBar(Channel::ToolbarPlace place);
    int32_t hideToolBar();
    bool isFunctionSupported(Channel::FunctionType type);
    void callFunction(Channel::FunctionType type);
    std::string channelName();
    std::string channelVersion();
    int32_t channelType();
    std::string SDKVersion();
    std::string getConfigValue(const std::string& key);
    void exitGame();
    bool isChannelHasExitDialog();
    void updateRoleInfoWith(std::shared_ptr<Channel::RoleInfo> role, bool isCreateRole);
    int32_t enterUserCenter();
    // The scripts get the user record only from the login event.
    std::shared_ptr<Channel::UserInfo> GetUserInfo() { return nullptr; }
    bool AppleAuthSupported() { return false; }

    bool GetInited() const { return _inited; }
    void SetInited(bool value) { _inited = value; }

    // The amount as the payment bridge receives it: the shortest text that reads back as the same
    // number, with a point whatever the device's culture, and no fraction for a whole amount.
    static std::string AmountText(double amount);

private:
    static std::shared_ptr<ChannelSDK> _instance;
    bool _inited = false;
};
