/*
 * Base fixture for tests that call the channel code from Lua and then look at what came out on
 * either side. A script call ends up in the SDK's own record, which Ops reduces to operation
 * names, or in the bridge's requests, which Calls turns into plain texts. The SDK, the bridge and
 * the platform are shared by the whole process, so they are set before each test and put back
 * after it.
 */
#pragma once
// The whole module tree in a real state, with a fresh channel SDK stand-in and Android bridge.

#include "BuildSetting.h"
#include "Engine/Android/AndroidJava.h"
#include "Engine/Application.h"
#include "SDK/Channel/ChannelSDKImpl.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <gtest/gtest.h>

struct ChannelTest : ::testing::Test {
    Channel::ChannelSDKImpl& sdk = Channel::ChannelSDKImpl::Instance();
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};

    void SetUp() override
    {
        sdk.Reset();
        // Can already capture activity although it is declared further down, because SetUp runs
        // after all members have been constructed.
        ResetBridge();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        BuildSetting::ResetSettings();
        s.Run("sdk = Channel.ChannelSDK.getInstance()");
    }

    void TearDown() override
    {
        sdk.Reset();
        Engine::AndroidBridge::Reset();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::WindowsPlayer);
    }

    // A fresh bridge whose player class answers the running activity.
    void ResetBridge()
    {
        Engine::AndroidBridge::Reset();
        // The capture copies the shared pointer, so the script keeps the activity alive on its
        // own. Any other request is answered with an empty value.
        Engine::AndroidBridge::SetScript([activity = activity](const Engine::AndroidBridge::Request& r) {
            if (r.kind == Engine::AndroidBridge::Kind::GetStatic && r.className == Engine::kAndroidPlayerClass &&
                r.member == "currentActivity")
                return Engine::JavaValue(activity);
            return Engine::JavaValue();
        });
    }

    // The calls that went through the bridge, their arguments as texts.
    struct Call {
        std::string target;
        std::string method;
        std::vector<std::string> args;
        bool isStatic;
    };
    static std::vector<Call> Calls()
    {
        using Kind = Engine::AndroidBridge::Kind;
        std::vector<Call> calls;
        for (const auto& r : Engine::AndroidBridge::requests()) {
            // Leaves out static reads and other requests, so looking up the activity does not show
            // up as a call.
            if (r.kind != Kind::Call && r.kind != Kind::CallStatic) continue;
            Call call {r.className, r.member, {}, r.kind == Kind::CallStatic};
            // std::get throws if an argument is not a string, so this helper only suits calls
            // whose arguments are all texts.
            for (const auto& arg : r.args)
                call.args.push_back(std::get<std::string>(arg));
            calls.push_back(std::move(call));
        }
        return calls;
    }

    std::shared_ptr<Engine::AndroidJavaObject> activity =
        std::make_shared<Engine::AndroidJavaObject>("android.app.Activity");

    std::vector<std::string> Ops() const
    {
        std::vector<std::string> ops;
        for (const auto& call : sdk.calls())
            ops.push_back(call.op);
        return ops;
    }
};
