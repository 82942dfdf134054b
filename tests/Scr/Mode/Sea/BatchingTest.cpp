// Ship parts merged into batches: capacity, rebuilds, bounds, empty batches and the merged mesh
// checked by skinning it on the CPU against the parts themselves.

#include "Scr/Mode/Sea/CombineInstanceShipsManager.h"
#include "Scr/Mode/Sea/MeshCombineEntity.h"
#include "Scr/Mode/Sea/MeshCombineMono.h"

#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/ManualClock.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/MeshFilter.h"
#include "Engine/MeshRenderer.h"
#include "Engine/Player.h"
#include "Engine/Quat.h"
#include "Engine/Shader.h"
#include "Engine/SkinnedMeshRenderer.h"
#include "Engine/Time.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::BoneWeight;
using Engine::Matrix4x4;
using Engine::Vector3;
using Engine::Vector4;

// No two vertices share a position, because i % 10 and i / 10 together identify i, so a swapped or
// misplaced vertex shows up in a comparison. Vertex 23 lands at (3, 1, 2), where the integer
// division 23 / 10 = 2 gives the row.
std::shared_ptr<Engine::Mesh> GridMesh(const char* name, int32_t vertices)
{
    auto mesh = Engine::Mesh::Create(name);
    for (int32_t i = 0; i < vertices; ++i) {
        mesh->vertices.push_back(
            {static_cast<float>(i % 10), static_cast<float>(i / 10) * 0.5f, static_cast<float>(i % 7)});
        mesh->normals.push_back({0, 1, 0});
        mesh->uv.push_back({static_cast<float>(i % 10) / 10, 0});
    }
    // Takes whole triples and drops what is left over: 1000 vertices give 333 triangles, and
    // vertex 999 belongs to none.
    for (int32_t i = 0; i + 2 < vertices; i += 3)
        mesh->triangles.insert(mesh->triangles.end(), {i, i + 1, i + 2});
    mesh->RecalculateBounds();
    return mesh;
}

// Members are initialised before the constructor body, so the clock and player exist when the
// first game objects are made. Tests add parts and run frames: the first frame sorts new parts
// into batches and the next one builds the merged meshes, which is why many tests run two.
struct BatchingTest : ::testing::Test {
    BatchingTest()
    {
        Engine::Application::AddLogMessageReceived(
            [this](const std::string& condition, const std::string&, Engine::LogType) { heard.push_back(condition); });
        Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        manager = Engine::GameObject::Create("Ships")->AddComponent<CombineInstanceShipsManager>();
    }

    // Builds a rigid part. The filter, renderer and material must be in place before
    // MeshCombineEntity is added, because the entity reads them as soon as it is added: an
    // unreadable mesh is logged before this method returns.
    std::shared_ptr<MeshCombineEntity> Part(
        const std::shared_ptr<Engine::Mesh>& mesh, Vector3 position = {}, Vector3 euler = {}, Vector3 scale = {1, 1, 1})
    {
        auto object = Engine::GameObject::Create("part" + std::to_string(++made));
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        object->transform()->SetLocalScale(scale);
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(hull);
        return object->AddComponent<MeshCombineEntity>();
    }

    // A skinned part whose bones stand at the given places; each vertex follows two bones.
    std::shared_ptr<MeshCombineEntity> SkinnedPart(
        const std::shared_ptr<Engine::Mesh>& shared, std::vector<Vector3> bones)
    {
        auto object = Engine::GameObject::Create("skinned" + std::to_string(++made));
        std::vector<std::weak_ptr<Engine::Transform>> transforms;
        for (size_t i = 0; i < bones.size(); ++i) {
            auto bone = Engine::GameObject::Create("bone" + std::to_string(i));
            bone->transform()->SetParent(object->transform());
            // The position is a world position set after parenting, so the bone stands exactly at
            // the given place.
            bone->transform()->SetPosition(bones[i]);
            transforms.push_back(bone->transform());
        }
        auto renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(shared);
        renderer->SetSharedMaterial(hull);
        renderer->SetBones(transforms);
        // Inactive until the flag is set: the part prepares itself when it first wakes.
        object->SetActive(false);
        auto entity = object->AddComponent<MeshCombineEntity>();
        entity->IsSkinMeshRenderer = true;
        object->SetActive(true);
        return entity;
    }

    // Collects the live batches stored under a key, in the order the manager keeps them, so index
    // 0 is the earlier batch. The results are strong pointers, so a test can still ask whether a
    // batch is alive after the engine has destroyed it.
    std::vector<std::shared_ptr<MeshCombineMono>> Batches(const std::string& key) const
    {
        std::vector<std::shared_ptr<MeshCombineMono>> found;
        for (const auto& [name, batches] : manager->MeshCombineMonoDic) {
            if (name != key) continue;
            for (const auto& batch : batches) {
                // A locked pointer alone is not enough: an object that was destroyed can still be
                // held by someone, so Alive is asked as well.
                if (auto live = batch.lock(); Engine::Alive(live)) found.push_back(live);
            }
        }
        return found;
    }

    // A quarter second is exact in binary, so summed frame times carry no rounding error and tests
    // may compare times with ==.
    void Frame(double seconds = 0.25)
    {
        clock->Advance(seconds);
        player.RunFrame();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    // The clock must be declared before the player, which is constructed from it.
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player {clock};
    std::vector<std::string> heard;
    std::shared_ptr<CombineInstanceShipsManager> manager;
    std::shared_ptr<Engine::Material> hull = Engine::Material::Create(Engine::Shader::Create("Ship/Hull"));
    int made = 0;
};

// Where a skinned mesh puts each vertex: its bones' weighted transforms of the bind-posed vertex.
std::vector<Vector3> Skin(const std::vector<Vector3>& vertices, const std::vector<BoneWeight>& weights,
    const std::vector<Matrix4x4>& bindposes, const std::vector<std::weak_ptr<Engine::Transform>>& bones)
{
    std::vector<Vector3> out;
    for (size_t k = 0; k < vertices.size(); ++k) {
        const BoneWeight& w = weights[k];
        const int32_t index[] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float weight[] = {w.weight0, w.weight1, w.weight2, w.weight3};
        Vector4 sum(0.0f);
        for (int i = 0; i < 4; ++i) {
            // Unused slots have weight 0, and their index may not name a bone of this mesh, so
            // they are skipped before the bone is looked up.
            if (weight[i] == 0) continue;
            // Read from right to left: the bind pose takes the vertex into the bone's space, then
            // the bone's current transform takes it into the world.
            const Matrix4x4 skin = bones[index[i]].lock()->localToWorldMatrix() * bindposes[index[i]];
            sum += weight[i] * (skin * Vector4(vertices[k], 1));
        }
        out.emplace_back(sum);
    }
    return out;
}

// A failing ASSERT here leaves only this helper, not the calling test. The size check comes first
// so that the loop can't index past the shorter list.
void ExpectNear(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t k = 0; k < actual.size(); ++k) {
        for (int i = 0; i < 3; ++i)
            ASSERT_NEAR(actual[k][i], expected[k][i], 1e-3f) << "vertex " << k << " axis " << i;
    }
}

// A batch takes 65000 vertices, so with 1000 per part it holds 65000 / 1000 = 65 parts. The 66th
// part has to open a second batch under the same key.
TEST_F(BatchingTest, PartsFillBatchesOf65000Vertices)
{
    const auto mesh = GridMesh("Plank", 1000);
    std::vector<std::shared_ptr<MeshCombineEntity>> parts;
    for (int i = 0; i < 66; ++i)
        parts.push_back(Part(mesh, {static_cast<float>(i), 0, 0}));
    Frame();
    const auto batches = Batches(parts[0]->key);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0]->MaxEntity, 65);
    EXPECT_EQ(batches[0]->MeshCombineEntityList->size(), 65u);
    EXPECT_EQ(batches[1]->MeshCombineEntityList->size(), 1u);
    EXPECT_EQ(parts[65]->MeshCombineMono.lock(), batches[1]);
    EXPECT_EQ(batches[0]->gameObject()->name(), parts[0]->key);
    EXPECT_EQ(batches[0]->transform()->parent(), manager->transform());
    // A part that has joined a batch switches off its own renderer, or it would be drawn twice.
    EXPECT_FALSE(parts[3]->MeshRenderer.lock()->enabled());

    // The first frame only assigned the parts; the merged meshes are filled in this one, which
    // also clears IsNeedUpdate.
    Frame();
    EXPECT_EQ(batches[0]->SkinnedMeshRenderer.lock()->sharedMesh()->vertexCount(), 65000);
    EXPECT_EQ(batches[1]->SkinnedMeshRenderer.lock()->sharedMesh()->vertexCount(), 1000);
    EXPECT_FALSE(batches[0]->IsNeedUpdate);
    EXPECT_TRUE(batches[0]->SkinnedMeshRenderer.lock()->updateWhenOffscreen());
    EXPECT_EQ(batches[0]->SkinnedMeshRenderer.lock()->sharedMaterial(), hull);
}

// Each rigid part becomes one bone of the merged mesh. Skinning that mesh must therefore give the
// same points as transforming the source mesh by each part's own matrix, including rotation and
// uneven scale.
TEST_F(BatchingTest, MergedMeshSkinsToThePartsOwnPlaces)
{
    const auto mesh = GridMesh("Sail", 9);
    const auto a = Part(mesh, {1, 2, 3}, {0, 30, 0});
    const auto b = Part(mesh, {-4, 0, 8}, {10, -45, 5}, {2, 1, 0.5f});
    const auto c = Part(mesh, {0, 0, -2}, {0, 0, 90});
    Frame();
    Frame();
    const auto batch = a->MeshCombineMono.lock();
    ASSERT_TRUE(batch);
    ASSERT_EQ(batch, c->MeshCombineMono.lock());
    const auto renderer = batch->SkinnedMeshRenderer.lock();
    const auto merged = renderer->sharedMesh();
    const auto skinned = Skin(merged->vertices, merged->boneWeights, merged->bindposes, renderer->bones());

    std::vector<Vector3> separate;
    for (const auto& part : {a, b, c}) {
        const Matrix4x4 world = part->transform()->localToWorldMatrix();
        for (const Vector3& v : mesh->vertices)
            separate.emplace_back(world * Vector4(v, 1));
    }
    ExpectNear(skinned, separate);
    EXPECT_EQ(merged->triangles.size(), 3 * mesh->triangles.size());
    // Indices are shifted by the vertices merged before them. The source mesh has 9 indices and 9
    // vertices, so entry 9 is the second part's first index, 0 + 9 = 9.
    EXPECT_EQ(merged->triangles[mesh->triangles.size()], 9);

    // Moving a part moves its vertices in the merged mesh, with no rebuild.
    b->transform()->SetPosition({10, 10, 10});
    const auto moved = Skin(merged->vertices, merged->boneWeights, merged->bindposes, renderer->bones());
    // Vertex 9 is the first vertex of b. Its part rose from y = 0 to y = 10 with rotation and
    // scale unchanged, so the vertex rises by exactly 10.
    EXPECT_NEAR(moved[9].y - skinned[9].y, 10, 1e-3f);
}

// Bone indices in a part's weights count from that part's own first bone. In the merged mesh they
// must be raised by the number of bones before them, here 3 for the second part.
TEST_F(BatchingTest, SkinnedPartsShiftTheirBoneIndices)
{
    auto shared = GridMesh("Flag", 6);
    for (int32_t k = 0; k < 6; ++k) {
        BoneWeight w;
        w.boneIndex0 = k % 3;
        w.boneIndex1 = (k + 1) % 3;
        w.weight0 = 0.75f;
        w.weight1 = 0.25f;
        shared->boneWeights.push_back(w);
    }
    shared->bindposes = {Matrix4x4(1.0f), Matrix4x4(1.0f), Matrix4x4(1.0f)};
    // Column 3 holds the translation, so bone i has its rest place at (i, 0, 0) and the bind pose
    // moves that place to the origin.
    for (int i = 0; i < 3; ++i)
        shared->bindposes[i][3] = Vector4(-static_cast<float>(i), 0, 0, 1);
    const auto first = SkinnedPart(shared, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // The third bone stands one unit higher than its rest layout, so the second part really bends.
    // Vertex 2 has weight 0.75 on it and 0.25 on the first bone, and so rises by 0.75 * 2 + 0.25 *
    // 1 = 1.75.
    const auto second = SkinnedPart(shared, {{5, 1, 0}, {6, 1, 0}, {7, 2, 0}});
    Frame();
    Frame();
    const auto batch = first->MeshCombineMono.lock();
    ASSERT_TRUE(batch);
    ASSERT_EQ(batch->BoneWeightArray->size(), 12u);
    for (int32_t k = 0; k < 6; ++k) {
        EXPECT_EQ((*batch->BoneWeightArray)[6 + k].boneIndex0, k % 3 + 3);
        EXPECT_EQ((*batch->BoneWeightArray)[6 + k].boneIndex1, (k + 1) % 3 + 3);
        // The unused slots are shifted too: their default index 0 becomes 3. This does no harm,
        // since their weight is 0.
        EXPECT_EQ((*batch->BoneWeightArray)[6 + k].boneIndex2, 3);
    }
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ((*batch->BoneArray)[3 + j].lock(), (*second->Bones)[j].lock());
        EXPECT_EQ((*batch->BindPoseArray)[3 + j], shared->bindposes[j]);
    }
    const auto renderer = batch->SkinnedMeshRenderer.lock();
    const auto merged = renderer->sharedMesh();
    std::vector<Vector3> separate;
    // The expected points come from each part skinned alone with its own bones, in the order in
    // which the parts were merged.
    for (const auto& part : {first, second}) {
        const auto own = Skin(shared->vertices, shared->boneWeights, shared->bindposes, *part->Bones);
        separate.insert(separate.end(), own.begin(), own.end());
    }
    ExpectNear(Skin(merged->vertices, merged->boneWeights, merged->bindposes, renderer->bones()), separate);
}

// When several batches have room, a new part goes into the later one. Disabling parts[0] leaves 64
// of 65 places taken in the first batch, yet the late part joins the second.
TEST_F(BatchingTest, NewPartJoinsTheLaterBatchWithRoom)
{
    const auto mesh = GridMesh("Plank", 1000);
    std::vector<std::shared_ptr<MeshCombineEntity>> parts;
    for (int i = 0; i < 66; ++i)
        parts.push_back(Part(mesh));
    Frame();
    parts[0]->SetEnabled(false);
    const auto late = Part(mesh);
    Frame();
    const auto batches = Batches(late->key);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(late->MeshCombineMono.lock(), batches[1]);
    EXPECT_EQ(batches[0]->MeshCombineEntityList->size(), 64u);
    // Leaving a batch gives the part its own renderer back, so it stays visible.
    EXPECT_TRUE(parts[0]->MeshRenderer.lock()->enabled());
}

// An empty batch is removed once more than 10 seconds have passed since its last part left; at
// exactly 10 seconds it still stands.
TEST_F(BatchingTest, EmptyBatchGoesStrictlyAfterItsDelay)
{
    const auto mesh = GridMesh("Mast", 10);
    const auto part = Part(mesh);
    Frame();
    const auto batch = part->MeshCombineMono.lock();
    ASSERT_TRUE(batch);
    // These strong pointers keep the memory valid after destruction, so that Alive can be asked
    // about the renderer and the merged mesh later.
    const auto renderer = batch->SkinnedMeshRenderer.lock();
    const auto merged = renderer->sharedMesh();
    part->SetEnabled(false);
    const float emptied = Engine::Time::time();
    EXPECT_EQ(batch->emptyTime, emptied);
    // With frames of 0.25 seconds this takes 40 frames and stops exactly on emptied + 10, which
    // the equality check below relies on.
    while (Engine::Time::time() < emptied + 10.0f) {
        Frame();
        ASSERT_TRUE(Engine::Alive(batch)) << Engine::Time::time();
    }
    EXPECT_EQ(Engine::Time::time(), emptied + 10.0f);
    EXPECT_FALSE(batch->NeedDestroy());
    Frame();
    EXPECT_FALSE(Engine::Alive(batch));
    EXPECT_FALSE(Engine::Alive(renderer));
    EXPECT_FALSE(Engine::Alive(merged));
    EXPECT_TRUE(Batches(part->key).empty());
    // The key itself is checked one frame after the batch has gone, when the manager has also
    // dropped the empty group from its dictionary.
    Frame();
    EXPECT_TRUE(std::none_of(manager->MeshCombineMonoDic.begin(), manager->MeshCombineMonoDic.end(),
        [&](const auto& group) { return group.first == part->key; }));
}

TEST_F(BatchingTest, EmptyBatchTakesAPartBeforeItsDelayAndStays)
{
    const auto mesh = GridMesh("Mast", 10);
    const auto first = Part(mesh);
    Frame();
    const auto batch = first->MeshCombineMono.lock();
    first->SetEnabled(false);
    // 20 frames are 5 seconds, half of the delay, so the empty batch is still there to be reused.
    Frames(20);
    const auto second = Part(mesh);
    Frame();
    EXPECT_EQ(second->MeshCombineMono.lock(), batch);
    // 15 more seconds go well past the delay. The batch survives because taking a part ended the
    // countdown.
    Frames(60);
    EXPECT_TRUE(Engine::Alive(batch));
}

struct BoundsCase {
    const char* name;
    std::vector<Vector3> firstBones;
    Vector3 center;
    Vector3 extents;
};

// The second part's height of 7 shows in neither expected value: the centre stays at y = 50 with a
// y extent of 0. A batch without bones gets huge extents instead, so that it is not culled.
const BoundsCase kBounds[] = {
    {"two parts", {{0, 0, 0}, {200, 7, 100}}, {100, 50, 0}, {200, 0, 100}},
    {"no parts", {}, {0, 50, 0}, {10000000, 0, 10000000}},
};

TEST_F(BatchingTest, BoundsFollowTheFirstBones)
{
    for (const auto& c : kBounds) {
        SCOPED_TRACE(c.name);
        // A mesh of its own gives each case a new key, so no case lands in a batch left by an
        // earlier one.
        const auto mesh = GridMesh(c.name, 3);
        std::shared_ptr<MeshCombineMono> batch;
        for (const Vector3& at : c.firstBones) {
            const auto part = Part(mesh, at);
            // Adding directly assigns the batch at once, without waiting for a frame.
            manager->AddCombine(part);
            batch = part->MeshCombineMono.lock();
        }
        if (!batch) {
            batch = Engine::GameObject::Create("lone")->AddComponent<MeshCombineMono>();
            // The part is handed to Init but not added, so the batch has a source mesh and
            // material while it holds no bones.
            batch->Init(Part(mesh));
        }
        batch->UpdateBounds();
        const Engine::Bounds bounds = batch->SkinnedMeshRenderer.lock()->localBounds();
        EXPECT_EQ(bounds.center, c.center);
        EXPECT_EQ(bounds.extents, c.extents);
    }
}

TEST_F(BatchingTest, FrameWithoutChangeRebuildsNothing)
{
    const auto mesh = GridMesh("Hull", 30);
    const auto part = Part(mesh);
    Frame();
    Frame();
    const auto merged = part->MeshCombineMono.lock()->SkinnedMeshRenderer.lock()->sharedMesh();
    ASSERT_EQ(merged->vertexCount(), 30);
    // Emptying the merged mesh by hand serves as a marker: a rebuild would fill it with 30
    // vertices again.
    merged->Clear();
    Frame();
    EXPECT_EQ(merged->vertexCount(), 0);
    // Even a direct call does nothing while IsNeedUpdate is false.
    part->MeshCombineMono.lock()->TryConbine();
    EXPECT_EQ(merged->vertexCount(), 0);
}

// Disabling the manager hands drawing back to the parts but keeps their membership, so enabling it
// again needs no new assignment. Adding a part that its live batch already holds must not list it
// twice.
TEST_F(BatchingTest, PartHeldByALiveBatchIsNotAddedAgain)
{
    const auto mesh = GridMesh("Hull", 30);
    const auto part = Part(mesh);
    Frame();
    const auto batch = part->MeshCombineMono.lock();
    manager->SetEnabled(false);
    EXPECT_TRUE(part->MeshRenderer.lock()->enabled());
    Frame();
    Frame();
    manager->AddCombine(part);
    EXPECT_EQ(batch->MeshCombineEntityList->size(), 1u);
    manager->SetEnabled(true);
    EXPECT_FALSE(part->MeshRenderer.lock()->enabled());
}

TEST_F(BatchingTest, PartsWithoutManagerDoNothing)
{
    Engine::Object::DestroyImmediate(manager->gameObject());
    const auto mesh = GridMesh("Hull", 30);
    const auto part = Part(mesh);
    Frame();
    EXPECT_FALSE(part->MeshCombineMono.lock());
    EXPECT_TRUE(part->MeshRenderer.lock()->enabled());
    // With a manager, disabling a part turns its renderer back on. Switching the renderer off by
    // hand first shows that, without a manager, the part leaves it alone.
    part->MeshRenderer.lock()->SetEnabled(false);
    part->SetEnabled(false);
    EXPECT_FALSE(part->MeshRenderer.lock()->enabled());
    EXPECT_TRUE(heard.empty());
}

// An unreadable mesh is reported once, but preparation still finishes: the key, one weight per
// vertex and the combine data are all filled in.
TEST_F(BatchingTest, UnreadableMeshFailsButKeepsItsData)
{
    const auto mesh = GridMesh("Keel", 12);
    mesh->SetReadable(false);
    const auto part = Part(mesh);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0].find("Mesh isReadable Fail Keel!"), std::string::npos) << heard[0];
    // The key joins the material's and the mesh's instance ids, so only parts that share both can
    // share a batch.
    EXPECT_EQ(part->key, std::to_string(hull->GetInstanceID()) + "_" + std::to_string(mesh->GetInstanceID()));
    EXPECT_EQ(part->BoneWeights->size(), 12u);
    EXPECT_EQ(part->CombineInstance.mesh, mesh);
}

// A script replaces a part's weights or bind poses, or lets a part die inside its batch.
struct ScriptFault {
    const char* name;
    const char* script;
    const char* error;
};

// Number 1 in the message counts bones, 2 counts bind poses and 3 counts vertices over both parts.
// Healthy data gives 2, 2 and 24; emptying one part's bind poses turns 2:2 into 2:1, and giving it
// two bones turns 1:2 into 1:3.
const ScriptFault kScriptFaults[] = {
    {"too few weights", "part.BoneWeights = {}", "Array.Resize Error! 0:2 1:2 2:2 3:24 mesh:Hull error:"},
    {"no weights", "part.BoneWeights = nil", "Array.Resize Error! 0:2 1:2 2:2 3:24 mesh:Hull error:"},
    {"too few bind poses", "part.BindPosts = {}", "Array.Resize Error! 0:2 1:2 2:1 3:24 mesh:Hull error:"},
    {"more bones than bind poses", "part.Bones = {part.Bones[0], part.Bones[0]}",
        "Array.Resize Error! 0:2 1:3 2:2 3:24 mesh:Hull error:"},
    {"weight on a missing bone", "local w = other.BoneWeights[0]; part.BoneWeights[0] = w; part.Bones = {}",
        "Array.Resize Error! 0:2 1:1 2:2 3:24 mesh:Hull error:"},
};

// A failed rebuild must leave the last good mesh in place. The fault is triggered twice, since the
// error reaches a calling script as a script error but is logged when the rebuild runs inside a
// frame.
TEST_F(BatchingTest, RebuildFailsOnScriptDataThatDoesNotFit)
{
    for (const auto& c : kScriptFaults) {
        SCOPED_TRACE(c.name);
        const auto mesh = GridMesh("Hull", 12);
        const auto other = Part(mesh);
        const auto part = Part(mesh);
        Frame();
        Frame();
        const auto batch = part->MeshCombineMono.lock();
        ASSERT_TRUE(batch);
        const auto merged = batch->SkinnedMeshRenderer.lock()->sharedMesh();
        ASSERT_EQ(merged->vertexCount(), 24);
        ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
        s.SetGlobal("part", part.get());
        s.SetGlobal("other", other.get());
        s.SetGlobal("batch", batch.get());
        ASSERT_EQ(s.Run(c.script), "");
        const std::string error = s.Run("batch:ConbineAll()");
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(merged->vertexCount(), 24);

        // Cleared so that the count below covers just the one frame.
        heard.clear();
        batch->IsNeedUpdate = true;
        Frame();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_NE(heard[0].find(c.error), std::string::npos) << heard[0];
        // The flag is cleared in spite of the failure, so the same error isn't logged again on the
        // next frame.
        EXPECT_FALSE(batch->IsNeedUpdate);
        Engine::Object::Destroy(other->gameObject());
        Engine::Object::Destroy(part->gameObject());
        Frame();
    }
}

TEST_F(BatchingTest, ScriptsSeeAndDriveTheBatches)
{
    const auto mesh = GridMesh("Hull", 12);
    const auto part = Part(mesh);
    Frame();
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    s.SetGlobal("part", part.get());
    ASSERT_EQ(s.Run("batch = part.MeshCombineMono"), "");
    EXPECT_TRUE(s.True("batch:CouldAddCombine() and not batch:NeedDestroy()"));
    // After one frame the part is assigned but its mesh isn't built yet, so the script can do the
    // build itself through TryConbine.
    EXPECT_TRUE(s.True("batch.IsNeedUpdate"));
    ASSERT_EQ(s.Run("batch:TryConbine()"), "");
    EXPECT_TRUE(s.True("not batch.IsNeedUpdate"));
    EXPECT_TRUE(s.True("batch.BoneWeightArray.Length == 12 and batch.BoneArray.Length == 1"));
    EXPECT_TRUE(s.True("batch.BoneArray[0] == part.transform"));
    EXPECT_TRUE(s.True("part.key == '" + part->key + "'"));
    ASSERT_EQ(s.Run("CombineInstanceShipsManager.Instance:RemoveCombine(part)"), "");
    EXPECT_TRUE(s.True("part.MeshCombineMono == nil"));
    EXPECT_TRUE(s.True("batch.MeshCombineEntityList.Count == 0"));
    // The emptied batch is still within its delay, so the part returns to that same batch.
    ASSERT_EQ(s.Run("CombineInstanceShipsManager.Instance:AddCombine(part)"), "");
    EXPECT_TRUE(s.True("part.MeshCombineMono == batch"));
}

TEST_F(BatchingTest, DeadPartsAreLeftOutOfTheRebuild)
{
    const auto mesh = GridMesh("Hull", 12);
    const auto kept = Part(mesh);
    const auto lost = Part(mesh);
    Frame();
    const auto batch = kept->MeshCombineMono.lock();
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    // Without an Instance the dying part can't sign off from its batch, so the list keeps a dead
    // entry, which the size check of 2 confirms.
    ASSERT_EQ(s.Run("CombineInstanceShipsManager.Instance = nil"), "");
    Engine::Object::DestroyImmediate(lost->gameObject());
    ASSERT_EQ(batch->MeshCombineEntityList->size(), 2u);
    // The rebuild has to skip the dead entry: one part's 12 vertices and single bone remain.
    batch->ConbineAll();
    EXPECT_EQ(batch->SkinnedMeshRenderer.lock()->sharedMesh()->vertexCount(), 12);
    EXPECT_EQ(batch->BoneArray->size(), 1u);
}

} // namespace
