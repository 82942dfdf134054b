/*
 * Checks looking up game objects by name and tag, and children by name or path. SetUp builds five
 * objects before each test, one of them inactive and one parented under the ship, and the tests
 * compare what the lookups return with the pointers kept in the fixture. The static lookups skip
 * inactive objects and go by creation order, while the transform's lookup follows parent links and
 * also returns inactive children.
 */
#include "EngineTest.h"

#include "Engine/GameObject.h"

using namespace Engine;

namespace {

struct Find : EngineTest {
    void SetUp() override
    {
        ship = Make("Ship", "Player");
        gull1 = Make("Gull", "tag3");
        gull2 = Make("Gull", "tag3");
        hidden = Make("Hidden", "tag3");
        hidden->SetActive(false);
        // Created last, so it is the third active object with "tag3"; its parent link makes it the
        // ship's first child as well.
        auto sail = Make("Sail", "tag3");
        sail->transform()->SetParent(ship->transform());
    }
    static std::shared_ptr<GameObject> Make(const char* name, const char* tag)
    {
        auto object = GameObject::Create(name);
        object->SetTag(tag);
        return object;
    }
    std::shared_ptr<GameObject> ship, gull1, gull2, hidden;
};

struct NameCase {
    const char* name;
    const char* expected; // nullptr: not found
};

const NameCase kByName[] = {
    {"Ship", "Ship"},
    {"Sail", "Sail"},
    {"Hidden", nullptr},
    {"Nothing", nullptr},
    {"ship", nullptr},
};

TEST_F(Find, ByNameFindsActiveObjectsOnly)
{
    for (const auto& c : kByName) {
        SCOPED_TRACE(c.name);
        const auto found = GameObject::Find(c.name);
        if (c.expected) {
            // An assertion that ends the test, since the next line dereferences found.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->name(), c.expected);
        } else {
            EXPECT_EQ(found, nullptr);
        }
    }
}

TEST_F(Find, ByTagFindsActiveObjectsInCreationOrder)
{
    EXPECT_EQ(GameObject::FindWithTag("Player"), ship);
    EXPECT_EQ(GameObject::FindWithTag("tag3"), gull1);
    const auto gulls = GameObject::FindGameObjectsWithTag("tag3");
    // Four objects carry "tag3", but the inactive one is left out: gull1, gull2 and Sail remain.
    ASSERT_EQ(gulls.size(), 3u);
    EXPECT_EQ(gulls[0], gull1);
    EXPECT_EQ(gulls[1], gull2);
    EXPECT_EQ(gulls[2]->name(), "Sail");
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Untagged").empty());
    EXPECT_EQ(GameObject::FindWithTag("none"), nullptr);
}

TEST_F(Find, ADestroyedObjectIsFoundUntilTheEndOfTheFrame)
{
    Object::Destroy(gull1);
    EXPECT_EQ(GameObject::FindWithTag("tag3"), gull1);
    // Destroy takes effect at the end of this frame, after which gull2 is the first match and Sail
    // the second.
    Frame();
    EXPECT_EQ(GameObject::FindWithTag("tag3"), gull2);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("tag3").size(), 2u);
}

TEST_F(Find, ChildrenByNameOrPath)
{
    auto mast = GameObject::Create("Mast");
    mast->transform()->SetParent(ship->transform());
    auto flag = GameObject::Create("Flag");
    flag->transform()->SetParent(mast->transform());
    flag->SetActive(false);
    const auto& t = ship->transform();
    EXPECT_EQ(t->Find("Mast"), mast->transform());
    EXPECT_EQ(t->Find("Mast/Flag"), flag->transform()); // inactive children count here
    EXPECT_EQ(t->Find("Flag"), nullptr); // only direct children by plain name
    EXPECT_EQ(t->Find(""), nullptr);
    // Sail from SetUp and Mast; Flag is a grandchild and does not count, so index 2 is the first
    // one out of range.
    EXPECT_EQ(t->childCount(), 2);
    EXPECT_EQ(t->GetChild(0)->name(), "Sail");
    EXPECT_THROW(t->GetChild(2), std::out_of_range);
}

} // namespace
