#include "Scr/Mode/GameUtil.h"

#include "Engine/Android/AndroidJava.h"
#include "Engine/Application.h"
#include "Engine/SystemInfo.h"
#include "Platform/Engine/EngineTest.h"
#include "Support/Errors.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Engine::AndroidBridge;
using Engine::AndroidJavaException;
using Engine::AndroidJavaObject;
using Engine::JavaValue;
using Engine::RuntimePlatform;

// The Java side of a device: an activity whose phone service and package manager answer as set.
class AndroidDevice : public EngineTest {
protected:
    AndroidDevice()
    {
        Engine::Application::SetPlatform(RuntimePlatform::Android);
        AndroidBridge::SetScript([this](const AndroidBridge::Request& r) { return Answer(r); });
    }

    JavaValue Answer(const AndroidBridge::Request& r)
    {
        const std::string key = r.className + "." + r.member;
        if (refused.count(key + Arg(r))) throw AndroidJavaException("java.lang.SecurityException: " + key);
        if (key == std::string(Engine::kAndroidPlayerClass) + ".currentActivity") return activity;
        if (key == "android.app.Activity.getSystemService") return phone;
        if (key == "android.app.Activity.getPackageManager") return manager;
        if (key == "android.content.pm.PackageManager.getInstalledPackages") return packages;
        if (key == "java.util.List.size") return static_cast<int32_t>(installed.size());
        if (key == "java.util.List.get") {
            auto info = std::make_shared<AndroidJavaObject>("android.content.pm.PackageInfo");
            names[info.get()] = installed.at(std::get<int32_t>(r.args.at(0)));
            return info;
        }
        if (key == "android.content.pm.PackageInfo.packageName") return names.at(r.target);
        if (key == "android.telephony.TelephonyManager.getImei") {
            auto it = imei.find(std::get<int32_t>(r.args.at(0)));
            return it == imei.end() ? JavaValue() : JavaValue(it->second);
        }
        if (key == "android.telephony.TelephonyManager.getMeid") return meid ? JavaValue(*meid) : JavaValue();
        return {};
    }
    static std::string Arg(const AndroidBridge::Request& r)
    {
        if (r.args.empty()) return "";
        if (const auto* n = std::get_if<int32_t>(&r.args[0])) return "(" + std::to_string(*n) + ")";
        return "";
    }
    std::vector<std::string> Members() const
    {
        std::vector<std::string> members;
        for (const auto& r : AndroidBridge::requests())
            members.push_back(r.member);
        return members;
    }

    std::shared_ptr<AndroidJavaObject> activity = std::make_shared<AndroidJavaObject>("android.app.Activity");
    std::shared_ptr<AndroidJavaObject> phone =
        std::make_shared<AndroidJavaObject>("android.telephony.TelephonyManager");
    std::shared_ptr<AndroidJavaObject> manager =
        std::make_shared<AndroidJavaObject>("android.content.pm.PackageManager");
    std::shared_ptr<AndroidJavaObject> packages = std::make_shared<AndroidJavaObject>("java.util.List");
    std::map<int32_t, std::string> imei;
    std::optional<std::string> meid;
    std::vector<std::string> installed;
    std::map<const AndroidJavaObject*, std::string> names;
    std::set<std::string> refused; // "Class.member(arg)" that throw
};

struct UidCase {
    const char* name;
    std::map<int32_t, std::string> imei;
    std::set<std::string> refused;
    std::optional<std::string> meid;
    std::optional<std::string> uid;
};
const UidCase kUids[] = {
    {"slot 0", {{0, "imei-0"}, {1, "imei-1"}}, {}, "meid", "imei-0"},
    {"slot 0 empty", {{1, "imei-1"}}, {}, "meid", "imei-1"},
    {"slot 0 refused", {{0, "imei-0"}, {1, "imei-1"}}, {"android.telephony.TelephonyManager.getImei(0)"}, "meid",
        "imei-1"},
    {"both slots refused", {{0, "a"}, {1, "b"}},
        {"android.telephony.TelephonyManager.getImei(0)", "android.telephony.TelephonyManager.getImei(1)"}, "meid",
        "meid"},
    {"no identifier at all", {}, {}, std::nullopt, std::nullopt},
    {"MEID refused too", {}, {"android.telephony.TelephonyManager.getMeid"}, "meid", std::nullopt},
};

TEST_F(AndroidDevice, DeviceUidFallsBackFromSlotToSlotToMeid)
{
    for (const auto& c : kUids) {
        SCOPED_TRACE(c.name);
        imei = c.imei;
        refused = c.refused;
        meid = c.meid;
        EXPECT_EQ(GameUtil::GetetDeviceUID(), c.uid);
    }
}

TEST_F(AndroidDevice, DeviceUidAsksThePhoneServiceOfTheCurrentActivity)
{
    meid = "m";
    GameUtil::GetetDeviceUID();
    const auto& requests = AndroidBridge::requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, AndroidBridge::Kind::GetStatic);
    EXPECT_EQ(requests[0].member, "currentActivity");
    EXPECT_EQ(requests[1].target, activity.get());
    EXPECT_EQ(requests[1].member, "getSystemService");
    EXPECT_EQ(requests[1].args, std::vector<JavaValue> {std::string("phone")});
    EXPECT_EQ(
        Members(), (std::vector<std::string> {"currentActivity", "getSystemService", "getImei", "getImei", "getMeid"}));
}

TEST_F(AndroidDevice, AFailingPhoneServiceIsRaised)
{
    refused = {"android.app.Activity.getSystemService"};
    EXPECT_NE(ErrorText([] { GameUtil::GetetDeviceUID(); }).find("SecurityException"), std::string::npos);
}

TEST_F(AndroidDevice, CurrentActivityIsTheStaticFieldOfThePlayerClass)
{
    EXPECT_EQ(GameUtil::GetCurrentActivity(), activity);
    EXPECT_EQ(AndroidBridge::requests().at(0).className, Engine::kAndroidPlayerClass);
}

struct PackageCase {
    const char* name;
    std::vector<std::string> installed;
    bool found;
    size_t reads; // package names read before the answer
};
const PackageCase kPackages[] = {
    {"com.sea.game", {"com.other", "com.sea.game", "com.third"}, true, 2},
    {"com.sea.gam", {"com.other", "com.sea.game"}, false, 2},
    {"com.sea.game", {}, false, 0},
};

TEST_F(AndroidDevice, HavePackageWalksTheInstalledPackagesUntilTheFirstMatch)
{
    for (const auto& c : kPackages) {
        SCOPED_TRACE(c.name);
        installed = c.installed;
        const size_t before = AndroidBridge::requests().size();
        EXPECT_EQ(GameUtil::HavePackage(c.name), c.found);
        size_t reads = 0;
        for (size_t i = before; i < AndroidBridge::requests().size(); i++) {
            const auto& r = AndroidBridge::requests()[i];
            if (r.member == "getInstalledPackages") {
                EXPECT_EQ(r.args, std::vector<JavaValue> {int32_t {0}});
            }
            if (r.member == "packageName") reads++;
        }
        EXPECT_EQ(reads, c.reads);
    }
}

TEST_F(AndroidDevice, InstallApkCallsTheUtilityClassWithTheActivityAndThePath)
{
    GameUtil::installApk("/sdcard/game.apk");
    const auto& r = AndroidBridge::requests().back();
    EXPECT_EQ(r.className, "com.borel.kestrupel.UTool");
    EXPECT_EQ(r.kind, AndroidBridge::Kind::CallStatic);
    EXPECT_EQ(r.member, "installApk");
    EXPECT_EQ(r.args, (std::vector<JavaValue> {activity, std::string("/sdcard/game.apk")}));
}

class DesktopDevice : public EngineTest { };

TEST_F(DesktopDevice, HavePackageIsFalseWithoutTouchingTheBridge)
{
    for (auto platform : {RuntimePlatform::WindowsPlayer, RuntimePlatform::IPhonePlayer, RuntimePlatform::OSXEditor}) {
        Engine::Application::SetPlatform(platform);
        EXPECT_FALSE(GameUtil::HavePackage("com.sea.game"));
    }
    EXPECT_TRUE(AndroidBridge::requests().empty());
}

TEST_F(DesktopDevice, AndroidOperationsFailWithTheBridgesError)
{
    Engine::Application::SetPlatform(RuntimePlatform::WindowsPlayer);
    EXPECT_EQ(ErrorText([] { GameUtil::GetCurrentActivity(); }), Engine::kNoAndroidBridge);
    EXPECT_EQ(ErrorText([] { GameUtil::GetetDeviceUID(); }), Engine::kNoAndroidBridge);
    EXPECT_EQ(ErrorText([] { GameUtil::installApk("a.apk"); }), Engine::kNoAndroidBridge);
    EXPECT_TRUE(AndroidBridge::requests().empty());
}

TEST_F(DesktopDevice, DeviceNameComesFromTheSystemInformation)
{
    EXPECT_FALSE(GameUtil::GetetDeviceName().empty());
    Engine::SystemInfo::SetDeviceName("deck-7");
    EXPECT_EQ(GameUtil::GetetDeviceName(), "deck-7");
}

} // namespace
