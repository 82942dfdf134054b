/*
 * Checks how meshes are merged into one, along with the readable flag of a mesh and the bone list
 * of a skinned renderer. The merge tests build small triangles, give each a transform, and compare
 * the merged arrays at indices where the second mesh's data should begin or end.
 */
#include "Engine/GameObject.h"
#include "Engine/Mesh.h"
#include "Engine/SkinnedMeshRenderer.h"

#include "EngineTest.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

using Engine::Vector3;

struct CombineMeshes : EngineTest {
    std::shared_ptr<Engine::Mesh> Triangle(const char* name)
    {
        auto mesh = Engine::Mesh::Create(name);
        mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
        mesh->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
        mesh->uv = {{0, 0}, {1, 0}, {0, 1}};
        mesh->triangles = {0, 1, 2};
        return mesh;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << i;
}

TEST_F(CombineMeshes, AppendsEachMeshMovedByItsTransform)
{
    const auto a = Triangle("a");
    const auto b = Triangle("b");
    // A mesh without normals still takes up its share of the merged array, filled with zero
    // vectors, so that normals stay aligned with vertices.
    b->normals.clear();
    Engine::CombineInstance first {a};
    Engine::CombineInstance second {b};
    // The rotation applies first and the translation second: (1, 0, 0) turns to (0, 1, 0) and then
    // moves to (5, 1, 0), which is merged vertex 4.
    second.transform = glm::translate(Engine::Matrix4x4(1.0f), Vector3(5, 0, 0)) *
        glm::rotate(Engine::Matrix4x4(1.0f), glm::radians(90.0f), Vector3(0, 0, 1));

    auto merged = Engine::Mesh::Create("merged");
    // Leftover weights that do not fit the new vertices must be dropped by the merge.
    merged->boneWeights.resize(2);
    merged->CombineMeshes({first, second});
    ASSERT_EQ(merged->vertexCount(), 6);
    EXPECT_EQ(merged->vertices[1], Vector3(1, 0, 0));
    ExpectNear(merged->vertices[4], {5, 1, 0});
    ExpectNear(merged->normals[0], {0, 1, 0});
    EXPECT_EQ(merged->normals[4], Vector3(0.0f));
    EXPECT_EQ(merged->uv[5], Engine::Vector2(0, 1));
    // The second mesh's indices are shifted by the 3 vertices before it, so 0, 1, 2 become 3, 4,
    // 5.
    EXPECT_EQ(merged->triangles, (std::vector<int32_t> {0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(merged->boneWeights.empty());
    // Merged vertices span 0 to 5 in x and 0 to 1 in y and z, which puts the centre here.
    ExpectNear(merged->bounds.center, {2.5f, 0.5f, 0.5f});

    a->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    first.transform = glm::rotate(Engine::Matrix4x4(1.0f), glm::radians(90.0f), Vector3(0, 0, 1));
    // The last argument turns transforms off, so the vertex stays put despite the rotation. The
    // call after it uses the default, and the upward normal turns to -x.
    merged->CombineMeshes({first}, true, false);
    EXPECT_EQ(merged->vertices[1], Vector3(1, 0, 0));
    merged->CombineMeshes({first});
    ExpectNear(merged->normals[0], {-1, 0, 0});
}

TEST_F(CombineMeshes, MeshesAreReadableUnlessImportedOtherwise)
{
    auto mesh = Triangle("m");
    EXPECT_TRUE(mesh->isReadable());
    mesh->SetReadable(false);
    EXPECT_FALSE(mesh->isReadable());
}

TEST_F(CombineMeshes, SkinnedRendererKeepsItsBones)
{
    auto object = Engine::GameObject::Create("skinned");
    auto bone = Engine::GameObject::Create("bone");
    auto renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
    EXPECT_TRUE(renderer->bones().empty());
    EXPECT_FALSE(renderer->updateWhenOffscreen());
    renderer->SetBones({bone->transform(), object->transform()});
    renderer->SetUpdateWhenOffscreen(true);
    ASSERT_EQ(renderer->bones().size(), 2u);
    // Bones are held weakly and keep the order in which they were given.
    EXPECT_EQ(renderer->bones()[0].lock(), bone->transform());
    EXPECT_TRUE(renderer->updateWhenOffscreen());
}

} // namespace
