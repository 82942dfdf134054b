#include "EngineTest.h"

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/MaterialPropertyBlock.h"
#include "Engine/Mesh.h"
#include "Engine/MeshFilter.h"
#include "Engine/MeshRenderer.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Quat.h"
#include "Engine/Shader.h"
#include "Engine/SkinnedMeshRenderer.h"
#include "Engine/Texture2D.h"

using namespace Engine;

namespace {

struct RenderData : EngineTest {
    std::shared_ptr<Material> water = Material::Create(Shader::Create("Sea/Water"));
};

void ExpectBounds(const Bounds& actual, Vector3 center, Vector3 extents)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual.center[i], center[i], 1e-5f) << "center " << i;
        EXPECT_NEAR(actual.extents[i], extents[i], 1e-5f) << "extents " << i;
    }
}

} // namespace

TEST_F(RenderData, PropertyIdsAreStablePerName)
{
    const int32_t color = Shader::PropertyToID("_Color");
    EXPECT_EQ(Shader::PropertyToID("_Color"), color);
    EXPECT_NE(Shader::PropertyToID("_Strength"), color);
    EXPECT_NE(Shader::PropertyToID("_color"), color);
    Player::ResetWorld();
    EXPECT_EQ(Shader::PropertyToID("_Color"), color);
}

TEST_F(RenderData, MaterialsKeepValuesByIdAndName)
{
    water->SetFloat("_Strength", 0.4f);
    water->SetVector(Shader::PropertyToID("_LightDirOffset"), {0, -0.3f, 0, 1});
    water->SetColor("_Color", {1, 0.5f, 0.25f, 0.5f});
    auto texture = Texture2D::Create(2, 2);
    water->SetTexture("_Reflection", texture);

    EXPECT_FLOAT_EQ(water->GetFloat(Shader::PropertyToID("_Strength")), 0.4f);
    EXPECT_EQ(water->GetVector("_LightDirOffset"), Vector4(0, -0.3f, 0, 1));
    EXPECT_EQ(water->GetColor("_Color"), Color(1, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(water->GetVector("_Color"), Vector4(1, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(water->GetTexture("_Reflection"), texture);
    EXPECT_FALSE(water->HasProperty("_Refraction"));
    EXPECT_EQ(water->GetFloat("_Refraction"), 0.0f);
    water->SetTexture("_Reflection", nullptr);
    EXPECT_EQ(water->GetTexture("_Reflection"), nullptr);
    water->SetTexture("_Reflection", texture);
    Object::DestroyImmediate(texture);
    EXPECT_EQ(water->GetTexture("_Reflection"), nullptr);
}

TEST_F(RenderData, RendererMakesItsOwnMaterialOnceAndLeavesTheSharedOneAlone)
{
    water->SetFloat("_Strength", 1);
    auto renderer = GameObject::Create("Sea")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->material(), nullptr);
    renderer->SetSharedMaterial(water);
    EXPECT_EQ(renderer->sharedMaterial(), water);

    auto own = renderer->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, water);
    EXPECT_NE(own->GetInstanceID(), water->GetInstanceID());
    EXPECT_EQ(own->name(), "Sea/Water (Instance)");
    EXPECT_EQ(own->shader(), water->shader());
    EXPECT_EQ(renderer->material(), own);
    EXPECT_EQ(renderer->sharedMaterial(), own);
    own->SetFloat("_Strength", 10);
    EXPECT_FLOAT_EQ(water->GetFloat("_Strength"), 1);

    auto other = Material::Create(*water);
    renderer->SetSharedMaterials({water, other});
    const auto owns = renderer->materials();
    ASSERT_EQ(owns.size(), 2u);
    EXPECT_NE(owns[0], water);
    EXPECT_NE(owns[1], other);
    EXPECT_EQ(renderer->materials(), owns);
}

TEST_F(RenderData, PropertyBlocksAreCopiedInAndOut)
{
    auto renderer = GameObject::Create("Ghost")->AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    EXPECT_FALSE(renderer->HasPropertyBlock());

    block.SetColor(Shader::PropertyToID("_Color"), {1, 1, 1, 0.25f});
    renderer->SetPropertyBlock(block);
    block.SetColor("_Color", {0, 0, 0, 0});
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color(1, 1, 1, 0.25f));
    EXPECT_TRUE(renderer->HasPropertyBlock());
    renderer->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST_F(RenderData, RenderersSwitchProbesAndShadows)
{
    auto renderer = GameObject::Create("Ghost")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->lightProbeUsage(), Rendering::LightProbeUsage::BlendProbes);
    EXPECT_EQ(renderer->shadowCastingMode(), Rendering::ShadowCastingMode::On);
    EXPECT_TRUE(renderer->receiveShadows());
    renderer->SetLightProbeUsage(Rendering::LightProbeUsage::Off);
    renderer->SetReflectionProbeUsage(Rendering::ReflectionProbeUsage::Off);
    renderer->SetShadowCastingMode(Rendering::ShadowCastingMode::Off);
    renderer->SetReceiveShadows(false);
    EXPECT_EQ(renderer->lightProbeUsage(), Rendering::LightProbeUsage::Off);
    EXPECT_EQ(renderer->reflectionProbeUsage(), Rendering::ReflectionProbeUsage::Off);
    EXPECT_EQ(renderer->shadowCastingMode(), Rendering::ShadowCastingMode::Off);
    EXPECT_FALSE(renderer->receiveShadows());
}

TEST_F(RenderData, MeshBoundsFollowTheVerticesAndTheObject)
{
    auto mesh = Mesh::Create("Hull");
    mesh->vertices = {{-1, 0, 0}, {3, 2, 0}, {0, 0, 4}};
    mesh->triangles = {0, 1, 2};
    EXPECT_EQ(mesh->vertexCount(), 3);
    mesh->RecalculateBounds();
    ExpectBounds(mesh->bounds, {1, 1, 2}, {2, 1, 2});

    auto ship = GameObject::Create("Ship");
    ship->transform()->SetPosition({10, 0, 0});
    ship->transform()->SetLocalScale({2, 2, 2});
    ship->transform()->SetRotation(Quat::Euler(0, 90, 0));
    auto filter = ship->AddComponent<MeshFilter>();
    auto renderer = ship->AddComponent<MeshRenderer>();
    ExpectBounds(renderer->bounds(), {10, 0, 0}, {0, 0, 0});
    filter->SetSharedMesh(mesh);
    // Turned a quarter about y: local +z runs along world +x, local +x along world -z.
    ExpectBounds(renderer->bounds(), {14, 2, -2}, {4, 2, 4});

    auto skinned = GameObject::Create("Batch")->AddComponent<SkinnedMeshRenderer>();
    skinned->SetLocalBounds({{0, 1, 0}, {1, 1, 1}});
    skinned->transform()->SetPosition({0, 0, 5});
    ExpectBounds(skinned->bounds(), {0, 1, 5}, {1, 1, 1});

    mesh->Clear();
    EXPECT_EQ(mesh->vertexCount(), 0);
    mesh->RecalculateBounds();
    ExpectBounds(mesh->bounds, {0, 0, 0}, {0, 0, 0});
}

TEST_F(RenderData, MeshFilterCopiesItsMeshOnceOnRequest)
{
    auto mesh = Mesh::Create("Hull");
    mesh->vertices = {{1, 2, 3}};
    auto filter = GameObject::Create("Ship")->AddComponent<MeshFilter>();
    EXPECT_EQ(filter->mesh(), nullptr);
    filter->SetSharedMesh(mesh);
    auto own = filter->mesh();
    ASSERT_NE(own, mesh);
    EXPECT_EQ(own->name(), "Hull Instance");
    EXPECT_EQ(own->vertices, mesh->vertices);
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(filter->sharedMesh(), own);
    own->vertices.clear();
    EXPECT_EQ(mesh->vertexCount(), 1);
}

TEST_F(RenderData, EmissionModuleSwitchesItsSystemAndClearRemovesParticles)
{
    auto object = GameObject::Create("Shot");
    auto system = object->AddComponent<ParticleSystem>();
    auto emission = system->emission();
    EXPECT_TRUE(emission.enabled());
    const auto copy = emission;
    copy.SetEnabled(false);
    EXPECT_FALSE(system->emission().enabled());
    EXPECT_EQ(copy.system(), system);

    system->Emit({}, 5);
    system->Emit({}, 2);
    EXPECT_EQ(system->particleCount(), 7);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(system->emissions().size(), 2u);

    Object::DestroyImmediate(object);
    EXPECT_FALSE(emission.enabled());
    emission.SetEnabled(true);
    EXPECT_EQ(emission.system(), nullptr);
    EXPECT_FALSE(ParticleSystem::EmissionModule().enabled());
}
