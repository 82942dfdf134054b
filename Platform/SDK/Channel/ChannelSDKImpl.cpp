/*
 * Each SDK method first logs itself in `calls_`, then returns a value from `answers` or the
 * signed-in account, passes a report to `Send`, or does nothing more. Reports are closures over
 * their data, held in `pending_` and run by `DeliverPending`, which both `Send` and `setListener`
 * trigger. With a live listener a report therefore runs inside the call that caused it, before
 * that call returns.
 */
#include "SDK/Channel/ChannelSDKImpl.h"

#include <utility>

namespace Channel {

namespace {

// The copy keeps a logged call unchanged if the caller edits the record later; a null record
// becomes an empty optional.
template <class T>
std::optional<T> Copy(const std::shared_ptr<T>& record)
{
    return record ? std::optional<T>(*record) : std::nullopt;
}

} // namespace

ChannelSDKImpl& ChannelSDKImpl::Instance()
{
    static ChannelSDKImpl sdk;
    return sdk;
}

void ChannelSDKImpl::Record(std::string op, std::vector<std::string> args)
{
    calls_.push_back({std::move(op), std::move(args), std::nullopt, std::nullopt, std::nullopt});
}

void ChannelSDKImpl::setListener(const std::shared_ptr<ChannelListener>& listener)
{
    Record("setListener");
    // Held weakly, so the caller must keep the listener alive; setting null leaves reports queued.
    listener_ = listener;
    DeliverPending();
}

void ChannelSDKImpl::Send(Report report)
{
    pending_.push_back(std::move(report));
    DeliverPending();
}

void ChannelSDKImpl::DeliverPending()
{
    // A report may set another listener or send more; each is taken off the queue before it runs.
    while (!pending_.empty()) {
        // Looked up again for each report, since the previous one may have replaced or destroyed
        // the listener. The shared pointer keeps this one in memory while its report runs.
        auto listener = listener_.lock();
        if (!listener || !listener->IsAlive()) return;
        // Moved to a local first, so a report that calls `Send` or `Reset` can change the queue
        // while it runs. With A and B queued, an A that sends C has B and C delivered before A
        // returns.
        Report next = std::move(pending_.front());
        pending_.erase(pending_.begin());
        next(*listener);
    }
}

void ChannelSDKImpl::init()
{
    Record("init");
    Send([](ChannelListener& l) { l.onInitSuccess(); });
}

void ChannelSDKImpl::login()
{
    Record("login");
    if (!answers.user) return;
    // Set before the report goes out, so a listener calling `userId` from `onLoginSuccess` gets
    // the new account.
    signedIn_ = answers.user;
    // The listener gets its own copy, so changing it alters neither `answers` nor `signedIn_`.
    auto user = std::make_shared<UserInfo>(*answers.user);
    Send([user](ChannelListener& l) { l.onLoginSuccess(user); });
}

void ChannelSDKImpl::logout()
{
    Record("logout");
    signedIn_.reset();
    Send([](ChannelListener& l) { l.onLogoutSuccess(); });
}

void ChannelSDKImpl::exit()
{
    Record("exit");
}

void ChannelSDKImpl::exitGame()
{
    Record("exitGame");
}

void ChannelSDKImpl::pay(const std::shared_ptr<OrderInfo>& order, const std::shared_ptr<RoleInfo>& role)
{
    calls_.push_back({"pay", {}, Copy(order), Copy(role), std::nullopt});
}

void ChannelSDKImpl::updateRoleInfoWith(const std::shared_ptr<RoleInfo>& role, bool isCreateRole)
{
    calls_.push_back({"updateRoleInfoWith", {isCreateRole ? "true" : "false"}, std::nullopt, Copy(role), std::nullopt});
}

void ChannelSDKImpl::callSDKShare(const std::shared_ptr<ShareInfo>& share)
{
    calls_.push_back({"callSDKShare", {}, std::nullopt, std::nullopt, Copy(share)});
}

int32_t ChannelSDKImpl::showToolBar(ToolbarPlace place)
{
    return Answer("showToolBar", answers.toolbarResult, {std::to_string(int32_t(place))});
}

int32_t ChannelSDKImpl::hideToolBar()
{
    return Answer("hideToolBar", answers.toolbarResult);
}

int32_t ChannelSDKImpl::enterUserCenter()
{
    return Answer("enterUserCenter", answers.toolbarResult);
}

bool ChannelSDKImpl::isFunctionSupported(FunctionType type)
{
    return Answer("isFunctionSupported", answers.functionSupported, {std::to_string(int32_t(type))});
}

void ChannelSDKImpl::callFunction(FunctionType type)
{
    Record("callFunction", {std::to_string(int32_t(type))});
}

int32_t ChannelSDKImpl::channelType()
{
    return Answer("channelType", answers.channelType);
}

std::string ChannelSDKImpl::channelName()
{
    return Answer("channelName", answers.channelName);
}

std::string ChannelSDKImpl::channelVersion()
{
    return Answer("channelVersion", answers.channelVersion);
}

std::string ChannelSDKImpl::SDKVersion()
{
    return Answer("SDKVersion", answers.SDKVersion);
}

std::string ChannelSDKImpl::userId()
{
    Record("userId");
    // Empty before a login with an account and after `logout`.
    return signedIn_ ? signedIn_->uid : std::string();
}

std::string ChannelSDKImpl::getDeviceId()
{
    return Answer("getDeviceId", answers.deviceId);
}

std::string ChannelSDKImpl::getConfigValue(const std::string& key)
{
    Record("getConfigValue", {key});
    // `find` leaves the map as it was; an unset key gives an empty string.
    auto it = answers.config.find(key);
    return it == answers.config.end() ? std::string() : it->second;
}

bool ChannelSDKImpl::isChannelHasExitDialog()
{
    return Answer("isChannelHasExitDialog", answers.exitDialog);
}

void ChannelSDKImpl::Reset()
{
    answers = Answers {};
    listener_.reset();
    calls_.clear();
    pending_.clear();
    signedIn_.reset();
}

} // namespace Channel
