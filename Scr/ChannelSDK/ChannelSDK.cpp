/*
 * Forwards calls to the SDK's single implementation object, reached through Impl, and hands its
 * answers back unchanged. Three paths leave that route: pay hands the orders of some channel types
 * to Alipay, loginWithType turns to ApiManager, and enterYunKeFuCenter calls the Android activity
 * directly. The object itself keeps nothing but the initialised flag, which ChannelSDKEventHandle
 * sets when the SDK reports success; init does not set it.
 */
#include "Scr/ChannelSDK/ChannelSDK.h"

#include "Engine/Android/AndroidJava.h"
#include "Scr/Mode/GameUtil.h"
#include "SDK/Channel/ChannelSDKImpl.h"
#include "Scr/ChannelSDK/Alipay.h"
#include "Scr/Control/ApiManager.h"

#include <charconv>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* kNoOrder = "ChannelSDK.pay: the order is nil";
constexpr const char* kNoRole = "ChannelSDK.enterYunKeFuCenter: the role is nil";

Channel::ChannelSDKImpl& Impl()
{
    return Channel::ChannelSDKImpl::Instance();
}

} // namespace

std::shared_ptr<ChannelSDK> ChannelSDK::_instance;

std::shared_ptr<ChannelSDK> ChannelSDK::getInstance()
{
    // Made at the first call and shared from then on; the check takes no lock and so relies on the
    // single-thread rule.
    if (!_instance) _instance = std::make_shared<ChannelSDK>();
    return _instance;
}

void ChannelSDK::setListener(std::shared_ptr<Channel::ChannelListener> listener)
{
    Impl().setListener(listener);
}

void ChannelSDK::reInit()
{
    Impl().init();
}

void ChannelSDK::init()
{
    Impl().init();
}

void ChannelSDK::exit()
{
    Impl().exit();
}

void ChannelSDK::login()
{
    Impl().login();
}

// The name must match exactly, case included; one that matches none of the three is dropped
// without an error or a log line.
void ChannelSDK::loginWithType(const std::string& type, const std::string& /*accessToken*/)
{
    if (type == "Anonymously")
        ApiManager::AnonymouslyLogin();
    else if (type == "FaceBook")
        ApiManager::FaceBookLogin();
    else if (type == "GooglePlay")
        ApiManager::GooglePlayLogin();
}

void ChannelSDK::logout()
{
    Impl().logout();
}

void ChannelSDK::pay(std::shared_ptr<Channel::OrderInfo> order, std::shared_ptr<Channel::RoleInfo> role)
{
    // The channel type is asked afresh for each comparison, as the SDK may answer differently.
    if (channelType() == 0 || channelType() == 134 || channelType() == 153) {
        // The bridge path needs this check because it reads the order's fields; the SDK path
        // passes both pointers on as they came. The role plays no part in a bridge payment.
        if (!order) throw std::runtime_error(kNoOrder);
        Alipay::Pay(order->goodsName, AmountText(order->amount), order->cpOrderID);
        return;
    }
    Impl().pay(order, role);
}

// For example, 6.0 becomes "6" and 0.99 becomes "0.99".
std::string ChannelSDK::AmountText(double amount)
{
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, amount);
    // to_chars writes no terminating zero, so the string is cut at the returned end; a failed
    // conversion gives an empty text.
    return std::string(text, ec == std::errc() ? end : text);
}

std::string ChannelSDK::userId()
{
    return Impl().userId();
}

std::string ChannelSDK::getDeviceId()
{
    return Impl().getDeviceId();
}

void ChannelSDK::createRole(std::shared_ptr<Channel::RoleInfo> role)
{
    // True marks a newly created role; enterGame and updateRole both send false, so the SDK cannot
    // tell those two apart.
    Impl().updateRoleInfoWith(role, true);
}

void ChannelSDK::enterGame(std::shared_ptr<Channel::RoleInfo> role)
{
    Impl().updateRoleInfoWith(role, false);
}

void ChannelSDK::updateRole(std::shared_ptr<Channel::RoleInfo> role)
{
    Impl().updateRoleInfoWith(role, false);
}

void ChannelSDK::enterYunKeFuCenter(std::shared_ptr<Channel::RoleInfo> role)
{
    if (!role) throw std::runtime_error(kNoRole);
    auto activity = GameUtil::GetCurrentActivity();
    if (!activity) throw Engine::AndroidJavaException("currentActivity is null");
    // The method name and the order of the four values are a contract with the Java activity that
    // the C++ compiler cannot check.
    activity->Call("showCustom", {role->gameRoleID, role->gameRoleName, role->serverName, role->vipLevel});
}

void ChannelSDK::callSDKShare(std::shared_ptr<Channel::ShareInfo> share)
{
    Impl().callSDKShare(share);
}

int32_t ChannelSDK::showToolBar(Channel::ToolbarPlace place)
{
    return Impl().showToolBar(place);
}

int32_t ChannelSDK::hideToolBar()
{
    return Impl().hideToolBar();
}

bool ChannelSDK::isFunctionSupported(Channel::FunctionType type)
{
    return Impl().isFunctionSupported(type);
}

void ChannelSDK::callFunction(Channel::FunctionType type)
{
    Impl().callFunction(type);
}

std::string ChannelSDK::channelName()
{
    return Impl().channelName();
}

std::string ChannelSDK::channelVersion()
{
    return Impl().channelVersion();
}

int32_t ChannelSDK::channelType()
{
    return Impl().channelType();
}

std::string ChannelSDK::SDKVersion()
{
    return Impl().SDKVersion();
}

std::string ChannelSDK::getConfigValue(const std::string& key)
{
    return Impl().getConfigValue(key);
}

void ChannelSDK::exitGame()
{
    Impl().exitGame();
}

bool ChannelSDK::isChannelHasExitDialog()
{
    return Impl().isChannelHasExitDialog();
}

void ChannelSDK::updateRoleInfoWith(std::shared_ptr<Channel::RoleInfo> role, bool isCreateRole)
{
    Impl().updateRoleInfoWith(role, isCreateRole);
}

int32_t ChannelSDK::enterUserCenter()
{
    return Impl().enterUserCenter();
}
