// Rebuilding a batch of ship parts (200 parts of 300 vertices) beside a memcpy of the same vertex
// data in the same run, and a frame in which no part changed.

#include "RatioReporter.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/ManualClock.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/MeshFilter.h"
#include "Engine/MeshRenderer.h"
#include "Engine/Player.h"
#include "Engine/Shader.h"
#include "Scr/Mode/Sea/CombineInstanceShipsManager.h"
#include "Scr/Mode/Sea/MeshCombineEntity.h"
#include "Scr/Mode/Sea/MeshCombineMono.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kParts = 200;
constexpr int kVertices = 300;

// Lays the vertices out 17 to a row: vertex 20 sits at x = 3, y = 1. The last, 299, is in row 17,
// so dividing by 18 keeps its v below 1.
std::shared_ptr<Engine::Mesh> PartMesh()
{
    auto mesh = Engine::Mesh::Create("Plank");
    for (int i = 0; i < kVertices; ++i) {
        mesh->vertices.push_back({float(i % 17), float(i / 17), float(i % 5)});
        mesh->normals.push_back({0, 1, 0});
        mesh->uv.push_back({float(i % 17) / 17, float(i / 17) / 18});
    }
    // No vertex is shared between triangles: 300 vertices give 100 triangles and 300 indices.
    for (int i = 0; i + 2 < kVertices; i += 3)
        mesh->triangles.insert(mesh->triangles.end(), {i, i + 1, i + 2});
    return mesh;
}

// The world of one batch of kParts parts, built and rebuilt once.
struct Fleet {
    // The camera and the manager exist before the first part is added. All parts share one mesh
    // and one material, and the benchmarks then expect them to meet in a single batch.
    Fleet()
    {
        Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        Engine::GameObject::Create("Ships")->AddComponent<CombineInstanceShipsManager>();
        const auto hull = Engine::Material::Create(Engine::Shader::Create("Ship/Hull"));
        for (int i = 0; i < kParts; ++i) {
            auto object = Engine::GameObject::Create("part");
            object->transform()->SetPosition({float(i), 0, float(i % 9)});
            object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
            object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(hull);
            parts.push_back(object->AddComponent<MeshCombineEntity>());
        }
        Frame();
        Frame();
        // lock gives null when the part has no living batch, which ConbineAll checks before
        // timing.
        batch = parts[0]->MeshCombineMono.lock();
    }
    void Frame()
    {
        clock->Advance(1.0 / 30);
        player.RunFrame();
    }

    // Declaration order matters: the player is built from the clock, and the mesh is created after
    // the player. Destruction runs backwards, so the references to batch, parts and mesh go before
    // the player does.
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player {clock};
    std::shared_ptr<Engine::Mesh> mesh = PartMesh();
    std::vector<std::shared_ptr<MeshCombineEntity>> parts;
    std::shared_ptr<MeshCombineMono> batch;
};

// What a rebuild must at least move: every part's vertex attributes, weights and triangles.
void CopyVertexData(benchmark::State& state)
{
    Fleet fleet;
    const Engine::Mesh& m = *fleet.mesh;
    // One part's weights stand for all, since every part has the same mesh.
    const auto& weights = *fleet.parts[0]->BoneWeights;
    const size_t partBytes = m.vertices.size() * sizeof(Engine::Vector3) * 2 + m.uv.size() * sizeof(Engine::Vector2) +
        weights.size() * sizeof(Engine::BoneWeight) + m.triangles.size() * sizeof(int32_t);
    std::vector<unsigned char> out(partBytes * kParts);
    for (auto _ : state) {
        unsigned char* at = out.data();
        for (int p = 0; p < kParts; ++p) {
            // Moves the write position on after each block, so the five arrays of 200 parts lie
            // end to end and fill the buffer exactly.
            const auto copy = [&](const void* from, size_t bytes) {
                std::memcpy(at, from, bytes);
                at += bytes;
            };
            copy(m.vertices.data(), m.vertices.size() * sizeof(Engine::Vector3));
            copy(m.normals.data(), m.normals.size() * sizeof(Engine::Vector3));
            copy(m.uv.data(), m.uv.size() * sizeof(Engine::Vector2));
            copy(weights.data(), weights.size() * sizeof(Engine::BoneWeight));
            copy(m.triangles.data(), m.triangles.size() * sizeof(int32_t));
        }
        benchmark::DoNotOptimize(out.data());
        // Makes the compiler treat the written bytes as read, so the copies cannot be dropped.
        benchmark::ClobberMemory();
    }
}

void ConbineAll(benchmark::State& state)
{
    Fleet fleet;
    // A missing or partial batch would time less work than the 200 parts the baseline copies.
    // SkipWithError does not leave the function, hence the return.
    if (!fleet.batch || fleet.batch->MeshCombineEntityList->size() != size_t(kParts)) {
        state.SkipWithError("the parts did not form one batch");
        return;
    }
    for (auto _ : state) {
        fleet.batch->ConbineAll();
        benchmark::ClobberMemory();
    }
}

// A frame in which no part changed: the merged mesh, emptied by hand, must stay empty.
void IdleFrame(benchmark::State& state)
{
    Fleet fleet;
    const auto merged = fleet.batch->SkinnedMeshRenderer.lock()->sharedMesh();
    merged->Clear();
    for (auto _ : state)
        fleet.Frame();
    // Checked once after the loop, since vertices put back by a rebuild would still be there, and
    // the test then costs no measured time.
    if (merged->vertexCount() != 0) state.SkipWithError("a frame without change rebuilt the batch");
}

constexpr const char* kBaseline = "CopyVertexData";

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark(kBaseline, CopyVertexData)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ConbineAll", ConbineAll)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("IdleFrame", IdleFrame)->Unit(benchmark::kMicrosecond);
    // Both ratios have the same divisor, so IdleFrame reads as the cost of a whole unchanged frame
    // against one copy of the batch's data.
    RatioReporter reporter("ours / memcpy of the vertex data",
        {{"ConbineAll", "ConbineAll", kBaseline}, {"IdleFrame", "IdleFrame", kBaseline}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
