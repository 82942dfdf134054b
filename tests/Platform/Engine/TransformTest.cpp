/*
 * Checks how a transform combines its position, rotation and scale with its parent's, how angles
 * read back, and what reparenting, looking and turning do to world and local values. Tests build
 * their objects through Make on the engine fixture, and the case tables are walked under a trace
 * so that a failure names its row. Vectors are compared component by component and rotations up to
 * sign. The expected values assume left-handed axes with +z as forward.
 */
#include "EngineTest.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Quat.h"

#include <glm/geometric.hpp>

using namespace Engine;

namespace {

// Absolute, per component. Float sines and cosines leave a tiny remainder where a quarter turn
// should give 0, so exact comparison would fail.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Same rotation: q and -q both count.
void ExpectSameRotation(Quaternion actual, Quaternion expected)
{
    // For unit quaternions the dot product is the cosine of half the angle between them, so 1 and
    // -1 both mean no difference.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kTolerance);
}

struct Transforms : EngineTest {
    std::shared_ptr<Transform> Make(const char* name) { return GameObject::Create(name)->transform(); }
};

struct ChildCase {
    const char* name;
    Vector3 parentPosition, parentEuler, parentScale;
    Vector3 childLocal;
    Vector3 childWorld;
};

// The order is scale, then turn, then move. In the third row (1, 0, 0) is doubled to (2, 0, 0),
// turned to (0, 0, -2) and moved by (1, 2, 3) to (1, 2, 1).
const ChildCase kChildren[] = {
    {"moved parent", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
    {"turned 90 about y: local +x points to world -z", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {1, 0, 0}, {0, 0, -1}},
    {"turned, scaled and moved", {1, 2, 3}, {0, 90, 0}, {2, 2, 2}, {1, 0, 0}, {1, 2, 1}},
    {"pitched down 90 about x: local +z points down", {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 0, 1}, {0, -1, 0}},
    {"uneven scale", {0, 0, 0}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
};

TEST_F(Transforms, ChildWorldPositionFollowsTheParent)
{
    for (const auto& c : kChildren) {
        SCOPED_TRACE(c.name);
        auto parent = Make("Parent");
        parent->SetPosition(c.parentPosition);
        parent->SetEulerAngles(c.parentEuler);
        parent->SetLocalScale(c.parentScale);
        auto child = Make("Child");
        child->SetParent(parent, false);
        child->SetLocalPosition(c.childLocal);
        ExpectNear(child->position(), c.childWorld);
        ExpectNear(parent->TransformPoint(c.childLocal), c.childWorld);
        ExpectNear(parent->InverseTransformPoint(c.childWorld), c.childLocal);

        // A world position has to be converted back through the parent. In the uneven row one unit
        // up in the world is only 1/3 locally, because the parent scales y by 3.
        child->SetPosition(c.childWorld + Vector3 {0, 1, 0});
        ExpectNear(child->position(), c.childWorld + Vector3 {0, 1, 0});
        ExpectNear(child->localPosition(), parent->InverseTransformPoint(c.childWorld + Vector3 {0, 1, 0}));
    }
}

TEST_F(Transforms, ReparentingKeepsWorldValuesOrLocalValuesAsAsked)
{
    auto parent = Make("Parent");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});

    auto kept = Make("Kept");
    kept->SetPosition({1, 2, 3});
    kept->SetEulerAngles({0, 30, 0});
    // Without the second argument the world values stay and the local ones are recomputed: scale 1
    // under a parent of 2 becomes 0.5, and a yaw of 30 under 90 becomes -60, read back as 300.
    kept->SetParent(parent);
    ExpectNear(kept->position(), {1, 2, 3});
    ExpectSameRotation(kept->rotation(), Quat::Euler(0, 30, 0));
    ExpectNear(kept->lossyScale(), {1, 1, 1});
    ExpectNear(kept->localScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(kept->localEulerAngles(), {0, 300, 0});

    auto moved = Make("Moved");
    moved->SetPosition({1, 2, 3});
    // With false the local values stay, so the object jumps in the world: (1, 2, 3) doubled,
    // turned and moved ends at (16, 4, -2).
    moved->SetParent(parent, false);
    ExpectNear(moved->localPosition(), {1, 2, 3});
    ExpectNear(moved->position(), parent->TransformPoint({1, 2, 3}));

    kept->SetParent(nullptr);
    ExpectNear(kept->position(), {1, 2, 3});
    ExpectNear(kept->localScale(), {1, 1, 1});
    EXPECT_EQ(parent->childCount(), 1);
}

struct EulerCase {
    const char* name;
    Vector3 degrees;
    Vector3 readBack;
    Vector3 forward;
};

// Roll comes first and turns about forward itself, so it never shows in the forward column. At a
// pitch of 90 yaw and roll turn about the same line, so the reading can put the whole turn in y.
const EulerCase kEulers[] = {
    {"none", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}},
    {"yaw 90 turns forward to +x", {0, 90, 0}, {0, 90, 0}, {1, 0, 0}},
    {"negative angles read back in [0, 360)", {-30, 0, 0}, {330, 0, 0}, {0, 0.5f, 0.8660254f}},
    {"all three axes", {30, 45, 60}, {30, 45, 60}, {0.6123724f, -0.5f, 0.6123724f}},
    {"roll leaves forward alone", {0, 0, 70}, {0, 0, 70}, {0, 0, 1}},
    {"straight down puts the turn in y", {90, 30, 0}, {90, 30, 0}, {0, -1, 0}},
};

TEST_F(Transforms, EulerAnglesAreDegreesAppliedZThenXThenY)
{
    for (const auto& c : kEulers) {
        SCOPED_TRACE(c.name);
        auto t = Make("T");
        t->SetEulerAngles(c.degrees);
        ExpectNear(t->eulerAngles(), c.readBack);
        ExpectNear(t->forward(), c.forward);
        ExpectNear(glm::cross(t->up(), t->forward()), t->right()); // left-handed: up x forward = right
    }
}

TEST_F(Transforms, LookAtTurnsForwardToTheTarget)
{
    auto eye = Make("Eye");
    eye->SetPosition({1, 0, 1});
    auto target = Make("Target");
    target->SetPosition({2, 0, 2});
    eye->LookAt(*target);
    ExpectNear(eye->forward(), glm::normalize(Vector3 {1, 0, 1}));
    ExpectNear(eye->eulerAngles(), {0, 45, 0});
    ExpectNear(eye->up(), {0, 1, 0});

    eye->LookAt(Vector3 {1, 5, 1}); // straight up: up cannot stay +y, forward still goes there
    ExpectNear(eye->forward(), {0, 1, 0});
}

TEST_F(Transforms, TranslateAndRotateInOwnOrWorldSpace)
{
    auto parent = Make("Parent");
    parent->SetEulerAngles({0, 90, 0});
    auto t = Make("T");
    t->SetParent(parent, false);

    t->Translate({0, 0, 1}); // own forward is world +x
    ExpectNear(t->position(), {1, 0, 0});
    t->Translate({0, 0, 1}, Space::World);
    ExpectNear(t->position(), {1, 0, 1});

    t->Rotate({90, 0, 0}); // pitch about its own x (world -z): forward goes down
    ExpectNear(t->forward(), {0, -1, 0});
    // A quarter turn about world z takes -y to +x, whatever the object's own axes are by now.
    t->Rotate({0, 0, 1}, 90, Space::World);
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->TransformDirection({0, 0, 1}), t->forward());
    ExpectNear(t->InverseTransformDirection(t->forward()), {0, 0, 1});
}

TEST_F(Transforms, ACycleIsRefused)
{
    auto a = Make("A");
    auto b = Make("B");
    b->SetParent(a);
    // Since b is already under a, this would close a loop. The call leaves the parents as they
    // were and logs an error, as does parenting a to itself, hence two errors.
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(b->root(), a);
    EXPECT_EQ(heard[LogType::Error].size(), 2u);
}

} // namespace
