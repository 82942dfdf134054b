/*
 * Checks the channel code as scripts see it, from Lua calls down to what reaches the SDK or the
 * Android bridge. Payment takes one of two routes depending on the channel type, and the tests
 * look at both ends to be sure that only one is used. Other tests cover login by argument count,
 * role updates, queries, the shared instance and the errors a script can catch. The payment class
 * handle is kept in a static field, so tests that depend on its creation drop it first.
 */
#include "Scr/ChannelSDK/ChannelFixture.h"

#include "Scr/ChannelSDK/Alipay.h"
#include "Scr/ChannelSDK/ChannelSDK.h"

#include <algorithm>
#include <clocale>
#include <locale>
#include <string>
#include <vector>

// Lets a test start from a process in which no payment has been made yet.
struct AlipayTestAccess {
    // Drops the static handle, so the next payment has to create the class object again.
    static void Forget() { Alipay::jc.reset(); }
};

namespace {

using Strings = std::vector<std::string>;

// An order and a role as a script builds them.
constexpr const char* kBuildOrder = R"(
    order = Channel.OrderInfo.New()
    order.goodsName = "pearls"
    order.amount = 6.5
    order.cpOrderID = "order-17"
    order.count = 3
    role = Channel.RoleInfo.New()
    role.gameRoleID = "r1"
    role.gameRoleName = "Ada"
    role.serverName = "north"
    role.vipLevel = "4"
)";

// A channel type and the route expected for it: true for the payment bridge, false for the SDK's
// own pay.
struct PayCase {
    int32_t channelType;
    bool toPaymentBridge;
};

TEST_F(ChannelTest, PayRoutesByChannelTypeWithAnInvariantAmount)
{
    // 135 lies right beside 134 but takes the other route, so the types are matched singly and not
    // as a range.
    const PayCase kCases[] = {{0, true}, {134, true}, {153, true}, {5, false}, {1, false}, {135, false}};
    // A culture that writes 6,5 must not change the amount text.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // Needs this locale on the machine; without it the test stops here and does not pass without
    // having tested anything.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.utf8"), nullptr);
    // C functions and C++ streams take their locale from different places, so both are switched.
    std::locale::global(std::locale("de_DE.utf8"));
    // The order and role are Lua globals and outlast the resets in the loop, so building them once
    // is enough.
    ASSERT_EQ(s.Run(kBuildOrder), "");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.channelType);
        // Clears both records for each row, so the counts and the last call below belong to this
        // row alone.
        sdk.Reset();
        ResetBridge();
        sdk.answers.channelType = c.channelType;
        ASSERT_EQ(s.Run("sdk:pay(order, role)"), "");
        const auto calls = Calls();
        if (c.toPaymentBridge) {
            ASSERT_EQ(calls.size(), 1u);
            // The first three arguments are the payment settings; the order's name, amount and
            // number follow.
            EXPECT_EQ(calls[0].args[3], "pearls");
            EXPECT_EQ(calls[0].args[4], "6.5");
            EXPECT_EQ(calls[0].args[5], "order-17");
            const Strings ops = Ops();
            // Looks for "pay" alone and does not ask for an empty list, because queries such as
            // the channel type are recorded too.
            EXPECT_EQ(std::count(ops.begin(), ops.end(), "pay"), 0);
        } else {
            EXPECT_TRUE(calls.empty());
            // The last call is taken for the same reason: a query may stand before it.
            ASSERT_EQ(sdk.calls().back().op, "pay");
            ASSERT_TRUE(sdk.calls().back().order && sdk.calls().back().role);
            EXPECT_EQ(sdk.calls().back().order->goodsName, "pearls");
            EXPECT_EQ(sdk.calls().back().order->count, 3);
            EXPECT_EQ(sdk.calls().back().role->gameRoleName, "Ada");
        }
    }
    std::locale::global(std::locale::classic());
    // previous is a string of its own, since the text behind setlocale's result may be overwritten
    // by a later call.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(ChannelSDK, AmountTextIsTheShortestRoundTripWithAPoint)
{
    // A whole amount has no decimal point, 0.1 shows no rounding tail, and the value one step
    // above 0.3 needs all its 17 digits to read back as the same double.
    const std::pair<double, const char*> kCases[] = {
        {6, "6"}, {6.5, "6.5"}, {0.1, "0.1"}, {648, "648"}, {0.30000000000000004, "0.30000000000000004"}, {-2, "-2"}};
    for (const auto& [amount, text] : kCases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ChannelSDK::AmountText(amount), text);
    }
}

TEST_F(ChannelTest, ARecordIsCopiedWhenTheSdkSeesIt)
{
    sdk.answers.channelType = 5;
    // Changes the name in Lua after pay has returned. The SDK still holds "pearls" while the
    // script reads "later", so the two do not share one record.
    ASSERT_EQ(s.Run(std::string(kBuildOrder) + "sdk:pay(order, role); order.goodsName = 'later'"), "");
    EXPECT_EQ(sdk.calls().back().order->goodsName, "pearls");
    EXPECT_EQ(s.Eval<std::string>("order.goodsName"), "later");
}

TEST_F(ChannelTest, LoginTakesItsFormFromTheArgumentCount)
{
    struct Case {
        const char* call;
        Strings ops; // what reaches the SDK
        const char* error; // null: no error
    };
    // Only the form without arguments reaches the SDK. Two arguments are accepted whatever the
    // name or its case but pass nothing on, and one or three raise an error.
    const Case kCases[] = {
        {"sdk:login()", {"login"}, nullptr},
        {"sdk:login('FaceBook', 'token')", {}, nullptr},
        {"sdk:login('facebook', 'token')", {}, nullptr},
        {"sdk:login('Anonymously', 'token')", {}, nullptr},
        {"sdk:login('GooglePlay', 'token')", {}, nullptr},
        {"sdk:login('FaceBook')", {}, "invalid arguments to method: ChannelSDK.login"},
        {"sdk:login('FaceBook', 'token', 'extra')", {}, "invalid arguments to method: ChannelSDK.login"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.call);
        sdk.Reset();
        std::string error = s.Run(c.call);
        // Run returns the error text, or an empty string on success. The message is searched for
        // as a part, since the script may add to it.
        if (c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
        EXPECT_EQ(Ops(), c.ops);
    }
}

TEST_F(ChannelTest, RoleUpdatesCarryTheNewRoleFlag)
{
    // All five calls end in the same SDK operation. createRole passes true by itself, enterGame
    // and updateRole pass false, and the last two hand on the flag they are given.
    const std::pair<const char*, const char*> kCases[] = {
        {"sdk:createRole(role)", "true"},
        {"sdk:enterGame(role)", "false"},
        {"sdk:updateRole(role)", "false"},
        {"sdk:updateRoleInfoWith(role, true)", "true"},
        {"sdk:updateRoleInfoWith(role, false)", "false"},
    };
    ASSERT_EQ(s.Run(kBuildOrder), "");
    for (const auto& [call, flag] : kCases) {
        SCOPED_TRACE(call);
        sdk.Reset();
        ASSERT_EQ(s.Run(call), "");
        ASSERT_EQ(sdk.calls().size(), 1u);
        EXPECT_EQ(sdk.calls()[0].op, "updateRoleInfoWith");
        EXPECT_EQ(sdk.calls()[0].args, Strings {flag});
        EXPECT_EQ(sdk.calls()[0].role->gameRoleID, "r1");
    }
}

TEST_F(ChannelTest, QueriesPassOnAndAnswerFromTheSdk)
{
    sdk.answers.channelType = 42;
    sdk.answers.config["appKey"] = "k-1";
    sdk.answers.channelName = "harbour";
    sdk.answers.exitDialog = true;
    sdk.answers.toolbarResult = 7;
    // Prepared before the login, yet userId stays empty until login has been called.
    sdk.answers.user = Channel::UserInfo {};
    sdk.answers.user->uid = "u-9";
    EXPECT_EQ(s.Eval<int>("sdk:channelType()"), 42);
    EXPECT_EQ(s.Eval<std::string>("sdk:getConfigValue('appKey')"), "k-1");
    // An unknown key gives an empty text, not nil or an error.
    EXPECT_EQ(s.Eval<std::string>("sdk:getConfigValue('missing')"), "");
    EXPECT_EQ(s.Eval<std::string>("sdk:channelName()"), "harbour");
    EXPECT_TRUE(s.True("sdk:isChannelHasExitDialog()"));
    EXPECT_EQ(s.Eval<int>("sdk:showToolBar(3)"), 7);
    EXPECT_EQ(s.Eval<std::string>("sdk:userId()"), "");
    ASSERT_EQ(s.Run("sdk:login()"), "");
    EXPECT_EQ(s.Eval<std::string>("sdk:userId()"), "u-9");
    // The user record reaches the scripts only through the login event.
    EXPECT_TRUE(s.True("sdk:GetUserInfo() == nil"));
    EXPECT_TRUE(s.True("sdk:AppleAuthSupported() == false"));
    // Each query is recorded, so index 5 is the tool bar: it follows the channel type, two config
    // reads, the channel name and the exit dialog.
    EXPECT_EQ(sdk.calls()[5].args, Strings {"3"});
}

TEST_F(ChannelTest, InitedIsReadWriteAndTheInstanceIsShared)
{
    // Set from Lua and read from C++, then the other way round below, which shows that both use
    // one flag in one object.
    ASSERT_EQ(s.Run("sdk.inited = true"), "");
    EXPECT_TRUE(ChannelSDK::getInstance()->GetInited());
    EXPECT_TRUE(s.True("Channel.ChannelSDK.getInstance().inited"));
    EXPECT_TRUE(s.True("Channel.ChannelSDK.getInstance() == sdk"));
    ChannelSDK::getInstance()->SetInited(false);
    EXPECT_TRUE(s.True("not sdk.inited"));
    // New makes a separate object, so only getInstance leads to the shared one.
    EXPECT_TRUE(s.True("Channel.ChannelSDK.New() ~= sdk"));
}

TEST_F(ChannelTest, CustomerServiceOpensWithTheRolesFourTexts)
{
    ASSERT_EQ(s.Run(std::string(kBuildOrder) + "sdk:enterYunKeFuCenter(role)"), "");
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    const auto& call = calls[0];
    // The call goes to the activity that the fixture's bridge gives as the running one.
    EXPECT_EQ(call.target, "android.app.Activity");
    EXPECT_EQ(call.method, "showCustom");
    // The order is role id, role name, server name and VIP level.
    EXPECT_EQ(call.args, (Strings {"r1", "Ada", "north", "4"}));
    // A nil role has no fields to read and ends in a script error.
    EXPECT_NE(s.Run("sdk:enterYunKeFuCenter(nil)"), "");
}

TEST_F(ChannelTest, PaymentBridgeMakesItsHandleOnceAndPassesSixTexts)
{
    // An earlier test in the same process may already have made the handle, and then no creation
    // would be recorded here.
    AlipayTestAccess::Forget();
    BuildSetting::settings.payAppId = "1234567890123456";
    ASSERT_EQ(s.Run(kBuildOrder), "");
    ASSERT_EQ(s.Run("sdk:pay(order, role); order.goodsName = ''; order.cpOrderID = ''; order.amount = 30;"
                    "sdk:pay(order, role)"),
        "");
    // Two payments but one entry: the second reuses the handle.
    EXPECT_EQ(Engine::AndroidBridge::classesMade(), Strings {Alipay::kPaymentClass});
    const auto& settings = BuildSetting::settings;
    const Strings head {settings.payAppId, settings.payNotifyUrl, settings.payPrivateKey};
    // The second payment passes its empty fields as empty texts, so there are still six arguments
    // and each keeps its place. Its amount 30 is written without a decimal point.
    const std::vector<Strings> kArgs = {
        {head[0], head[1], head[2], "pearls", "6.5", "order-17"},
        {head[0], head[1], head[2], "", "30", ""},
    };
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), kArgs.size());
    for (size_t i = 0; i < kArgs.size(); i++) {
        const auto& call = calls[i];
        EXPECT_EQ(call.target, Alipay::kPaymentClass);
        EXPECT_EQ(call.method, "Pay");
        EXPECT_TRUE(call.isStatic);
        EXPECT_EQ(call.args, kArgs[i]);
    }
}

TEST_F(ChannelTest, PaymentBridgeErrorsReachTheScript)
{
    struct Case {
        Engine::RuntimePlatform platform;
        bool classInPackage;
        const char* error;
    };
    const Case kCases[] = {
        {Engine::RuntimePlatform::Android, false, "ClassNotFoundException: com.borel.kestrupel.alipay.AlipayUtil"},
        {Engine::RuntimePlatform::WindowsPlayer, true, Engine::kNoAndroidBridge},
        {Engine::RuntimePlatform::IPhonePlayer, true, Engine::kNoAndroidBridge},
    };
    ASSERT_EQ(s.Run(kBuildOrder), "");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.error);
        // A handle left from an earlier row would skip the class lookup, which is where these
        // errors arise.
        AlipayTestAccess::Forget();
        ResetBridge();
        // Comes after ResetBridge, which would start again from a fresh bridge.
        if (!c.classInPackage) Engine::AndroidBridge::LeaveOut(Alipay::kPaymentClass);
        Engine::Application::SetPlatform(c.platform);
        // pcall shows that the script itself can catch the error. The assert fails if pay
        // succeeds, and error with level 0 passes the text on without adding a position.
        std::string error = s.Run("local ok, e = pcall(sdk.pay, sdk, order, role); assert(not ok); error(e, 0)");
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // The failure comes before any call goes through the bridge.
        EXPECT_TRUE(Calls().empty());
    }
}

} // namespace
