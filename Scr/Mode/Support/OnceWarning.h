#pragma once
// A warning a component logs the first time a fault is seen only, so a fault met every frame
// does not flood the log.

#include "Engine/Debug.h"

#include <string_view>

class OnceWarning {
public:
    void Log(std::string_view message)
    {
        if (logged_) return;
        logged_ = true;
        Engine::Debug::LogWarning(message);
    }

private:
    bool logged_ = false;
};
