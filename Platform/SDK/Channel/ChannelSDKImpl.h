#pragma once
// The channel SDK's implementation object, as a recording stand-in: every call is kept (records
// copied as they were at the call), queries are answered from the answers a test sets, and
// reports reach the listener on the main thread, queued in order while there is none (the SDK
// starts before the game's listener exists). Main thread only.

#include "SDK/Channel/ChannelListener.h"
#include "SDK/Channel/ChannelTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Channel {

class ChannelSDKImpl {
public:
    // One call as the SDK saw it.
    struct Call {
        std::string op;
        std::vector<std::string> args;
        std::optional<OrderInfo> order;
        std::optional<RoleInfo> role;
        std::optional<ShareInfo> share;
    };
    // What the SDK answers.
    struct Answers {
        int32_t channelType = 0;
        std::string channelName = "seashell";
        std::string channelVersion = "1.0";
        std::string SDKVersion = "1.0";
        std::string deviceId = "seashell-device";
        std::map<std::string, std::string> config;
        bool exitDialog = false;
        bool functionSupported = false;
        int32_t toolbarResult = 0;
        // The account a login signs in to; none: a login is recorded and nothing is reported.
        std::optional<UserInfo> user;
    };
    using Report = std::function<void(ChannelListener&)>;

    static ChannelSDKImpl& Instance();

    void setListener(const std::shared_ptr<ChannelListener>& listener);
    // Reports success.
    void init();
    // Signs in to the answers' account, when there is one.
    void login();
    void logout();
    void exit();
    void exitGame();
    void pay(const std::shared_ptr<OrderInfo>& order, const std::shared_ptr<RoleInfo>& role);
    void updateRoleInfoWith(const std::shared_ptr<RoleInfo>& role, bool isCreateRole);
    void callSDKShare(const std::shared_ptr<ShareInfo>& share);
    int32_t showToolBar(ToolbarPlace place);
    int32_t hideToolBar();
    int32_t enterUserCenter();
    bool isFunctionSupported(FunctionType type);
    void callFunction(FunctionType type);
    int32_t channelType();
    std::string channelName();
    std::string channelVersion();
    std::string SDKVersion();
    std::string userId();
    std::string getDeviceId();
    std::string getConfigValue(const std::string& key);
    bool isChannelHasExitDialog();

    // Sends a report to the listener now, or once one is set.
    void Send(Report report);

    Answers answers;
    const std::vector<Call>& calls() const { return calls_; }
    size_t pendingReports() const { return pending_.size(); }
    // A fresh SDK: default answers, no listener, no calls, no pending reports.
    void Reset();

private:
    void Record(std::string op, std::vector<std::string> args = {});
    template <class T>
    T Answer(std::string op, const T& answer, std::vector<std::string> args = {})
    {
        Record(std::move(op), std::move(args));
        return answer;
    }
    void DeliverPending();

    std::weak_ptr<ChannelListener> listener_;
    std::vector<Call> calls_;
    std::vector<Report> pending_;
    std::optional<UserInfo> signedIn_;
};

} // namespace Channel
