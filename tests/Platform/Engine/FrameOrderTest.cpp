/*
 * Pins the order in which a frame runs its callbacks by comparing whole logs. Recorder components
 * append lines made of the frame number, their label and the callback name to a log owned by the
 * test, and the test steps the engine with Frame. Lines that begin with 0 come from before the
 * first frame, and calls made between two frames carry the number of the frame just finished.
 * Because complete logs are compared, an extra, missing or moved callback fails the test.
 */
#include "EngineTest.h"
#include "Recorder.h"

#include "Engine/Application.h"
#include "Engine/Coroutine.h"
#include "Engine/GameObject.h"
#include "Engine/FrameHooks.h"
#include "Engine/SceneManager.h"

#include <stdexcept>

using namespace Engine;

namespace {

using Log = std::vector<std::string>;

// A Recorder that also runs a coroutine, so that the log shows where in the frame a waiting
// routine resumes.
class Ticker : public Recorder {
public:
    using Recorder::Recorder;
    void Start() override
    {
        // The base call writes the Start line; without it the expected "1 a.Start" would be
        // missing.
        Recorder::Start();
        StartCoroutine(Tick());
    }
    Routine Tick()
    {
        for (;;) {
            // Waiting comes before noting, so a routine started in frame 1 writes its first line
            // in frame 2.
            co_await WaitForNextFrame {};
            Note("Routine");
        }
    }
};

// Throws in each Update it is given, to show that one failing component does not stop the others.
class Thrower : public MonoBehaviour {
public:
    void Update() override { throw std::runtime_error("thrown from Update"); }
};

struct FrameOrder : EngineTest { };

TEST_F(FrameOrder, ThreeFramesRunEveryStepInOrder)
{
    Log log;
    auto ticker = GameObject::Create("A")->AddComponent<Ticker>(log, "a");
    // Fixed updates are recorded on request; the other logs in these tests have none.
    ticker->recordFixedUpdate = true;
    FrameHooks::AddRenderCallback([&log] { log.push_back(std::to_string(Time::frameCount()) + " render"); });

    // The 2, 3 and 2 fixed updates expected below match a step of 0.02 s: 0.05 s holds the steps
    // at 0.02 and 0.04, 0.10 s adds 0.06, 0.08 and 0.10, and 0.15 s adds 0.12 and 0.14.
    Frame(0.05);
    // Queued between frames 1 and 2, this runs once, in frame 2, after the fixed updates and
    // before Update, so Update already sees the new input.
    FrameHooks::QueueInput([&log] { log.push_back(std::to_string(Time::frameCount()) + " input"); });
    Frame(0.05);
    Frame(0.05);

    const Log expected = {
        "0 a.Awake",
        "0 a.OnEnable",
        "1 a.Start",
        "1 a.FixedUpdate",
        "1 a.FixedUpdate",
        "1 a.Update",
        "1 a.LateUpdate",
        "1 render",
        "2 a.FixedUpdate",
        "2 a.FixedUpdate",
        "2 a.FixedUpdate",
        "2 input",
        "2 a.Update",
        "2 a.Routine",
        "2 a.LateUpdate",
        "2 render",
        "3 a.FixedUpdate",
        "3 a.FixedUpdate",
        "3 a.Update",
        "3 a.Routine",
        "3 a.LateUpdate",
        "3 render",
    };
    EXPECT_EQ(log, expected);
}

// An object created during an Update gets Awake and OnEnable at once, in the middle of that
// Update, but its Start, Update and LateUpdate wait for the next frame. There its Start comes
// before the Update of the older components.
TEST_F(FrameOrder, ComponentsRunInCreationOrderAndStartBeforeTheirFirstUpdate)
{
    Log log;
    auto first = GameObject::Create("First")->AddComponent<Recorder>(log, "first");
    first->onUpdate = [&log] { GameObject::Create("Late")->AddComponent<Recorder>(log, "late"); };
    GameObject::Create("Second")->AddComponent<Recorder>(log, "second");
    Frame();
    // Without this, frame 2 would create a second "late" object and add its lines to the log.
    first->onUpdate = nullptr;
    Frame();

    const Log expected = {
        "0 first.Awake",
        "0 first.OnEnable",
        "0 second.Awake",
        "0 second.OnEnable",
        "1 first.Start",
        "1 second.Start",
        "1 first.Update",
        "1 late.Awake",
        "1 late.OnEnable",
        "1 second.Update",
        "1 first.LateUpdate",
        "1 second.LateUpdate",
        "2 late.Start",
        "2 first.Update",
        "2 second.Update",
        "2 late.Update",
        "2 first.LateUpdate",
        "2 second.LateUpdate",
        "2 late.LateUpdate",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(FrameOrder, SceneChangeDestroysTheOldSceneThenBuildsTheNewOneAtTheNextFrame)
{
    Log log;
    // Held outside the scene, so the test can hook x after the first frame and still ask whether
    // it is alive once the scene is gone.
    std::shared_ptr<Recorder> x;
    SceneManager::Register(0, "first", [&] {
        x = GameObject::Create("X")->AddComponent<Recorder>(log, "x");
        GameObject::Create("Y")->AddComponent<Recorder>(log, "y");
    });
    SceneManager::Register(1, "second", [&] { GameObject::Create("Z")->AddComponent<Recorder>(log, "z"); });

    SceneManager::LoadScene(0);
    Frame();
    // Runs in frame 2. The request does not interrupt that frame: y still gets its Update and both
    // get LateUpdate.
    x->onUpdate = [] { SceneManager::LoadScene(1); };
    Frame();
    // The old scene stays active to the end of the frame that asked for the change; frame 3
    // destroys x and y, builds z and runs z's first Update.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
    EXPECT_FALSE(Alive(x));

    const Log expected = {
        "1 x.Awake",
        "1 x.OnEnable",
        "1 y.Awake",
        "1 y.OnEnable",
        "1 x.Start",
        "1 y.Start",
        "1 x.Update",
        "1 y.Update",
        "1 x.LateUpdate",
        "1 y.LateUpdate",
        "2 x.Update",
        "2 y.Update",
        "2 x.LateUpdate",
        "2 y.LateUpdate",
        "3 x.OnDisable",
        "3 x.OnDestroy",
        "3 y.OnDisable",
        "3 y.OnDestroy",
        "3 z.Awake",
        "3 z.OnEnable",
        "3 z.Start",
        "3 z.Update",
        "3 z.LateUpdate",
    };
    EXPECT_EQ(log, expected);
}

struct DestroyCase {
    const char* name;
    bool immediate;
    // The full log expected for the second frame, the one in which a destroys b.
    Log frame2;
};

// Because a updates before b, the immediate case removes b before its turn and "2 b.Update" never
// appears. In the deferred case b finishes Update and LateUpdate first.
const DestroyCase kDestroyMidFrame[] = {
    {"Destroy waits for the end of the frame", false,
        {"2 a.Update", "2 b.Update", "2 a.LateUpdate", "2 b.LateUpdate", "2 b.OnDisable", "2 b.OnDestroy"}},
    {"DestroyImmediate acts at once", true, {"2 a.Update", "2 b.OnDisable", "2 b.OnDestroy", "2 a.LateUpdate"}},
};

TEST_F(FrameOrder, DestroyMidFrame)
{
    for (const auto& c : kDestroyMidFrame) {
        SCOPED_TRACE(c.name);
        // Sets the frame count back to 0, so the prefixes "2" and "3" hold for both cases.
        Player::ResetWorld();
        Log log;
        auto a = GameObject::Create("A")->AddComponent<Recorder>(log, "a");
        auto b = GameObject::Create("B")->AddComponent<Recorder>(log, "b");
        // Lets both components start, which keeps the Start lines out of the frame under test.
        Frame();
        bool aliveUntilEndOfFrame = false;
        a->onUpdate = [&] {
            if (c.immediate) {
                Object::DestroyImmediate(b->gameObject());
            } else {
                Object::Destroy(b->gameObject());
            }
        };
        // Looks at b late in the same frame, after the destroy call: still alive when deferred,
        // already gone when immediate.
        a->onLateUpdate = [&] { aliveUntilEndOfFrame = Alive(b); };
        log.clear();
        Frame();
        EXPECT_EQ(log, c.frame2);
        EXPECT_EQ(aliveUntilEndOfFrame, !c.immediate);
        EXPECT_FALSE(Alive(b));
        // The shared pointer keeps b's memory valid, so its object can still be asked for after
        // both count as destroyed.
        EXPECT_FALSE(Alive(b->gameObject()));

        // Otherwise a would destroy the same object again in frame 3.
        a->onUpdate = a->onLateUpdate = nullptr;
        log.clear();
        Frame();
        EXPECT_EQ(log, (Log {"3 a.Update", "3 a.LateUpdate"}));
    }
}

TEST_F(FrameOrder, DestroyingAComponentLeavesItsObject)
{
    Log log;
    auto object = GameObject::Create("A");
    auto recorder = object->AddComponent<Recorder>(log, "a");
    Frame();
    log.clear();
    Object::Destroy(recorder);
    // Until the frame ends the component is still attached, and it gets one more Update and
    // LateUpdate.
    EXPECT_EQ(object->GetComponent<Recorder>(), recorder);
    Frame();
    EXPECT_EQ(log, (Log {"2 a.Update", "2 a.LateUpdate", "2 a.OnDisable", "2 a.OnDestroy"}));
    EXPECT_TRUE(Alive(object));
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

// Awake comes once, when the whole parent chain is first active. After that OnEnable and OnDisable
// follow the effective state, which needs an enabled component, an active object and active
// parents.
TEST_F(FrameOrder, ActiveStateDrivesAwakeEnableAndDisable)
{
    Log log;
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    auto recorder = child->AddComponent<Recorder>(log, "c");
    EXPECT_TRUE(log.empty()); // no Awake while the hierarchy is inactive

    parent->SetActive(true);
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    parent->SetActive(false);
    // Adds no line, because the component was already disabled through its parent.
    child->SetActive(false);
    parent->SetActive(true); // the child itself is still off
    // The component is off during all of frame 1, so its Start is put off until frame 2.
    Frame();
    // Logged as "1 c.OnEnable", since the frame count is still 1 between the two frames.
    child->SetActive(true);
    Frame();

    const Log expected = {
        "0 c.Awake",
        "0 c.OnEnable",
        "0 c.OnDisable",
        "0 c.OnEnable",
        "0 c.OnDisable",
        "1 c.OnEnable",
        "2 c.Start",
        "2 c.Update",
        "2 c.LateUpdate",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(FrameOrder, AnExceptionFromACallbackIsLoggedAndTheFrameGoesOn)
{
    Log log;
    // Created first, so its Update throws before Good gets its own.
    GameObject::Create("Bad")->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Recorder>(log, "good");
    Frame();

    EXPECT_EQ(log, (Log {"0 good.Awake", "0 good.OnEnable", "1 good.Start", "1 good.Update", "1 good.LateUpdate"}));
    // Comparing the whole map also shows that no message of another type was logged.
    EXPECT_EQ(heard, (std::map<LogType, Log> {{LogType::Exception, {"thrown from Update"}}}));
}

} // namespace
