#pragma once
// Collects the log messages of a test with their types; the player makes the test's thread the main
// thread, whose messages reach the hooks.

#include "Engine/Application.h"
#include "Engine/Player.h"

#include <string>
#include <utility>
#include <vector>

struct ArabicLog {
    ArabicLog()
    {
        hook = Engine::Application::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                messages.emplace_back(type, message);
            });
    }
    ~ArabicLog() { Engine::Application::RemoveLogMessageReceived(hook); }

    Engine::Player player;
    int32_t hook = 0;
    std::vector<std::pair<Engine::LogType, std::string>> messages;
};
