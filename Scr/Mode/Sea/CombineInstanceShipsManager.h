#pragma once
// The single batching manager: keeps the batches of ship parts grouped by material and mesh, puts
// parts into batches with room, rebuilds changed batches once per frame after the frame updates,
// and destroys batches that have stayed empty too long.

#include "Engine/MonoBehaviour.h"
#include "Engine/Transform.h"
#include "Engine/ValueTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class MeshCombineEntity;
class MeshCombineMono;

class CombineInstanceShipsManager : public Engine::MonoBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void AddCombine(const std::shared_ptr<MeshCombineEntity>& entity);
    void RemoveCombine(const std::shared_ptr<MeshCombineEntity>& entity);
    void SetCombineLocalBounds(const std::shared_ptr<Engine::Transform>& shipTra, const Engine::Bounds& bounds);

    // A group's batches in order of creation.
    using Group = std::pair<std::string, std::vector<std::weak_ptr<MeshCombineMono>>>;
    // Groups in order of first use.
    std::vector<Group> MeshCombineMonoDic;

    static std::weak_ptr<CombineInstanceShipsManager> Instance;

private:
    Group& GroupOf(const std::string& key);
    void ShowParts(bool show);
};
