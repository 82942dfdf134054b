#pragma once
// On each ship part: prepares what merging needs (its mesh, bones, bind poses and vertex weights)
// when created, asks the batching manager to batch it when it becomes visible, and leaves its
// batch when disabled.

#include "Engine/Array.h"
#include "Engine/BoneWeight.h"
#include "Engine/CombineInstance.h"
#include "Engine/Material.h"
#include "Engine/MeshFilter.h"
#include "Engine/MeshRenderer.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/SkinnedMeshRenderer.h"
#include "Engine/Transform.h"

#include <memory>
#include <string>

class MeshCombineMono;

class MeshCombineEntity : public Engine::MonoBehaviour {
public:
    void Awake() override;
    void OnBecameVisible() override;
    void OnDisable() override;

    // Shows (true) or hides the part's own renderers.
    void SetSelfRenderActive(bool t);
    // The mesh being merged: the merge record's.
    std::shared_ptr<Engine::Mesh> mesh() const { return CombineInstance.mesh; }

    bool IsSetInPrefab = false;
    bool IsSkinMeshRenderer = false;
    std::string key;
    Engine::CombineInstance CombineInstance;
    Engine::Array<std::weak_ptr<Engine::Transform>> Bones;
    std::weak_ptr<Engine::MeshFilter> MeshFilter;
    std::weak_ptr<Engine::MeshRenderer> MeshRenderer;
    std::weak_ptr<Engine::SkinnedMeshRenderer> SkinnedMeshRenderer;
    Engine::Array<Engine::BoneWeight> BoneWeights;
    Engine::Array<Engine::Matrix4x4> BindPosts;
    std::shared_ptr<Engine::Material> Material;
    std::weak_ptr<::MeshCombineMono> MeshCombineMono;

    static const Engine::Matrix4x4 defaultMatrix4x4;
    static constexpr const char* kNotReadable = "Mesh isReadable Fail {0}!";

private:
    void PrepareSkinned();
    void PreparePlain();
};
