/*
 * Flies projectiles through BulletList and compares them with an arc computed here. AddBullet
 * checks its arguments, places the object at the start, shows its body, turns emission on and
 * stores a Bullet record. Later frames move the object; past the flight time it is hidden, and
 * past a further half second event 25 goes to the script's OnAppearEvent and the record is
 * dropped. Time moves only through RunTo, Step and Frames, so the checks can sit exactly on those
 * limits. The projectiles belong to the caller throughout.
 */
#include "Scr/Mode/Behaviour/BridgeFixture.h"

#include "Engine/ParticleSystem.h"
#include "Engine/Time.h"
#include "Scr/Mode/BulletList.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Engine::GameObject;
using Engine::Vector3;

// The arc as the scripts were promised it: the height line has no source-height term.
Vector3 Arc(Vector3 F, Vector3 D, float h, float T, float t)
{
    // Height runs from 0 to D.y - F.y, not from F.y to D.y: a shot from y = 3 to y = 9 ends at 6.
    // The sine adds the full h at T / 2 and nothing at either end. T must not be 0.
    return {
        F.x + t * (D.x - F.x) / T, t * (D.y - F.y) / T + h * std::sin(3.1415927f * t / T), F.z + t * (D.z - F.z) / T};
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "axis " << i;
}

// A projectile as the art delivers it: a particle system and a body child.
std::shared_ptr<GameObject> MakeShot(const std::string& name)
{
    auto shot = GameObject::Create(name);
    shot->AddComponent<Engine::ParticleSystem>();
    // The body is looked up by the child name GameObject, so the name is part of the contract.
    GameObject::Create("GameObject")->transform()->SetParent(shot->transform());
    return shot;
}

struct BulletListTest : BridgeTest {
    void SetUp() override
    {
        BridgeTest::SetUp();
        list = GameObject::Create("Bullets")->AddComponent<BulletList>();
        from = GameObject::Create("From");
        to = GameObject::Create("To");
        // Lets Lua snippets call the same list as bullets.
        Global("bullets", list);
    }

    std::shared_ptr<GameObject> Shot(const std::string& name)
    {
        auto shot = MakeShot(name);
        // The name registered here is what the event record shows for this shot, as in "A,25".
        Name(shot, name);
        return shot;
    }
    static std::shared_ptr<Engine::Transform> Body(const std::shared_ptr<GameObject>& shot)
    {
        return shot->transform()->Find("GameObject");
    }
    static bool Emitting(const std::shared_ptr<GameObject>& shot)
    {
        return shot->GetComponent<Engine::ParticleSystem>()->emission().enabled();
    }

    // A launch without offsets between the fixture's two ends; ids matter only to the test that
    // invalidates one.
    void Fire(
        const std::shared_ptr<GameObject>& shot, float flyTime, float flyHeight, int32_t fromId = 1, int32_t toId = 2)
    {
        list->AddBullet(fromId, toId, flyTime, flyHeight, 0, 0, 0, 0, 0, 0, from, to, shot);
    }

    // Frames of at most a quarter second until game time is `time`.
    void RunTo(double time)
    {
        // The small slack keeps a rounding remainder from causing one more, almost empty frame.
        while (Engine::Time::timeAsDouble() < time - 1e-9) {
            // The last frame is cut short to end on the asked time: 0.6 s from now takes frames of
            // 0.25, 0.25 and 0.1.
            clock->Advance(std::min(0.25, time - Engine::Time::timeAsDouble()));
            player->RunFrame();
        }
    }
    void Step(double seconds) { RunTo(Engine::Time::timeAsDouble() + seconds); }

    std::shared_ptr<BulletList> list;
    std::shared_ptr<GameObject> from, to;
};

// Flight times here are positive, as the expected arc divides by them.
struct ArcCase {
    const char* name;
    Vector3 from, to, fromOffset, toOffset;
    float flyHeight, flyTime;
};

const ArcCase kArcs[] = {
    {"level", {0, 0, 0}, {40, 0, 0}, {0, 0, 0}, {0, 0, 0}, 10, 1},
    {"raised source", {0, 5, 0}, {0, 5, 30}, {0, 0, 0}, {0, 0, 0}, 8, 2},
    {"uneven ends", {10, 3, -4}, {-20, 9, 16}, {0, 0, 0}, {0, 0, 0}, 6, 1.5f},
    {"offsets", {0, 0, 0}, {10, 0, 10}, {1, 2, 3}, {-1, 4, -3}, 5, 1},
};

TEST_F(BulletListTest, ProjectilesFlyTheArcFromHeightZero)
{
    for (const auto& c : kArcs) {
        SCOPED_TRACE(c.name);
        from->transform()->SetPosition(c.from);
        to->transform()->SetPosition(c.to);
        auto shot = Shot(c.name);
        list->AddBullet(1, 2, c.flyTime, c.flyHeight, c.fromOffset.x, c.fromOffset.y, c.fromOffset.z, c.toOffset.x,
            c.toOffset.y, c.toOffset.z, from, to, shot);
        // No frame has passed since the launch, so this is the start time of the flight as well.
        const float start = Engine::Time::time();
        const Vector3 F = c.from + c.fromOffset, D = c.to + c.toOffset;
        // Placed at the start of the arc: height 0, whatever the source's height.
        ExpectNear(shot->transform()->position(), {F.x, 0, F.z});
        // The static vector holds the position that was just applied.
        ExpectNear(Bullet::tVector3, {F.x, 0, F.z});
        // A quarter of the 1.5 s flight is 0.375 s, reached in frames of 0.25 and 0.125, so uneven
        // frame lengths are covered too.
        for (double part : {0.25, 0.5, 0.75, 1.0}) {
            RunTo(start + part * c.flyTime);
            // Read back from the clock so that the expected arc uses the float time of the frame,
            // not the ideal fraction.
            const float t = Engine::Time::time() - start;
            ExpectNear(shot->transform()->position(), Arc(F, D, c.flyHeight, c.flyTime, t));
        }
        // With the raised source both ends are at y = 5, yet the shot ends at 0.
        ExpectNear(shot->transform()->position(), {D.x, D.y - F.y, D.z});
        Step(1);
        // Leaves no record behind that could move or report in the next case.
        list->CleanAll();
        Engine::Object::Destroy(shot);
    }
}

TEST_F(BulletListTest, LevelEndsRiseToTheHeightHalfWayAndLandAtZero)
{
    to->transform()->SetPosition({0, 0, 100});
    auto shot = Shot("A");
    Fire(shot, 2, 30);
    const double start = Engine::Time::timeAsDouble();
    RunTo(start + 1);
    // Half way the sine is 1 and both ends are at height 0, so the height is flyHeight itself.
    EXPECT_NEAR(shot->transform()->position().y, 30, 1e-3);
    RunTo(start + 2);
    EXPECT_NEAR(shot->transform()->position().y, 0, 1e-3);
    EXPECT_NEAR(shot->transform()->position().z, 100, 1e-3);
}

TEST_F(BulletListTest, OneSecondFlightFromTenMovesHidesAndReportsOnTime)
{
    // Starting at 10 and not at 0 would expose a flight measured from the start of the game.
    RunTo(10);
    auto shot = Shot("A");
    Fire(shot, 1, 5);
    EXPECT_EQ(Body(shot)->localScale(), Vector3(100));
    EXPECT_TRUE(Emitting(shot));
    // Exactly at the flight time the shot is still shown; only a later frame, here at 11.25, hides
    // it.
    RunTo(11);
    EXPECT_EQ(Body(shot)->localScale(), Vector3(100));
    EXPECT_TRUE(Emitting(shot));
    Step(0.25);
    EXPECT_EQ(Body(shot)->localScale(), Vector3(0));
    EXPECT_FALSE(Emitting(shot));
    const Vector3 landed = shot->transform()->position();
    // 11.5 is the flight plus the half-second delay, and again the limit itself does not count:
    // the report comes at 11.75.
    RunTo(11.5);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(shot->transform()->position(), landed);
    Step(0.25);
    EXPECT_EQ(Events(), "A,25");
    EXPECT_TRUE(list->bulletList.empty());
    // The object stays the scripts'.
    EXPECT_TRUE(Engine::Alive(shot));
}

TEST_F(BulletListTest, TheLaunchClearsParticlesLeftFromAnEarlierUse)
{
    auto shot = Shot("A");
    auto system = shot->GetComponent<Engine::ParticleSystem>();
    // Puts the object in the state a landed shot is left in, hidden and not emitting, with 12 old
    // particles besides. The launch must undo all of it.
    system->Emit({}, 12);
    system->emission().SetEnabled(false);
    Body(shot)->SetLocalScale(Vector3(0));
    Fire(shot, 1, 5);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(Emitting(shot));
    EXPECT_EQ(Body(shot)->localScale(), Vector3(100));
}

TEST_F(BulletListTest, AMovingTargetIsFollowedUntilItsIdIsInvalid)
{
    to->transform()->SetPosition({0, 0, 100});
    auto shot = Shot("A");
    // Height 0 makes the path a straight line, so the target's moves show directly in x.
    Fire(shot, 1, 0, 7, 8);
    const double start = Engine::Time::timeAsDouble();
    to->transform()->SetPosition({40, 0, 100});
    RunTo(start + 0.5);
    // Half way from the origin to where the target is now, (40, 0, 100), not to where it was at
    // the launch.
    ExpectNear(shot->transform()->position(), {20, 0, 50});
    // Id 8 is the target's. From here on the flight uses the last position it read, so the jump to
    // x = 400 has no effect.
    list->InvalidBulletById(8);
    to->transform()->SetPosition({400, 0, 100});
    RunTo(start + 1);
    ExpectNear(shot->transform()->position(), {40, 0, 100});
    Step(1);
    EXPECT_EQ(Events(), "A,25");
}

TEST_F(BulletListTest, ADestroyedEndKeepsItsLastKnownPosition)
{
    to->transform()->SetPosition({0, 0, 100});
    auto shot = Shot("A");
    Fire(shot, 1, 0);
    const double start = Engine::Time::timeAsDouble();
    RunTo(start + 0.5);
    // The position read in the last frame before the destruction stays the goal, and the flight
    // ends as usual.
    Engine::Object::Destroy(to);
    RunTo(start + 1);
    ExpectNear(shot->transform()->position(), {0, 0, 100});
}

TEST_F(BulletListTest, ProjectilesLandingInOneFrameReportTheLaterFirst)
{
    auto a = Shot("A");
    auto b = Shot("B");
    auto c = Shot("C");
    Fire(a, 1, 5);
    Fire(b, 1, 5);
    // C is still flying at 1.75 s, so it shows that removing A and B leaves other records alone.
    Fire(c, 3, 5);
    Step(1.75);
    // B was added after A and reports first. Scripts that depend on the order see the newest
    // landing first.
    EXPECT_EQ(Events(), "B,25;A,25");
    ASSERT_EQ(list->bulletList.size(), 1u);
    EXPECT_EQ(list->bulletList[0]->self.lock(), c);
}

TEST_F(BulletListTest, CleanAllDropsEverythingWithoutEventsAndLeavesTheObjects)
{
    auto a = Shot("A");
    Fire(a, 1, 5);
    Step(0.5);
    const Vector3 at = a->transform()->position();
    // Dropped in mid-flight, the shot is neither hidden nor stopped: it hangs where it was,
    // emitting, and its owner has to deal with it.
    list->CleanAll();
    Step(3);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(a->transform()->position(), at);
    EXPECT_EQ(Body(a)->localScale(), Vector3(100));
    EXPECT_TRUE(Emitting(a));
}

TEST_F(BulletListTest, AFailingHandlerStallsNoOtherLanding)
{
    auto a = Shot("A");
    auto b = Shot("B");
    Fire(a, 1, 5);
    Fire(b, 1, 5);
    // The wrapper records first and raises an error on the first landing only, so the event shows
    // in the record although its handler broke.
    Run(R"(
        local record = OnAppearEvent
        local failed = false
        function OnAppearEvent(sender, code)
            record(sender, code)
            if code == 25 and not failed then failed = true; error("handler broke") end
        end
    )");
    Step(1.75);
    Step(0.25);
    Step(1);
    // B's handler failed, yet A still reports and B is not reported a second time in the later
    // frames.
    EXPECT_EQ(Events(), "B,25;A,25");
    EXPECT_TRUE(list->bulletList.empty());
}

TEST_F(BulletListTest, AHandlerMayClearOrAddProjectiles)
{
    auto a = Shot("A");
    auto b = Shot("B");
    auto c = Shot("C");
    Fire(a, 1, 5);
    Fire(b, 1, 5);
    for (const auto& [name, object] : {std::pair {"shotC", c}, {"from", from}, {"to", to}})
        Global(name, object);
    // The handler runs inside the list's own step, so it empties and refills the list while
    // landings are being worked through.
    Run(R"(
        local record = OnAppearEvent
        function OnAppearEvent(sender, code)
            record(sender, code)
            if code ~= 25 then return end
            bullets:CleanAll()
            bullets:AddBullet(3, 4, 1, 5, 0, 0, 0, 0, 0, 0, from, to, shotC)
        end
    )");
    Step(1.75);
    // A was due in the same frame, but the handler cleared it before its turn, so it must not
    // report.
    EXPECT_EQ(Events(), "B,25");
    ASSERT_EQ(list->bulletList.size(), 1u);
    EXPECT_EQ(list->bulletList[0]->self.lock(), c);
    // Placed by its launch, first moved in the next frame.
    EXPECT_EQ(c->transform()->position(), Vector3(0));
    Step(0.25);
    // A quarter of the way the arc stands at 5 * sin(45 degrees), about 3.5, so a height above 1
    // proves a step was made.
    EXPECT_GT(c->transform()->position().y, 1);
}

TEST_F(BulletListTest, AProjectileDestroyedInFlightCountsAsLanded)
{
    auto a = Shot("A");
    Fire(a, 1, 5);
    Step(0.5);
    Engine::Object::Destroy(a);
    Step(0.75);
    // At 1.25 s the flight is over but the delay is not; losing the object does not cut the wait
    // short.
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(list->bulletList.size(), 1u);
    Step(0.5);
    // The report still comes, with nil as its sender, so handlers have to cope with that.
    EXPECT_EQ(Events(), "nil,25");
    EXPECT_TRUE(list->bulletList.empty());
}

struct RefusedCase {
    const char* name;
    const char* call;
    const char* error;
};

// Each row spoils one argument and keeps the others valid, so the message names the one at fault.
// A destroyed object is refused just like nil.
const RefusedCase kRefused[] = {
    {"no source", "bullets:AddBullet(1, 2, 1, 5, 0, 0, 0, 0, 0, 0, nil, to, shot)", "fromGameObject is none"},
    {"destroyed target", "bullets:AddBullet(1, 2, 1, 5, 0, 0, 0, 0, 0, 0, from, gone, shot)", "toGameObject is none"},
    {"no projectile", "bullets:AddBullet(1, 2, 1, 5, 0, 0, 0, 0, 0, 0, from, to, nil)", "self is none"},
    {"no particle system", "bullets:AddBullet(1, 2, 1, 5, 0, 0, 0, 0, 0, 0, from, to, bare)", "no ParticleSystem"},
    {"no body", "bullets:AddBullet(1, 2, 1, 5, 0, 0, 0, 0, 0, 0, from, to, bodiless)", "no child named"},
};

TEST_F(BulletListTest, AddBulletRefusesBeforeItChangesAnything)
{
    auto shot = Shot("A");
    // Position 5, scale 1 and emission off all differ from what a launch would set, so a partial
    // launch would be seen.
    shot->transform()->SetPosition({5, 5, 5});
    shot->GetComponent<Engine::ParticleSystem>()->emission().SetEnabled(false);
    auto bare = GameObject::Create("Bare");
    GameObject::Create("GameObject")->transform()->SetParent(bare->transform());
    auto bodiless = GameObject::Create("Bodiless");
    // Has its particle system and lacks only the body, so it shows whether emission is touched
    // before the body is looked up.
    auto system = bodiless->AddComponent<Engine::ParticleSystem>();
    system->emission().SetEnabled(false);
    auto gone = GameObject::Create("Gone");
    // Destroyed at once, because no frame runs before the script passes it on.
    Engine::Object::DestroyImmediate(gone);
    for (const auto& [name, object] :
        {std::pair {"shot", shot}, {"from", from}, {"to", to}, {"bare", bare}, {"bodiless", bodiless}, {"gone", gone}})
        Global(name, object);
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.name);
        std::string error;
        try {
            Run(c.call);
        } catch (const std::exception& e) {
            error = e.what();
        }
        // If the call goes through, the error stays empty and the search fails, so an accepted
        // launch is caught as well.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(list->bulletList.empty());
        EXPECT_EQ(shot->transform()->position(), Vector3(5));
        EXPECT_EQ(Body(shot)->localScale(), Vector3(1));
        EXPECT_FALSE(Emitting(shot));
        EXPECT_FALSE(system->emission().enabled());
    }
}

TEST_F(BulletListTest, NoFlightTimePlacesTheProjectileAtItsTarget)
{
    // The arc divides by the flight time, so zero and negative times take a path of their own: the
    // shot goes straight to the end, at height 6 - 2 = 4.
    for (float flyTime : {0.0f, -1.0f}) {
        SCOPED_TRACE(flyTime);
        from->transform()->SetPosition({0, 2, 0});
        to->transform()->SetPosition({30, 6, 40});
        auto shot = Shot("A");
        Fire(shot, flyTime, 10);
        const Vector3 at = shot->transform()->position();
        // The arc's own end point, where the height line arrives.
        EXPECT_EQ(at, Vector3(30, 4, 40));
        // The flight counts as over at the first step, which hides the shot without moving it; the
        // report still waits for the delay.
        Step(0.25);
        EXPECT_EQ(Body(shot)->localScale(), Vector3(0));
        EXPECT_FALSE(Emitting(shot));
        EXPECT_EQ(shot->transform()->position(), at);
        Step(1);
        // The same text in both rounds shows that reading the events also empties the record.
        EXPECT_EQ(Events(), "A,25");
        Engine::Object::Destroy(shot);
    }
}

TEST_F(BulletListTest, ScriptsSeeEveryFieldOfAProjectile)
{
    auto target = GameObject::Create("Target");
    target->transform()->SetPosition({3, 4, 5});
    Global("target", target);
    // Booleans and nils pass through tostring because table.concat accepts only strings and
    // numbers, and a nil would leave a hole in the table.
    Run(R"(
        local b = Bullet.New()
        result = {b.startTime, b.delayTime, b.flyTime, b.fromId, tostring(b.invalid), tostring(b.self),
            tostring(b.emissionModule), tostring(b.fromTransform), b.fromPosition.x}
        b.fromId = 7
        b.toId = -3
        b.flyTime = 2
        b.toOffsetY = 1.5
        b.invalid = true
        b.selfTransform = target.transform
        b.fromPosition = Vector3.New(1, 2, 3)
        b.startTime = 0
        -- A record made by a script has no emission to drive it: stepping it moves nothing.
        b:Start()
        b:Update()
        check = {b.fromId, b.toId, b.flyTime, b.toOffsetY, tostring(b.invalid), b.fromPosition.y,
            b.selfTransform == target.transform, b:IsOver()}
    )");
    EXPECT_EQ(Text("table.concat({result[1], result[2], result[3], result[4], result[5], result[6], result[7], "
                   "result[8], result[9]}, ',')"),
        "-1,0.5,0,0,false,nil,nil,nil,0");
    EXPECT_EQ(Text("table.concat({check[1], check[2], check[3], check[4], check[5], check[6], tostring(check[7]), "
                   "tostring(check[8])}, ',')"),
        "7,-3,2,1.5,true,2,true,false");
    // The record was given this transform to drive, but without an emission module its step ends
    // before the transform is touched.
    EXPECT_EQ(target->transform()->position(), Vector3(3, 4, 5));
}

TEST_F(BulletListTest, ScriptsReadTheEmissionModuleOfALaunchedProjectile)
{
    auto shot = Shot("A");
    Fire(shot, 1, 5);
    auto bullet = list->bulletList.front();
    Global("bullet", bullet);
    // The module is handed to a second record and must compare equal there, so scripts hold the
    // same module and not a new wrapper of it.
    Run(R"(
        module = bullet.emissionModule
        other = Bullet.New()
        other.emissionModule = module
        same = other.emissionModule == module
    )");
    EXPECT_EQ(Text("same"), "true");
    Run("bullet.emissionModule = nil");
    // A nil written by the script clears the pointer on the C++ side.
    EXPECT_EQ(bullet->emissionModule, nullptr);
}

TEST_F(MainSceneTest, WithoutTheMainHostALandingIsDroppedAndTheRecordGoesAllTheSame)
{
    auto list = GameObject::Create("Bullets")->AddComponent<BulletList>();
    auto ends = GameObject::Create("Ends");
    // One object serves as both ends, since only the timing matters here.
    list->AddBullet(1, 2, 1, 5, 0, 0, 0, 0, 0, 0, ends, ends, MakeShot("A"));
    // The frames must outlast the one-second flight and the half-second delay.
    Frames(60);
    EXPECT_TRUE(list->bulletList.empty());
    // With no host there is no function to fetch, so the reference stays empty; the record is
    // removed even so and does not pile up.
    EXPECT_FALSE(list->mLuaFunc);
}

} // namespace
