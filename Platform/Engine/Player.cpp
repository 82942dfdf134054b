/*
 * Drives the world frame by frame and paces the frames against a clock. Run waits for each frame's
 * due time, calls RunFrame and ends in Shutdown; RunFrame can also be called directly. Behaviour
 * callbacks go through Guarded, and the current pointer both enforces a single player and tells
 * ResetWorld whose clock to restart.
 */
#include "Engine/Player.h"

#include "Engine/Android/AndroidJava.h"
#include "Engine/Animation.h"
#include "Engine/Application.h"
#include "Engine/Assets.h"
#include "Engine/Debug.h"
#include "Engine/FrameBuffer.h"
#include "Engine/Guarded.h"
#include "Engine/Input.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/FrameHooks.h"
#include "Engine/Random.h"
#include "Engine/Renderer.h"
#include "Engine/Camera.h"
#include "Engine/GL.h"
#include "Engine/Graphics.h"
#include "Engine/RoutineScheduler.h"
#include "Engine/SceneManager.h"
#include "Engine/Screen.h"
#include "Engine/SteadyClock.h"
#include "Engine/SystemInfo.h"
#include "Engine/Thread.h"
#include "Engine/Time.h"
#include "Engine/World.h"

#include <stdexcept>

namespace Engine {

namespace {

constexpr const char* kSecondPlayer = "Only one Player can run at a time.";
constexpr int32_t kDefaultFrameRate = 30;

Player* current = nullptr;

bool Runs(const MonoBehaviour& behaviour)
{
    // Checked again just before each call, so a behaviour disabled or destroyed by an earlier
    // callback in the same pass is skipped.
    return behaviour.IsAlive() && behaviour.started() && behaviour.isActiveAndEnabled();
}

template <class F>
void ForEachRunning(F&& call)
{
    for (const auto& behaviour : World::Behaviours()) {
        if (Runs(*behaviour)) Guarded([&] { call(*behaviour); });
    }
}

template <class F>
void ForEachAwake(F&& call)
{
    for (const auto& behaviour : World::Behaviours()) {
        if (behaviour->IsAlive() && behaviour->awake()) Guarded([&] { call(*behaviour); });
    }
}

} // namespace

Player::Player(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock))
{
    // Throws before current is assigned, so a refused second player leaves the first one
    // registered.
    if (current) throw std::runtime_error(kSecondPlayer);
    if (!clock_) clock_ = std::make_shared<SteadyClock>();
    current = this;
    Thread::SetMainThread();
    Time::Start(clock_);
}

Player::Player()
    : Player(std::make_shared<SteadyClock>())
{
}

Player::~Player()
{
    // Cleared before the reset, so ResetWorld does not restart Time on the clock of a player that
    // is going away.
    current = nullptr;
    ResetWorld();
}

void Player::RunFrame()
{
    Time::BeginFrame();
    Graphics::BeginFrame();
    Debug::ClearLines();
    SceneManager::LoadPending();

    for (const auto& behaviour : World::Behaviours()) {
        if (!behaviour->IsAlive() || behaviour->started_ || !behaviour->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not retried next frame, and the behaviour
        // gets its updates from this same frame on.
        behaviour->started_ = true;
        Guarded([&] { behaviour->Start(); });
    }

    while (Time::BeginFixedStep())
        ForEachRunning([](MonoBehaviour& b) { b.FixedUpdate(); });
    Time::EndFixedSteps();

    Input::BeginStep();
    FrameHooks::RunInput();
    Input::EndStep();
    ForEachRunning([](MonoBehaviour& b) { b.Update(); });
    RoutineScheduler::ResumeFrame();
    Animation::AdvanceAll(Time::deltaTime());
    ForEachRunning([](MonoBehaviour& b) { b.LateUpdate(); });
    Camera::RenderEnabled();
    FrameHooks::RunRender();
    Renderer::UpdateVisibility();

    RoutineScheduler::ResumeEndOfFrame();
    World::RemoveDestroyed();
}

int64_t Player::Run(int64_t maxFrames)
{
    int64_t frames = 0;
    double next = clock_->Now();
    while (!shutDown_ && (maxFrames < 0 || frames < maxFrames)) {
        const int32_t rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFrameRate;
        const double interval = 1.0 / rate;
        // Due times add up from the previous due time, not from the end of the frame, so small
        // delays do not accumulate. At 30 frames a second from 10.0, frames are due at 10.033 and
        // 10.067; if the first ends at 10.2, the next is due at 10.233.
        next += interval;
        clock_->WaitUntil(next);
        RunFrame();
        ++frames;
        if (Application::quitRequested()) break;
        // Behind by more than a frame (a long frame, a stop in a debugger): go on from now, not in a burst.
        const double now = clock_->Now();
        if (now > next + interval) next = now;
    }
    Shutdown();
    return frames;
}

void Player::Shutdown()
{
    if (shutDown_) return;
    // Set before the callbacks, so a Shutdown called from OnApplicationQuit returns at once. It
    // also makes a later Run return 0 frames until ResetWorld clears it.
    shutDown_ = true;
    ForEachAwake([](MonoBehaviour& b) { b.OnApplicationQuit(); });
    World::RemoveAll();
}

void Player::SetPaused(bool paused)
{
    ForEachAwake([paused](MonoBehaviour& b) { b.OnApplicationPause(paused); });
}

void Player::SetFocused(bool focused)
{
    ForEachAwake([focused](MonoBehaviour& b) { b.OnApplicationFocus(focused); });
}

void Player::ResetWorld()
{
    RoutineScheduler::Reset();
    World::Reset();
    SceneManager::Reset();
    FrameHooks::Reset();
    Input::Reset();
    Random::Reset();
    Debug::ClearLines();
    Time::Reset();
    Application::Reset();
    Screen::Reset();
    Assets::Reset();
    FrameBuffer::Reset();
    SystemInfo::Reset();
    AndroidBridge::Reset();
    Graphics::Reset();
    GL::Reset();
    Debug::unityLogger.logEnabled = true;
    if (current) {
        current->shutDown_ = false;
        Time::Start(current->clock_);
    }
}

} // namespace Engine
