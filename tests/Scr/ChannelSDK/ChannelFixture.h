#pragma once
// The whole module tree in a real state, with a fresh channel SDK stand-in and Android bridge.

#include "BuildSetting.h"
#include "Engine/AndroidJava.h"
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
        Engine::AndroidBridge::Reset();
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

    std::vector<std::string> Ops() const
    {
        std::vector<std::string> ops;
        for (const auto& call : sdk.calls())
            ops.push_back(call.op);
        return ops;
    }
};
