#pragma once
// A component that writes each callback it gets into a shared log as "<frame> <label>.<Callback>", and
// runs an optional action inside Update or LateUpdate so a test can act mid-frame.

#include "Engine/MonoBehaviour.h"
#include "Engine/Time.h"

#include <functional>
#include <string>
#include <vector>

class Recorder : public Engine::MonoBehaviour {
public:
    Recorder(std::vector<std::string>& log, std::string label)
        : log_(log)
        , label_(std::move(label))
    {
    }

    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override
    {
        if (recordFixedUpdate) Note("FixedUpdate");
    }
    void Update() override
    {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override
    {
        Note("LateUpdate");
        if (onLateUpdate) onLateUpdate();
    }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override
    {
        Note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    }
    void OnApplicationFocus(bool focused) override
    {
        Note(focused ? "OnApplicationFocus(true)" : "OnApplicationFocus(false)");
    }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

    void Note(const std::string& what)
    {
        log_.push_back(std::to_string(Engine::Time::frameCount()) + " " + label_ + "." + what);
    }

    bool recordFixedUpdate = false;
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

private:
    std::vector<std::string>& log_;
    std::string label_;
};
