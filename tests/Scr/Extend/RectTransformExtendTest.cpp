#include "Scr/Extend/RectTransformExtend.h"

#include "Engine/AudioSource.h"
#include "Engine/GameObject.h"
#include "Engine/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Engine::Transform;

// root
//   a
//     a1
//       a1x
//     a2
//   b (refused in one case)
//     b1
//   c
class Tree {
public:
    Tree()
    {
        for (const auto& [name, parent] : kShape) {
            auto object = Engine::GameObject::Create(name);
            nodes[name] = object->transform();
            if (*parent) nodes[name]->SetParent(nodes[parent]);
        }
    }

    std::string Walk(const RectTransformExtend::Match& match = nullptr)
    {
        std::string names;
        for (const auto& child : RectTransformExtend::FindAllChildren(nodes["root"], match))
            names += (names.empty() ? "" : ",") + child->name();
        return names;
    }

    Engine::Player player;
    std::map<std::string, std::shared_ptr<Transform>> nodes;

private:
    static constexpr std::pair<const char*, const char*> kShape[] = {
        {"root", ""},
        {"a", "root"},
        {"a1", "a"},
        {"a1x", "a1"},
        {"a2", "a"},
        {"b", "root"},
        {"b1", "b"},
        {"c", "root"},
    };
};

auto Refusing(std::string name)
{
    return [name](const std::shared_ptr<Transform>& t) { return t->name() != name; };
}

TEST(RectTransformExtend, FindAllChildrenWalksDepthFirstAndPrunesRefusedNodes)
{
    const std::pair<const char*, const char*> kCases[] = {
        {"", "a,a1,a1x,a2,b,b1,c"}, {"a1", "a,a2,b,b1,c"}, // a1x would be accepted, but its parent was refused
        {"b", "a,a1,a1x,a2,c"}, {"a", "b,b1,c"},
        {"root", "a,a1,a1x,a2,b,b1,c"}, // the transform itself is never a candidate
    };
    for (const auto& [refused, names] : kCases) {
        SCOPED_TRACE(refused);
        Tree t;
        EXPECT_EQ(t.Walk(*refused ? RectTransformExtend::Match(Refusing(refused)) : nullptr), names);
    }
    Tree leaf;
    EXPECT_EQ(RectTransformExtend::FindAllChildren(leaf.nodes["c"]).begin(),
        RectTransformExtend::FindAllChildren(leaf.nodes["c"]).end());
}

TEST(RectTransformExtend, DoAllChildrenCollectsBeforeActing)
{
    Tree t;
    std::string seen;
    // Every node is moved under "c" as it is visited: the list was complete before the first move.
    RectTransformExtend::DoAllChildren(t.nodes["root"], [&](const std::shared_ptr<Transform>& child) {
        seen += (seen.empty() ? "" : ",") + child->name();
        if (child != t.nodes["c"]) child->SetParent(t.nodes["c"]);
    });
    EXPECT_EQ(seen, "a,a1,a1x,a2,b,b1,c");
    EXPECT_EQ(t.nodes["root"]->childCount(), 1);
    EXPECT_EQ(t.Walk(Refusing("b")), "c,a,a1,a1x,a2,b1");
}

TEST(RectTransformExtend, DoAllChildrenPassesProgress)
{
    Tree t;
    using Seen = std::vector<std::pair<std::string, float>>;
    Seen progress;
    auto record = [&](const std::shared_ptr<Transform>& child, float p) { progress.emplace_back(child->name(), p); };
    RectTransformExtend::DoAllChildren(t.nodes["a"], record, Refusing("nothing"));
    EXPECT_EQ(progress, (Seen {{"a1", 0.0f}, {"a1x", 1.0f / 3.0f}, {"a2", 2.0f / 3.0f}}));

    progress.clear();
    Engine::GameObject::Create("a3")->transform()->SetParent(t.nodes["a"]);
    RectTransformExtend::DoAllChildren(t.nodes["a"], record);
    EXPECT_EQ(progress, (Seen {{"a1", 0.0f}, {"a1x", 0.25f}, {"a2", 0.5f}, {"a3", 0.75f}}));

    progress.clear();
    RectTransformExtend::DoAllChildren(t.nodes["c"], record);
    EXPECT_TRUE(progress.empty());
}

struct AnchorCase {
    const char* name;
    Engine::Vector3 parentPosition;
    Engine::Vector2 parentSize;
    Engine::Bounds bounds;
    Engine::Vector2 anchorMin, anchorMax; // (-1, -1) when left as they were
};

TEST(RectTransformExtend, SetRectTransformAnchorSpansTheBoxInTheParent)
{
    const AnchorCase kCases[] = {
        {"centred", {0, 0, 0}, {200, 100}, {{0, 0, 0}, {50, 25, 0}}, {0.25f, 0.25f}, {0.75f, 0.75f}},
        {"moved parent", {100, 50, 0}, {200, 100}, {{100, 50, 0}, {100, 50, 0}}, {0, 0}, {1, 1}},
        {"lower left", {10, 10, 0}, {100, 100}, {{-15, -15, 0}, {25, 25, 0}}, {0, 0}, {0.5f, 0.5f}},
        {"no width", {0, 0, 0}, {0, 100}, {{0, 0, 0}, {1, 1, 0}}, {-1, -1}, {-1, -1}},
        {"no height", {0, 0, 0}, {100, 0}, {{0, 0, 0}, {1, 1, 0}}, {-1, -1}, {-1, -1}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Engine::Player player;
        auto parent =
            std::static_pointer_cast<Engine::RectTransform>(Engine::GameObject::CreateUI("panel")->transform());
        auto rect = std::static_pointer_cast<Engine::RectTransform>(Engine::GameObject::CreateUI("box")->transform());
        rect->SetParent(parent);
        parent->SetPosition(c.parentPosition);
        parent->SetSizeDelta(c.parentSize);
        const Engine::Vector2 before {-1, -1};
        rect->SetAnchorMin(before);
        rect->SetAnchorMax(before);
        RectTransformExtend::SetRectTransformAnchor(*rect, c.bounds);
        EXPECT_NEAR(rect->anchorMin().x, c.anchorMin.x, 1e-5);
        EXPECT_NEAR(rect->anchorMin().y, c.anchorMin.y, 1e-5);
        EXPECT_NEAR(rect->anchorMax().x, c.anchorMax.x, 1e-5);
        EXPECT_NEAR(rect->anchorMax().y, c.anchorMax.y, 1e-5);
    }
}

TEST(RectTransformExtend, SetRectTransformAnchorNeedsAParentRectangle)
{
    Engine::Player player;
    auto rect = std::static_pointer_cast<Engine::RectTransform>(Engine::GameObject::CreateUI("box")->transform());
    const Engine::Bounds box {{0, 0, 0}, {1, 1, 0}};
    RectTransformExtend::SetRectTransformAnchor(*rect, box);
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0.5f, 0.5f));
    auto plain = Engine::GameObject::Create("plain")->transform();
    rect->SetParent(plain);
    RectTransformExtend::SetRectTransformAnchor(*rect, box);
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(0.5f, 0.5f));
    auto flat = std::static_pointer_cast<Engine::RectTransform>(Engine::GameObject::CreateUI("flat")->transform());
    flat->SetLocalScale({0, 0, 0});
    rect->SetParent(flat);
    RectTransformExtend::SetRectTransformAnchor(*rect, box);
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0.5f, 0.5f));

    RectTransformExtend::SetRectTransformSize(*rect, {30, 40});
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(30, 40));
}

TEST(RectTransformExtend, AddComponentTFindsOrAdds)
{
    Engine::Player player;
    auto object = Engine::GameObject::Create("speaker");
    bool create = false;
    auto added = RectTransformExtend::AddComponentT<Engine::AudioSource>(*object, create);
    EXPECT_TRUE(create);
    auto found = RectTransformExtend::AddComponentT<Engine::AudioSource>(*object, create);
    EXPECT_FALSE(create);
    EXPECT_EQ(found, added);
    EXPECT_EQ(RectTransformExtend::AddComponentT<Engine::AudioSource>(*object), added);
    EXPECT_EQ(object->GetComponents<Engine::AudioSource>().size(), 1u);
}

} // namespace
