#pragma once
// One batch of ship parts of one material and mesh: a skinned mesh in which every part's bones
// move its vertices, rebuilt from the parts when they change. It holds up to 65000 vertices' worth.

#include "Engine/Array.h"
#include "Engine/BoneWeight.h"
#include "Engine/CombineInstance.h"
#include "Engine/Material.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/SkinnedMeshRenderer.h"
#include "Engine/Transform.h"
#include "Engine/System/Collections/List.h"

#include <cstdint>
#include <memory>
#include <string>

class MeshCombineEntity;

class MeshCombineMono : public Engine::MonoBehaviour {
public:
    void OnDestroy() override;

    void Init(const std::shared_ptr<MeshCombineEntity>& entity);
    bool NeedDestroy() const;
    bool CouldAddCombine() const;
    void AddCombine(const std::shared_ptr<MeshCombineEntity>& entity);
    void RemoveCombine(const std::shared_ptr<MeshCombineEntity>& entity);
    void TryConbine();
    // Rebuilds the merged mesh from the live parts; a part whose weights or bind poses do not
    // fit its mesh and bones fails the rebuild before anything is changed.
    void ConbineAll();
    void UpdateBounds();

    bool Holds(const MeshCombineEntity& entity) const;

    bool IsNeedUpdate = false;
    std::shared_ptr<Engine::Material> mat;
    std::weak_ptr<Engine::SkinnedMeshRenderer> SkinnedMeshRenderer;
    std::shared_ptr<System::Collections::List<std::weak_ptr<MeshCombineEntity>>> MeshCombineEntityList =
        std::make_shared<System::Collections::List<std::weak_ptr<MeshCombineEntity>>>();
    Engine::Array<Engine::CombineInstance> combineInstanceArray = Engine::NewArray<Engine::CombineInstance>(0);
    Engine::Array<std::weak_ptr<Engine::Transform>> BoneArray = Engine::NewArray<std::weak_ptr<Engine::Transform>>(0);
    Engine::Array<Engine::Matrix4x4> BindPoseArray = Engine::NewArray<Engine::Matrix4x4>(0);
    Engine::Array<Engine::BoneWeight> BoneWeightArray = Engine::NewArray<Engine::BoneWeight>(0);
    int32_t MaxEntity = 0;
    std::string meshName;
    float emptyTime = 0.0f;

    static constexpr int32_t kMaxVertices = 65000;
    static constexpr float kEmptyLifetime = 10.0f;
    static constexpr const char* kResizeError = "Array.Resize Error! 0:{0} 1:{1} 2:{2} 3:{3} mesh:{4} error:{5}";
};
