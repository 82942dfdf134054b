// The seagull flock as the scripts drive it: orbits against their formulas, the hero's offset,
// the shared restart of the phase, and the faults a script can cause.

#include "Platform/Engine/EngineTest.h"

#include "Engine/Animation.h"
#include "Engine/GameObject.h"
#include "Lua/LuaStack.h"
#include "Scr/Mode/SeagullList.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Vector3;

// The absolute tolerance of 0.001 leaves room for rounding in the sines and cosines. It also suits
// the parked position, since floats near 2000 are about 0.0001 apart.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Holds one flock and the birds made for it. The tests keep one order: make the birds, run a
// frame, set the birds up, call Fly, then step frames. Bird ids follow the order of creation, so
// id 0 is the bird that At(0) and Yaw(0) read.
class Seagulls : public EngineTest {
protected:
    Seagulls()
    {
        auto flock = GameObject::Create("flock");
        list = flock->AddComponent<SeagullList>();
        s.SetGlobal("flock", list);
        // The raw forms are bound as plain globals beside the methods on flock, so a test can
        // reach their own slot checks. The flock itself is then argument 1 and the bird's id
        // argument 2.
        lua_pushcfunction(s.state.L(), &Lua::Protected<&SeagullList::LuaSetSeagull>);
        lua_setglobal(s.state.L(), "RawSetSeagull");
        lua_pushcfunction(s.state.L(), &Lua::Protected<&SeagullList::LuaSetHeroPosition>);
        lua_setglobal(s.state.L(), "RawSetHeroPosition");
    }

    // A bird tagged for the flock, with a "fly" state unless told otherwise.
    std::shared_ptr<GameObject> Bird(const std::string& name, bool withState = true)
    {
        auto bird = GameObject::Create(name);
        bird->SetTag("tag3");
        auto animation = bird->AddComponent<Engine::Animation>();
        if (withState) animation->AddState("fly", 1.0f);
        birds.push_back(bird);
        return bird;
    }
    Vector3 At(size_t i) const { return birds[i]->transform()->position(); }
    float Yaw(size_t i) const { return birds[i]->transform()->eulerAngles().y; }
    // The scripts switch the flock on after setting it up.
    void Fly() { list->gameObject()->SetActive(true); }
    std::vector<std::string>& Warnings() { return heard[Engine::LogType::Warning]; }

    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    std::shared_ptr<SeagullList> list;
    std::vector<std::shared_ptr<GameObject>> birds;
};

// Half an orbit takes 10 s around the centre (100, 20, 200). The radius of 50 applies to x, the
// factor 0.5 cuts it to 25 on z, y swings by 5, and the last 0 is the phase offset.
const char* const kCheckpointBird = "flock:SetSeagull(0, 10, 50, 100, 20, 200, 1, 0.5, 0)";

TEST_F(Seagulls, FlyTheirEllipseAndTurnHalfARoundPerHalfOrbit)
{
    Bird("gull");
    Frame();
    ASSERT_EQ(s.Run(kCheckpointBird), "");
    EXPECT_TRUE(s.True("flock.IsInit"));
    // Setting a bird up leaves the flock inactive and the bird parked at x = -2000. It reaches its
    // orbit only in a frame after Fly.
    EXPECT_FALSE(list->gameObject()->activeSelf());
    ExpectNear(At(0), {-2000, 0, 0});
    EXPECT_NEAR(Yaw(0), 180.0f, 1e-3f);

    Fly();
    // A frame of zero length places the bird without advancing the phase. At angle 0 the sine
    // terms vanish and the cosine is 1, giving z = 200 + 25.
    Frame(0.0);
    ExpectNear(At(0), {100, 20, 225});
    // Forty steps of 0.125 s, which is exact in binary, make 5 s. The angle is 5 * pi / 10, a
    // quarter turn, so x = 100 + 50, y = 20 + 5 and z = 200. The yaw gains 18 degrees per second,
    // 90 in all.
    Frames(40, 0.125);
    ExpectNear(At(0), {150, 25, 200});
    EXPECT_NEAR(Yaw(0), 180.0f + 5 * 18.0f, 1e-2f);
}

TEST_F(Seagulls, APhaseOffsetStartsTheBirdAndItsAnimationFurtherOn)
{
    Bird("gull");
    Frame();
    // An offset of 5 s must match five seconds of flight from offset 0: yaw 270 at once, and
    // position (150, 25, 200) on the first active frame.
    ASSERT_EQ(s.Run("flock:SetSeagull(0, 10, 50, 100, 20, 200, 1, 0.5, 5)"), "");
    EXPECT_FLOAT_EQ(birds[0]->GetComponent<Engine::Animation>()->GetState("fly")->time(), 5.0f);
    EXPECT_NEAR(Yaw(0), 270.0f, 1e-3f);
    Fly();
    Frame(0.0);
    ExpectNear(At(0), {150, 25, 200});
}

TEST_F(Seagulls, TheScriptsNameTheFlightAnimation)
{
    auto bird = Bird("gull");
    // The bird now has both states, so the untouched time of "fly" proves that only the named
    // state was moved on.
    auto glide = bird->GetComponent<Engine::Animation>()->AddState("glide", 1.0f);
    Frame();
    ASSERT_EQ(s.Run("flock.animationName = 'glide'; flock:SetSeagull(0, 10, 50, 0, 0, 0, 1, 1, 2)"), "");
    EXPECT_FLOAT_EQ(glide->time(), 2.0f);
    EXPECT_EQ(bird->GetComponent<Engine::Animation>()->GetState("fly")->time(), 0.0f);
    EXPECT_TRUE(s.True("flock.animationName == 'glide' and flock.IsInit"));
}

TEST_F(Seagulls, MovingTheHeroShiftsEveryBirdTheOtherWay)
{
    Bird("a");
    Bird("b");
    Frame();
    ASSERT_EQ(s.Run(kCheckpointBird), "");
    // The second bird differs in centre, radius, timing and offset, so an equal shift for both
    // can't come from equal orbits.
    ASSERT_EQ(s.Run("flock:SetSeagull(1, 4, 30, -50, 10, 0, 2, 1, 1)"), "");
    Fly();
    Frame(0.0);
    const Vector3 before[] = {At(0), At(1)};
    ASSERT_EQ(s.Run("flock:SetHeroPosition(10, 20)"), "");
    Frame(0.0);
    // The hero's two numbers are x and z. Moving by (10, 20) takes 10 from x and 20 from z, and
    // the height stays.
    ExpectNear(At(0), before[0] + Vector3(-10, 0, -20));
    ExpectNear(At(1), before[1] + Vector3(-10, 0, -20));
}

TEST_F(Seagulls, EverySetUpRestartsThePhaseOfTheWholeFlock)
{
    Bird("a");
    Bird("b");
    Frame();
    ASSERT_EQ(s.Run(kCheckpointBird), "");
    Fly();
    // Three seconds of flight carry bird 0 to 54 degrees, about (140.5, 24, 214.7). Setting up
    // bird 1 must bring it back to (100, 20, 225), because the birds share one clock.
    Frames(24, 0.125);
    ASSERT_EQ(s.Run("flock:SetSeagull(1, 4, 30, -50, 10, 0, 2, 1, 1)"), "");
    Fly();
    Frame(0.0);
    ExpectNear(At(0), {100, 20, 225});
}

TEST_F(Seagulls, TheRawStackFormsReadTheirSlotsWithTheTypedChecks)
{
    Bird("gull");
    Frame();
    // The raw forms cut fractions off toward zero. Id 0.9 means bird 0, and the hero's 10.7 and
    // -20.2 become 10 and -20, so the bird lands at x = 100 - 10 and z = 225 + 20. Rounding would
    // ask for bird 1, which isn't there.
    ASSERT_EQ(s.Run("RawSetSeagull(flock, 0.9, 10, 50, 100, 20, 200, 1, 0.5, 0)"), "");
    ASSERT_EQ(s.Run("RawSetHeroPosition(flock, 10.7, -20.2)"), "");
    Fly();
    Frame(0.0);
    ExpectNear(At(0), {90, 20, 245});

    // Called straight on a stack holding its ten values, it leaves none.
    lua_State* L = s.state.L();
    // No Lua call frame surrounds this call, so the function itself has to clear the flock and the
    // nine numbers.
    Lua::Push(L, list);
    for (double value : {0.0, 10.0, 50.0, 100.0, 20.0, 200.0, 1.0, 0.5, 0.0})
        lua_pushnumber(L, value);
    EXPECT_EQ(SeagullList::LuaSetSeagull(L), 0);
    EXPECT_EQ(lua_gettop(L), 0);

    const std::pair<const char*, const char*> kBad[] = {
        {"RawSetSeagull(flock, 0, 10, 50, 100, 20, 200, 1, 'half', 0)",
            "bad argument #9 (number expected, got string)"},
        {"RawSetSeagull(nil, 0, 10, 50, 100, 20, 200, 1, 0.5, 0)", "bad argument #1"},
        {"RawSetHeroPosition(flock, 1)", "bad argument #3 (number expected, got nil)"},
    };
    for (const auto& [code, error] : kBad) {
        SCOPED_TRACE(code);
        EXPECT_NE(s.Run(code).find(error), std::string::npos) << s.Run(code);
    }
}

// With one bird the valid id is 0 alone. The cases cover one past the end, a negative id and the
// raw form.
TEST_F(Seagulls, AnIdOutsideTheFlockIsAScriptError)
{
    Bird("gull");
    Frame();
    for (const char* code : {"flock:SetSeagull(1, 10, 50, 0, 0, 0, 1, 1, 0)",
             "flock:SetSeagull(-1, 10, 50, 0, 0, 0, 1, 1, 0)", "RawSetSeagull(flock, 7, 10, 50, 0, 0, 0, 1, 1, 0)"}) {
        SCOPED_TRACE(code);
        EXPECT_NE(s.Run(code).find("Index was outside the bounds of the array."), std::string::npos);
    }
    // The bird is still at its starting point and not at x = -2000, so a refused id leaves the
    // existing bird alone.
    ExpectNear(At(0), {0, 0, 0});
}

TEST_F(Seagulls, ARotateTimeOfZeroLeavesTheBirdParkedWithOneWarning)
{
    Bird("still");
    Bird("flying");
    Frame();
    ASSERT_EQ(s.Run("flock:SetSeagull(0, 0, 50, 100, 20, 200, 1, 0.5, 0)"), "");
    // The angle divides by the rotate time, so offset 0 would give 0 / 0 and offset 3 would give 3
    // / 0. Both must be caught, and the second set-up must add no warning.
    ASSERT_EQ(s.Run("flock:SetSeagull(0, 0, 50, 100, 20, 200, 1, 0.5, 3)"), "");
    ASSERT_EQ(s.Run("flock:SetSeagull(1, 10, 50, 100, 20, 200, 1, 0.5, 0)"), "");
    Fly();
    Frames(3);
    ExpectNear(At(0), {-2000, 0, 0});
    EXPECT_FALSE(std::isnan(Yaw(0)));
    // Three default frames add up to 0.15 s. The neighbour therefore flies on normally, to about
    // (102.36, 20.24, 224.97).
    ExpectNear(At(1),
        {100 + 50 * std::sin(0.15f * 3.1415927f / 10), 20 + 5 * std::sin(0.15f * 3.1415927f / 10),
            200 + 25 * std::cos(0.15f * 3.1415927f / 10)});
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(Seagulls, ABirdWithoutTheAnimationStateStillFliesWithOneWarning)
{
    Bird("plain", false);
    Frame();
    ASSERT_EQ(s.Run(kCheckpointBird), "");
    // The repeated set-up checks that the missing state is reported once and not on each call.
    ASSERT_EQ(s.Run(kCheckpointBird), "");
    Fly();
    Frame(0.0);
    ExpectNear(At(0), {100, 20, 225});
    EXPECT_EQ(Warnings().size(), 1u);
}

} // namespace
