// A fish's wandering against its step: heading, swimming and easing in, giving up, respawning
// after its parent, the debug outline, and a fish without a parent.

#include "Platform/Engine/EngineTest.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Scr/Mode/FishAnimation.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Vector3;

class Fish : public EngineTest {
protected:
    // A school at the origin and a fish at (10, 0, 10) in it; each new target comes out of
    // `draws` (wait, then dx, then dz, each as a fraction of its range).
    Fish()
    {
        school = GameObject::Create("school");
        auto object = GameObject::Create("fish");
        object->transform()->SetParent(school->transform());
        object->transform()->SetPosition({10, 0, 10});
        fish = object->AddComponent<FishAnimation>();
        Engine::Random::SetSource([this] {
            ++drawn;
            return draws.empty() ? 0.0f : draws[(drawn - 1) % draws.size()];
        });
    }
    // Draws for a target at (10 + dx, 0, 10 + dz) after no wait, with the default range 5.
    void Target(float dx, float dz) { draws = {0.0f, (dx + 5) / 10, (dz + 5) / 10}; }
    Vector3 At() const { return fish->transform()->position(); }
    float Yaw() const { return fish->transform()->eulerAngles().y; }

    std::shared_ptr<GameObject> school;
    std::shared_ptr<FishAnimation> fish;
    std::vector<float> draws;
    size_t drawn = 0;
};

struct SwimCase {
    const char* name;
    float dz;
    double frame;
    float z; // after the first frame
    float distance;
};

TEST_F(Fish, SwimsForwardWhileFarAndEasesInWithinAFewFramesOfTravel)
{
    // Defaults: far beyond 2.5 * 0.15 = 0.375; easing in moves 2.5 * frame * 5 of the way.
    const SwimCase kCases[] = {
        {"far", 0.38f, 0.04, 10.1f, 0.38f},
        {"eases in", 0.37f, 0.04, 10.185f, 0.185f},
        {"arrives", 0.37f, 0.125, 10.37f, 0.0f},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        fish->SetSpawnPosition({10, 0, 10});
        Target(0, c.dz);
        Frame(c.frame);
        EXPECT_NEAR(At().z, c.z, 1e-4f);
        EXPECT_NEAR(fish->distance, c.distance, 1e-4f);
    }
}

TEST_F(Fish, ReachesATargetAheadInWholeStepsAndRestsThere)
{
    Target(0, 5);
    Frames(15, 0.125);
    EXPECT_NEAR(At().z, 10 + 15 * 0.3125f, 1e-4f);
    Frame(0.125);
    EXPECT_EQ(At(), Vector3(10, 0, 15));
    EXPECT_EQ(drawn, 3u);
    // Rested: the next frame draws the next target.
    Frame(0.125);
    EXPECT_EQ(drawn, 6u);
}

struct TurnCase {
    const char* name;
    float startYaw;
    float heading; // of the target, degrees
    float yaw; // after one frame of 0.04 s
};

TEST_F(Fish, SnapsItsHeadingWhenCloseAndOtherwiseTurnsTheShorterWay)
{
    // Defaults: snaps within 5 * 0.15 = 0.75 degrees; else turns 0.04 * 5 = a fifth of the way.
    const TurnCase kCases[] = {
        {"snaps", 0, 0.7f, 0.7f},
        {"turns", 0, 0.8f, 0.16f},
        {"turns left", 0, -10, 358},
        {"across 180", 170, -170, 174},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        fish->SetSpawnPosition({10, 0, 10});
        fish->transform()->SetEulerAngles({0, c.startYaw, 0});
        const float radians = c.heading * 3.1415927f / 180;
        Target(5 * std::sin(radians), 5 * std::cos(radians));
        Frame(0.04);
        EXPECT_NEAR(Yaw(), c.yaw, 1e-3f);
    }
}

TEST_F(Fish, GivesUpATargetItHasNotReachedAfterFiveSeconds)
{
    fish->moveSpeed = 0.1f;
    Target(0, 5);
    Frames(20, 0.25); // timer 5: still trying
    EXPECT_EQ(drawn, 3u);
    Frame(0.25); // timer past 5: gives up and waits
    const Vector3 gaveUpAt = At();
    EXPECT_EQ(drawn, 3u);
    Frame(0.25);
    EXPECT_EQ(drawn, 6u);
    EXPECT_LT(gaveUpAt.z, 11.0f);
}

TEST_F(Fish, RespawnsBesideItsParentOnceItDriftsPastTheThreshold)
{
    Target(0, 0);
    Frame();
    ASSERT_EQ(fish->originPosition, Vector3(10, 0, 10));
    school->transform()->SetPosition({310, 0, 0}); // 300 from the spawn point: not past
    Frame();
    EXPECT_EQ(fish->originPosition, Vector3(10, 0, 10));
    school->transform()->SetPosition({311, 0, 0});
    Frame();
    EXPECT_EQ(fish->originPosition, Vector3(321, 0, 10));
    EXPECT_EQ(At(), Vector3(321, 0, 10));
}

TEST_F(Fish, WithoutAParentItStaysPutWithOneWarning)
{
    fish->transform()->SetParent(nullptr);
    Target(3, 3);
    Frames(5);
    EXPECT_EQ(At(), Vector3(10, 0, 10));
    EXPECT_FALSE(std::isnan(Yaw()));
    EXPECT_EQ(heard[Engine::LogType::Warning].size(), 1u);
}

TEST_F(Fish, TheDebugOutlineRunsThroughTheRectanglesCorners)
{
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    Frame();
    ASSERT_EQ(s.Run("FishAnimation.DrawLine(Rect.New(1, 2, 3, 4))"), "");
    const auto& lines = Engine::Debug::linesThisFrame();
    const Vector3 corners[] = {{1, 2, 0}, {1, 6, 0}, {4, 6, 0}, {4, 2, 0}};
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].start, corners[i]);
        EXPECT_EQ(lines[i].end, corners[(i + 1) % 4]);
        EXPECT_EQ(lines[i].color, Engine::Color(1, 0, 0, 1));
    }
}

TEST_F(Fish, ScriptsSetItsSpawnPointAndTuning)
{
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    s.SetGlobal("fish", fish);
    Frame();
    ASSERT_EQ(s.Run("fish:SetSpawnPosition(Vector3.New(1, 2, 3)); fish.moveRange = 0; fish.moveSpeed = 4"), "");
    EXPECT_EQ(At(), Vector3(1, 2, 3));
    EXPECT_TRUE(s.True("fish.originPosition.y == 2 and fish.originPosition.z == 3 and fish.moveRange == 0"));
    EXPECT_TRUE(s.True("fish.maxIntervalTime == 1.5 and fish.rotateSpeed == 5 and fish.distance >= 0"));
}

} // namespace
