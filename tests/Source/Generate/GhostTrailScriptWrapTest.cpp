/*
 * Drives a ghost trail component on a live scene object through its script binding. The fixture
 * starts the main scene, builds the object and publishes it as script globals; the test then reads
 * defaults, changes and triggers the trail from a script, and compares results both in the script
 * and on the C++ object.
 */
#include "Scr/Control/MainSceneFixture.h"

#include "Engine/Material.h"
#include "Engine/MeshFilter.h"
#include "Engine/MeshRenderer.h"
#include "Engine/Shader.h"
#include "Scr/Mode/Behaviour/GhostTrailScript.h"

namespace {

struct GhostTrailScriptWrapTest : MainSceneTest {
    void SetUp() override
    {
        MainSceneTest::SetUp();
        StartMain();
        auto ship = Engine::GameObject::Create("Ship");
        ship->AddComponent<Engine::MeshFilter>();
        ship->AddComponent<Engine::MeshRenderer>();
        trail = ship->AddComponent<GhostTrailScript>();
        glow = Engine::Material::Create(Engine::Shader::Create("Ghost"));
        Frames(1);
        Global("trail", trail);
        Global("glow", glow);
    }

    std::shared_ptr<GhostTrailScript> trail;
    std::shared_ptr<Engine::Material> glow;
};

TEST_F(GhostTrailScriptWrapTest, ScriptsTuneAndTriggerTheTrail)
{
    // The interval is formatted to two decimals because 0.1 held as a float shows extra digits
    // once widened to a script number.
    EXPECT_EQ(
        Text("table.concat({string.format(\"%.2f\", trail.spawnInterval), trail.fadeDuration, trail.ghostColor.a, "
             "tostring(trail.ghostMaterial), trail.minMovementDistance, trail.poolSize, trail.ghostLayer, "
             "trail.ghostContainerName}, ',')"),
        "0.10,2,0.5,nil,70,20,0,GhostTrails");
    Run(R"(
        trail.ghostMaterial = glow
        trail.minMovementDistance = 5
        trail.poolSize = 3
        trail.ghostLayer = 4
        trail.ghostContainerName = "Trails"
        trail:SetParameters(0, -1, Color.New(0, 1, 0, 0.75))
        trail:SetMovementCheck(true, 9)
        trail:TriggerGhost()
        trail:SpawnGhost()
        status = trail:GetStatus()
        trail:ClearAllGhosts()
        trail:SetEnabled(false)
    )");
    // The pool still totals the default 20 although poolSize is now 3: two active ghosts leave 18,
    // and clearing them brings it back to 20.
    EXPECT_EQ(Text("status"), "Active: 2, Pool: 18, Enabled: True");
    EXPECT_EQ(Text("trail:GetStatus()"), "Active: 0, Pool: 20, Enabled: False");
    EXPECT_EQ(Text("trail.ghostMaterial == glow"), "true");
    EXPECT_EQ(trail->ghostMaterial, glow);
    // SetParameters(0, -1, ...) raises both times to the lower limit of 0.01.
    EXPECT_FLOAT_EQ(trail->spawnInterval, 0.01f);
    EXPECT_FLOAT_EQ(trail->fadeDuration, 0.01f);
    EXPECT_EQ(trail->ghostColor, Engine::Color(0, 1, 0, 0.75f));
    // SetMovementCheck(true, 9) came after the direct assignment of 5, so 9 stands.
    EXPECT_FLOAT_EQ(trail->minMovementDistance, 9);
    EXPECT_EQ(trail->poolSize, 3);
    EXPECT_EQ(trail->ghostLayer, 4);
    EXPECT_EQ(trail->ghostContainerName, "Trails");
    EXPECT_FALSE(trail->enabled());
    EXPECT_EQ(Text("trail == trail"), "true");
}

} // namespace
