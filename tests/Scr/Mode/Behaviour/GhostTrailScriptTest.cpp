/*
 * Drives a GhostTrailScript on a ship with a one-triangle mesh and one material, stepping the
 * engine by frames and reading the script's own lists. Ghosts travel between ghostPool and
 * activeGhosts: a spawn takes one out of the pool, and the end of its fade, SetEnabled(false) or
 * ClearAllGhosts puts it back. The pool is filled by the script's start step, so a frame has to
 * run after AddComponent before the lists mean anything. Fading is read from the property block of
 * a ghost's renderer, because the materials are shared with the ship.
 */
#include "Platform/Engine/EngineTest.h"

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/MeshFilter.h"
#include "Engine/MeshRenderer.h"
#include "Engine/Shader.h"
#include "Engine/Time.h"
#include "Scr/Mode/Behaviour/GhostTrailScript.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Moves its object along +x at a steady speed, before the trail's own step.
struct Mover : Engine::MonoBehaviour {
    float speed = 100;
    // The position follows from the clock and is not summed up per frame, so at speed 100 the
    // object stands at x = 5 at 0.05 s whatever the frame lengths were.
    void Update() override { transform()->SetPosition({speed * Engine::Time::time(), 0, 0}); }
};

struct GhostTrail : EngineTest {
    void SetUp() override
    {
        ship = GameObject::Create("Ship");
        // Any layer but 0 will do: it tells ghosts made before the script took the ship's layer
        // from those made after.
        ship->SetLayer(9);
        mesh = Engine::Mesh::Create("Hull");
        mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        ship->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
        hull = Engine::Material::Create(Engine::Shader::Create("Ship/Hull"));
        ship->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({hull});
    }

    // The frame lets the start step run. A test that moves or scales the ship, or adds a Mover,
    // does so before this call.
    std::shared_ptr<GhostTrailScript> Trail()
    {
        auto trail = ship->AddComponent<GhostTrailScript>();
        Frame();
        return trail;
    }
    // The renderer is held weakly, so the ghost's object must still be alive here.
    static float Alpha(const GhostData& ghost)
    {
        Engine::MaterialPropertyBlock block;
        ghost.renderer.lock()->GetPropertyBlock(block);
        return block.GetColor(GhostTrailScript::ColorPropertyID).a;
    }
    // Counts lines, not hits: a line holding the part twice counts once.
    static size_t Count(const std::vector<std::string>& lines, const std::string& part)
    {
        return static_cast<size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    std::shared_ptr<GameObject> ship;
    std::shared_ptr<Engine::Mesh> mesh;
    std::shared_ptr<Engine::Material> hull;
};

TEST_F(GhostTrail, StartFillsThePoolUnderItsContainer)
{
    auto trail = Trail();
    auto container = GameObject::Find("GhostTrails");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(trail->ghostContainer.lock(), container);
    // The container is a root object and not a child of the ship, so ghosts stay where they were
    // left while the ship moves on.
    EXPECT_EQ(container->transform()->parent(), nullptr);
    ASSERT_EQ(trail->ghostPool.size(), 20u);
    EXPECT_EQ(trail->ghostPool[0]->ghostObject.lock()->name(), "Ghost_Pooled_0");
    // A ghost is named by the pool's count at its making, hence 0 to 19 for the first filling.
    EXPECT_EQ(trail->ghostPool[19]->ghostObject.lock()->name(), "Ghost_Pooled_19");
    // The pool was made before the trail took its object's layer.
    EXPECT_EQ(trail->ghostPool[0]->ghostObject.lock()->layer(), 0);
    EXPECT_EQ(trail->ghostLayer, 9);
    EXPECT_EQ(container->transform()->childCount(), 20);
    auto renderer = trail->ghostPool[0]->renderer.lock();
    EXPECT_EQ(renderer->lightProbeUsage(), Engine::Rendering::LightProbeUsage::Off);
    EXPECT_EQ(renderer->reflectionProbeUsage(), Engine::Rendering::ReflectionProbeUsage::Off);
    EXPECT_EQ(renderer->shadowCastingMode(), Engine::Rendering::ShadowCastingMode::Off);
    EXPECT_FALSE(renderer->receiveShadows());
    EXPECT_EQ(trail->GetStatus(), "Active: 0, Pool: 20, Enabled: True");
}

TEST_F(GhostTrail, AtDefaultsAHundredUnitsASecondLeavesAGhostAboutEverySevenTenths)
{
    // The mover must act before the trail within a frame. One step of lag would put lastPosition 5
    // units behind 100 * time, far outside the tolerance at the end.
    ship->AddComponent<Mover>();
    auto trail = Trail();
    std::vector<float> spawns;
    for (int i = 0; i < 70; ++i) {
        // New ghosts are appended, so a changed last element marks a spawn. The size would not do,
        // as old ghosts are recycled during the same 3.5 seconds.
        const auto last = trail->activeGhosts.empty() ? nullptr : trail->activeGhosts.back();
        Frame(0.05);
        if (!trail->activeGhosts.empty() && trail->activeGhosts.back() != last) spawns.push_back(Engine::Time::time());
    }
    // Also guards the later reads of the last spawn and the last active ghost, which need the
    // lists to be filled.
    ASSERT_GE(spawns.size(), 4u);
    for (size_t i = 1; i < spawns.size(); ++i) {
        // Spawns fall on frame ends 0.05 s apart, so the band admits gaps of 0.7, 0.75 and 0.8;
        // the thousandth covers float rounding.
        const float gap = spawns[i] - spawns[i - 1];
        EXPECT_GE(gap, 0.7f - 1e-3f);
        EXPECT_LE(gap, 0.8f + 1e-3f);
    }
    const auto& newest = *trail->activeGhosts.back();
    EXPECT_EQ(newest.ghostTF.lock()->position(), trail->lastPosition);
    EXPECT_NEAR(trail->lastPosition.x, 100 * spawns.back(), 1e-2);
}

TEST_F(GhostTrail, AGhostFadesFromItsAlphaAndIsRecycledAtItsDuration)
{
    auto trail = Trail();
    trail->TriggerGhost();
    ASSERT_EQ(trail->activeGhosts.size(), 1u);
    // Keeps its own reference, since the entry leaves activeGhosts when the ghost is recycled.
    const auto ghost = trail->activeGhosts[0];
    EXPECT_FLOAT_EQ(Alpha(*ghost), 0.5f);
    Frames(4, 0.25);
    // One second of a two-second fade has passed, so half of the starting 0.5 is left.
    EXPECT_NEAR(Alpha(*ghost), 0.25f, 1e-5f);
    Frames(3, 0.25);
    EXPECT_TRUE(ghost->isActive);
    // After 1.75 s an eighth of the fade remains: 0.5 * 0.125 = 0.0625.
    EXPECT_NEAR(Alpha(*ghost), 0.5f * 0.25f / 2, 1e-5f);
    // This frame reaches exactly 2 s. Quarter seconds add up without rounding, so the recycling is
    // checked at the very boundary.
    Frame(0.25);
    EXPECT_FALSE(ghost->isActive);
    EXPECT_TRUE(trail->activeGhosts.empty());
    EXPECT_EQ(trail->ghostPool.back(), ghost);
    // A pooled ghost is shrunk to nothing at its container's origin, so each spawn has to set
    // position and scale again.
    EXPECT_EQ(ghost->ghostTF.lock()->localScale(), Vector3(0));
    EXPECT_EQ(ghost->ghostTF.lock()->localPosition(), Vector3(0));
}

TEST_F(GhostTrail, GhostsCopyTheMeshAndShareMaterialsColouredByTheirBlocks)
{
    ship->transform()->SetPosition({3, 4, 5});
    ship->transform()->SetLocalScale({2, 2, 2});
    auto trail = Trail();
    trail->SpawnGhost();
    const auto& ghost = *trail->activeGhosts[0];
    EXPECT_EQ(ghost.meshFilter.lock()->sharedMesh(), mesh);
    EXPECT_EQ(ghost.renderer.lock()->sharedMaterials(), std::vector {hull});
    EXPECT_EQ(ghost.ghostTF.lock()->position(), Vector3(3, 4, 5));
    EXPECT_EQ(ghost.ghostTF.lock()->localScale(), Vector3(2));
    // The colour lives in the ghost's block. Written to the shared material, it would tint the
    // ship and all its ghosts together.
    EXPECT_FALSE(hull->HasProperty(GhostTrailScript::ColorPropertyID));

    auto glow = Engine::Material::Create(Engine::Shader::Create("Ghost"));
    // A ghostMaterial, once set, takes the place of the ship's own materials for the next spawn.
    trail->ghostMaterial = glow;
    trail->SpawnGhost();
    EXPECT_EQ(trail->activeGhosts[1]->renderer.lock()->sharedMaterial(), glow);
    EXPECT_FALSE(glow->HasProperty(GhostTrailScript::ColorPropertyID));
}

TEST_F(GhostTrail, SetParametersKeepsAHundredthAtLeast)
{
    auto trail = Trail();
    trail->SpawnGhost();
    // Interval and duration are raised to 0.01 when zero or negative; the colour is taken as
    // given.
    trail->SetParameters(0, -1, {1, 0, 0, 0.8f});
    EXPECT_FLOAT_EQ(trail->spawnInterval, 0.01f);
    EXPECT_FLOAT_EQ(trail->fadeDuration, 0.01f);
    EXPECT_EQ(trail->ghostColor, Engine::Color(1, 0, 0, 0.8f));
    // The ghost already fading keeps its own.
    EXPECT_FLOAT_EQ(trail->activeGhosts[0]->fadeDuration, 2);
    EXPECT_EQ(trail->activeGhosts[0]->originalColor, Engine::Color(1, 1, 1, 0.5f));
    trail->SetParameters(0.3f, 4, {0, 0, 1, 1});
    EXPECT_FLOAT_EQ(trail->spawnInterval, 0.3f);
    EXPECT_FLOAT_EQ(trail->fadeDuration, 4);
    // The distance is stored although the first argument is false.
    trail->SetMovementCheck(false, 12);
    EXPECT_FLOAT_EQ(trail->minMovementDistance, 12);
}

TEST_F(GhostTrail, ThePoolGrowsToTwiceItsSizeAndNoFurther)
{
    auto trail = Trail();
    // The first 20 come from the pool, the next 20 are made on demand, and the 41st is refused
    // without an error.
    for (int i = 0; i < 41; ++i)
        trail->TriggerGhost();
    EXPECT_EQ(trail->GetStatus(), "Active: 40, Pool: 0, Enabled: True");
    // Grown one at a time from an empty pool, so each was named at count 0.
    EXPECT_EQ(trail->activeGhosts[39]->ghostObject.lock()->name(), "Ghost_Pooled_0");
    // Grown ghosts get layer 9, unlike the first 20, because the script knows its layer by then.
    EXPECT_EQ(trail->activeGhosts[39]->ghostObject.lock()->layer(), 9);
    // 2.1 seconds outlast the two-second fade, and the grown pool keeps all 40.
    Frames(7, 0.3);
    EXPECT_EQ(trail->GetStatus(), "Active: 0, Pool: 40, Enabled: True");
    trail->TriggerGhost();
    EXPECT_EQ(trail->GetStatus(), "Active: 1, Pool: 39, Enabled: True");
}

TEST_F(GhostTrail, DisablingRecyclesEveryGhostAndStopsTheTrail)
{
    // At this speed movement alone would go on spawning, so a count that stays at 0 shows that the
    // disabled trail does nothing.
    ship->AddComponent<Mover>()->speed = 1000;
    auto trail = Trail();
    for (int i = 0; i < 40; ++i)
        trail->SpawnGhost();
    trail->SetEnabled(false);
    EXPECT_EQ(trail->GetStatus(), "Active: 0, Pool: 40, Enabled: False");
    Frames(10, 0.1);
    EXPECT_EQ(trail->GetStatus(), "Active: 0, Pool: 40, Enabled: False");
    trail->SetEnabled(true);
    // Each frame covers 125 units, and the two frames bring two ghosts once the trail is enabled
    // again.
    Frames(2, 0.125);
    EXPECT_EQ(trail->activeGhosts.size(), 2u);
}

TEST_F(GhostTrail, TriggerAndSpawnNeedNoMovementAndOnlyTriggerMovesTheMark)
{
    auto trail = Trail();
    ship->transform()->SetPosition({10, 0, 0});
    trail->SpawnGhost();
    EXPECT_EQ(trail->activeGhosts.size(), 1u);
    // SpawnGhost leaves the mark from which movement is measured; TriggerGhost sets it to the
    // ship's position.
    EXPECT_EQ(trail->lastPosition, Vector3(0));
    trail->TriggerGhost();
    EXPECT_EQ(trail->activeGhosts.size(), 2u);
    EXPECT_EQ(trail->lastPosition, Vector3(10, 0, 0));
    // The ship stands exactly on the mark now, and a trigger still adds a ghost.
    trail->TriggerGhost();
    EXPECT_EQ(trail->activeGhosts.size(), 3u);
}

TEST_F(GhostTrail, AGhostDestroyedFromOutsideIsDroppedAtTheNextStep)
{
    auto trail = Trail();
    trail->SpawnGhost();
    trail->SpawnGhost();
    const auto gone = trail->activeGhosts[0];
    Engine::Object::Destroy(gone->ghostObject.lock());
    // Two frames, so that the destruction has taken effect before a step of the trail looks at the
    // ghost.
    Frame();
    Frame();
    ASSERT_EQ(trail->activeGhosts.size(), 1u);
    EXPECT_NE(trail->activeGhosts[0], gone);
    trail->ClearAllGhosts();
    // Two of 20 were taken and only the living one comes back: 20 - 2 + 1 = 19.
    EXPECT_EQ(trail->GetStatus(), "Active: 0, Pool: 19, Enabled: True");
}

TEST_F(GhostTrail, AnObjectWithNoMaterialGivesGhostsNoneAndWarnsOnce)
{
    auto bare = GameObject::Create("Bare");
    bare->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    auto trail = bare->AddComponent<GhostTrailScript>();
    Frame();
    // The object has no MeshRenderer at all, so there is no material to copy. The mesh is still
    // copied, and the second spawn must not warn again.
    trail->SpawnGhost();
    trail->SpawnGhost();
    EXPECT_EQ(Count(heard[Engine::LogType::Warning], "no ghost material"), 1u);
    EXPECT_EQ(trail->activeGhosts[0]->meshFilter.lock()->sharedMesh(), mesh);
    EXPECT_TRUE(trail->activeGhosts[0]->renderer.lock()->sharedMaterials().empty());
    for (const float alpha : {Alpha(*trail->activeGhosts[0]), Alpha(*trail->activeGhosts[1])})
        EXPECT_FALSE(std::isnan(alpha));
}

TEST_F(GhostTrail, DestroyingTheTrailTakesItsGhostsAndContainer)
{
    auto trail = Trail();
    trail->SpawnGhost();
    // These strong references keep the C++ objects readable after the engine has destroyed them;
    // Alive tells the two states apart.
    const auto container = trail->ghostContainer.lock();
    const auto pooled = trail->ghostPool[0]->ghostObject.lock();
    const auto active = trail->activeGhosts[0]->ghostObject.lock();
    Engine::Object::Destroy(trail);
    Frame();
    EXPECT_FALSE(Engine::Alive(container));
    EXPECT_FALSE(Engine::Alive(pooled));
    EXPECT_FALSE(Engine::Alive(active));
    EXPECT_EQ(GameObject::Find("Ghost_Pooled_0"), nullptr);
}

} // namespace
