/*
 * Checks the identity and lifetime of objects: ids, names, destruction and the lookup of
 * components. The tests hold shared pointers to objects they destroy, so the memory stays valid
 * and they can ask what a destroyed object still answers. Destroy waits for the end of the frame
 * and needs a Frame call before the checks, while DestroyImmediate acts within the call.
 */
#include "EngineTest.h"
#include "Recorder.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"

#include <set>

using namespace Engine;

namespace {

struct Objects : EngineTest { };

TEST_F(Objects, InstanceIdsAreNeverReused)
{
    std::set<int32_t> ids;
    for (int round = 0; round < 2; ++round) {
        auto object = GameObject::Create("A");
        // Each round adds two ids, one for the object and one for its transform. A repeated id
        // would leave fewer than four in the set.
        ids.insert(object->GetInstanceID());
        ids.insert(object->transform()->GetInstanceID());
        Object::Destroy(object);
        Frame();
        // Even a world reset must not restart the numbering.
        Player::ResetWorld();
    }
    EXPECT_EQ(ids.size(), 4u);
}

TEST_F(Objects, ToStringNamesTheObjectAndItsType)
{
    std::vector<std::string> log;
    auto object = GameObject::Create("Hero");
    auto recorder = object->AddComponent<Recorder>(log, "hero");
    EXPECT_EQ(object->ToString(), "Hero (GameObject)");
    EXPECT_EQ(recorder->ToString(), "Hero (Recorder)");
    EXPECT_EQ(object->transform()->ToString(), "Hero (Transform)");
    // A component has no name of its own; setting it renames the object.
    recorder->SetName("Renamed");
    EXPECT_EQ(object->name(), "Renamed");
}

TEST_F(Objects, ADestroyedObjectReadsAsNone)
{
    std::vector<std::string> log;
    auto object = GameObject::Create("Gone");
    // The returned pointer is dropped here, so the weak pointer shows that the object itself keeps
    // its component alive.
    std::weak_ptr<Recorder> weak = object->AddComponent<Recorder>(log, "gone");
    // The cast gives the null pointer a type with which the overload can be chosen.
    EXPECT_FALSE(Alive(static_cast<Object*>(nullptr)));
    EXPECT_TRUE(Alive(weak));
    Object::Destroy(object);
    Frame();
    EXPECT_FALSE(Alive(weak));
    EXPECT_FALSE(Alive(object));
    EXPECT_FALSE(object->activeInHierarchy());
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    // On a destroyed object, adding a component returns null, just as looking one up does.
    EXPECT_EQ(object->AddComponent<Recorder>(log, "late"), nullptr);
    Object::Destroy(object); // twice is harmless
    Frame();
}

TEST_F(Objects, ATransformCannotBeDestroyedAlone)
{
    auto object = GameObject::Create("Stays");
    Object::Destroy(object->transform());
    // Without this frame the transform would be alive in any case, as destruction is deferred.
    Frame();
    EXPECT_TRUE(Alive(object->transform()));
    EXPECT_EQ(heard[LogType::Error],
        std::vector<std::string> {
            "Destroying the transform component is not permitted. Destroy the GameObject instead."});
}

TEST_F(Objects, DestroyingAParentTakesItsChildren)
{
    std::vector<std::string> log;
    auto parent = GameObject::Create("Parent");
    parent->AddComponent<Recorder>(log, "parent");
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>(log, "child");
    // Drops the Awake and OnEnable lines, leaving just those of the destruction.
    log.clear();
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(Alive(child));
    // The whole hierarchy is disabled before any part of it is destroyed, parent before child in
    // both passes.
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "0 parent.OnDisable", "0 child.OnDisable", "0 parent.OnDestroy", "0 child.OnDestroy"}));
}

// Searches in children skip inactive objects unless asked to include them. Hidden was parented
// before Deep, so with true its recorder is found first.
TEST_F(Objects, ComponentsAreFoundByType)
{
    std::vector<std::string> log;
    auto root = GameObject::Create("Root");
    auto hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    hidden->SetActive(false);
    auto hiddenRecorder = hidden->AddComponent<Recorder>(log, "hidden");
    auto deep = GameObject::Create("Deep");
    deep->transform()->SetParent(root->transform());
    auto first = deep->AddComponent<Recorder>(log, "first");
    auto second = deep->AddComponent<Recorder>(log, "second");

    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), first);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), hiddenRecorder);
    EXPECT_EQ(deep->GetComponents<Recorder>(), (std::vector<std::shared_ptr<Recorder>> {first, second}));
    // A base type matches the components derived from it; the Transform is no MonoBehaviour and is
    // not counted.
    EXPECT_EQ(deep->GetComponents<MonoBehaviour>().size(), 2u);
    EXPECT_EQ(first->GetComponent<Transform>(), deep->transform());
    // The two recorders and the Transform that the object has from the start.
    EXPECT_EQ(deep->components().size(), 3u);
}

} // namespace
