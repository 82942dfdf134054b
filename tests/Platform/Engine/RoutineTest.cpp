#include "EngineTest.h"

#include "Engine/Application.h"
#include "Engine/AsyncOperation.h"
#include "Engine/Coroutine.h"
#include "Engine/GameObject.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/FrameHooks.h"
#include "Engine/SceneManager.h"
#include "Engine/Time.h"

#include <stdexcept>

using namespace Engine;

namespace {

using Log = std::vector<std::string>;

// Starts `routine` in its Update of frame `startFrame` and notes the frame in which it got past its wait.
class Waiter : public MonoBehaviour {
public:
    using RoutineFunction = Routine (*)(Waiter&);

    void Update() override
    {
        if (Time::frameCount() == startFrame) started = StartCoroutine(routine(*this));
        if (onUpdate) onUpdate(*this);
    }

    RoutineFunction routine = nullptr;
    int startFrame = 1;
    void (*onUpdate)(Waiter&) = nullptr;
    std::shared_ptr<Coroutine> started;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<Coroutine> inner;
    int resumedAt = -1;
    int innerEndedAt = -1;
};

Routine WaitTwoFramesThenNote(Waiter& self)
{
    co_await WaitForNextFrame {};
    co_await WaitForNextFrame {};
    self.innerEndedAt = Time::frameCount();
}

struct ResumeCase {
    const char* name;
    float timeScale;
    Waiter::RoutineFunction routine;
    void (*onUpdate)(Waiter&);
    int resumedAt;
};

Routine NextFrameThenNote(Waiter& self)
{
    co_await WaitForNextFrame {};
    self.resumedAt = Time::frameCount();
}

template <double Seconds>
Routine SecondsThenNote(Waiter& self)
{
    co_await WaitForSeconds {Seconds};
    self.resumedAt = Time::frameCount();
}

const ResumeCase kResumes[] = {
    {"next frame", 1, &NextFrameThenNote, nullptr, 2},
    {"0.1 s of game time at 50 ms frames", 1, &SecondsThenNote<0.1>, nullptr, 3},
    {"0.1 s of game time at half speed", 0.5f, &SecondsThenNote<0.1>, nullptr, 5},
    {"zero seconds is the next frame", 1, &SecondsThenNote<0.0>, nullptr, 2},
    {"an operation completed in Update of frame 4", 1,
        [](Waiter& self) -> Routine {
            self.operation = std::make_shared<AsyncOperation>();
            co_await self.operation;
            self.resumedAt = Time::frameCount();
        },
        [](Waiter& self) {
            if (Time::frameCount() == 4) self.operation->Complete();
        },
        4},
    {"another routine, the frame it ends", 1,
        [](Waiter& self) -> Routine {
            self.inner = self.StartCoroutine(WaitTwoFramesThenNote(self));
            co_await self.inner;
            self.resumedAt = Time::frameCount();
        },
        nullptr, 3},
};

// Starts in frame 1 a routine for the next frame and one for the end of the frame, noting it all.
class Noter : public MonoBehaviour {
public:
    void Update() override
    {
        log->push_back("Update");
        if (Time::frameCount() == 1) {
            StartCoroutine(NextFrame(*this));
            StartCoroutine(EndOfFrame(*this));
        }
    }
    void LateUpdate() override { log->push_back("LateUpdate"); }
    static Routine NextFrame(Noter& self)
    {
        co_await WaitForNextFrame {};
        self.log->push_back("next frame");
    }
    static Routine EndOfFrame(Noter& self)
    {
        co_await WaitForEndOfFrame {};
        self.log->push_back("end of frame");
        co_await WaitForEndOfFrame {};
        self.log->push_back("end of the next frame");
    }

    Log* log = nullptr;
};

struct Routines : EngineTest { };

TEST_F(Routines, ResumeOnTheRightFrame)
{
    for (const auto& c : kResumes) {
        SCOPED_TRACE(c.name);
        Player::ResetWorld();
        Time::SetTimeScale(c.timeScale);
        auto waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
        waiter->routine = c.routine;
        waiter->onUpdate = c.onUpdate;
        Frames(c.resumedAt - 1);
        EXPECT_EQ(waiter->resumedAt, -1);
        EXPECT_FALSE(waiter->started->finished());
        Frame();
        EXPECT_EQ(waiter->resumedAt, c.resumedAt);
        EXPECT_TRUE(waiter->started->finished());
    }
}

TEST_F(Routines, ResumeAfterUpdateAndBeforeLateUpdateOrAtTheEndOfTheFrame)
{
    Log log;
    GameObject::Create("Noter")->AddComponent<Noter>()->log = &log;
    FrameHooks::AddRenderCallback([&log] { log.push_back("render"); });
    Frames(2);
    const Log expected = {"Update", "LateUpdate", "render", "end of frame", "Update", "next frame", "LateUpdate",
        "render", "end of the next frame"};
    EXPECT_EQ(log, expected);
}

// Notes whether its routine got past its wait, and whether the routine's frame (and so its locals) is gone.
class Sleeper : public MonoBehaviour {
public:
    struct Local {
        bool* gone;
        ~Local() { *gone = true; }
    };
    void Start() override { routine = StartCoroutine(Sleep(*this)); }
    void LateUpdate() override
    {
        if (stop && Time::frameCount() == 1) stop(*this);
    }
    static Routine Sleep(Sleeper& self)
    {
        Local local {&self.frameGone};
        co_await WaitForNextFrame {};
        self.resumed = true;
    }
    void (*stop)(Sleeper&) = nullptr;
    std::shared_ptr<Coroutine> routine;
    bool resumed = false;
    bool frameGone = false;
};

struct StopCase {
    const char* name;
    void (*stop)(Sleeper&);
};

const StopCase kStops[] = {
    {"Destroy of the object", [](Sleeper& s) { Object::Destroy(s.gameObject()); }},
    {"DestroyImmediate of the object", [](Sleeper& s) { Object::DestroyImmediate(s.gameObject()); }},
    {"Destroy of the component", [](Sleeper& s) { Object::Destroy(&s); }},
    {"deactivating the object", [](Sleeper& s) { s.gameObject()->SetActive(false); }},
    {"StopAllCoroutines", [](Sleeper& s) { s.StopAllCoroutines(); }},
    {"StopCoroutine", [](Sleeper& s) { s.StopCoroutine(s.routine); }},
};

TEST_F(Routines, NeverResumeOnceStoppedOrTheirBehaviourIsGone)
{
    for (const auto& c : kStops) {
        SCOPED_TRACE(c.name);
        Player::ResetWorld();
        auto sleeper = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
        sleeper->stop = c.stop;
        Frames(3); // started in frame 1, stopped in its LateUpdate
        EXPECT_FALSE(sleeper->resumed);
        EXPECT_TRUE(sleeper->frameGone);
        EXPECT_TRUE(sleeper->routine->finished());
    }
}

TEST_F(Routines, DisablingTheComponentKeepsThemRunning)
{
    auto sleeper = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
    Frame();
    sleeper->SetEnabled(false);
    Frame();
    EXPECT_TRUE(sleeper->resumed);
}

TEST_F(Routines, OnAnInactiveObjectDoNotStart)
{
    auto object = GameObject::Create("Off");
    auto waiter = object->AddComponent<Waiter>();
    object->SetActive(false);
    EXPECT_EQ(waiter->StartCoroutine(WaitTwoFramesThenNote(*waiter)), nullptr);
    ASSERT_EQ(heard[LogType::Error].size(), 1u);
    EXPECT_EQ(heard[LogType::Error][0], "Coroutine couldn't be started because the game object 'Off' is inactive!");
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLogged)
{
    auto waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->routine = [](Waiter& self) -> Routine {
        co_await WaitForNextFrame {};
        throw std::runtime_error("routine failed");
        self.resumedAt = Time::frameCount();
    };
    Frames(3);
    EXPECT_EQ(heard[LogType::Exception], std::vector<std::string> {"routine failed"});
    EXPECT_TRUE(waiter->started->finished());
    EXPECT_EQ(waiter->resumedAt, -1);
}

} // namespace
