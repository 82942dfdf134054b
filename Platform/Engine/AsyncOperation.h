#pragma once
// Progress of work that finishes in a later frame (a scene load, later requests and bundles); a routine
// can wait on it. Its owner reports progress and completion, possibly from another thread.

#include "Engine/YieldInstruction.h"

#include <atomic>

namespace Engine {

class AsyncOperation : public YieldInstruction {
public:
    bool isDone() const { return done_.load(); }
    // 0 to 1.
    float progress() const { return progress_.load(); }
    bool keepWaiting() override { return !isDone(); }

    void SetProgress(float progress) { progress_.store(progress); }
    void Complete()
    {
        progress_.store(1.0f);
        done_.store(true);
    }

private:
    // Written by the owner's thread, read on the main thread.
    std::atomic<bool> done_ {false};
    std::atomic<float> progress_ {0.0f};
};

} // namespace Engine
