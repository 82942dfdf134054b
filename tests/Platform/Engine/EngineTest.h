#pragma once
// A fresh engine world per test, stepped by hand: each frame moves the manual clock by an exact time.

#include "Engine/Application.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class EngineTest : public ::testing::Test {
protected:
    EngineTest()
    {
        Engine::Application::AddLogMessageReceived([this](const std::string& condition, const std::string&,
                                                       Engine::LogType type) { heard[type].push_back(condition); });
    }

    void Frame(double seconds = 0.05)
    {
        clock->Advance(seconds);
        player.RunFrame();
    }
    void Frames(int count, double seconds = 0.05)
    {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }

    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    // What reached the log hooks, by type (until a test resets the world).
    std::map<Engine::LogType, std::vector<std::string>> heard;
    Engine::Player player {clock};
};
