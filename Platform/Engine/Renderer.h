#pragma once
// The base of the components that draw something: the materials it draws with, per-renderer
// property overrides, lighting switches, and its world bounding box. A renderer is visible while it
// is enabled on an object active in the hierarchy and some camera is active; each change is told to
// the object's active behaviours at the rendering step (OnBecameVisible, OnBecameInvisible).

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/MaterialPropertyBlock.h"
#include "Engine/Rendering.h"
#include "Engine/ValueTypes.h"

#include <memory>
#include <vector>

namespace Engine {

class Renderer : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool isVisible() const { return visible_; }

    // The materials as assigned, one per sub-mesh; the first is the shared material.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first material (or adds it when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own copy of its first material, made on first request ("<name> (Instance)")
    // and kept; none without a material.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own copies of every material, as material() makes them.
    std::vector<std::shared_ptr<Material>> materials();

    // The block's values are copied in; an empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    // Copies the overrides into `block` (empty when there are none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }

    Rendering::LightProbeUsage lightProbeUsage() const { return lightProbeUsage_; }
    void SetLightProbeUsage(Rendering::LightProbeUsage value) { lightProbeUsage_ = value; }
    Rendering::ReflectionProbeUsage reflectionProbeUsage() const { return reflectionProbeUsage_; }
    void SetReflectionProbeUsage(Rendering::ReflectionProbeUsage value) { reflectionProbeUsage_ = value; }
    Rendering::ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void SetShadowCastingMode(Rendering::ShadowCastingMode value) { shadowCastingMode_ = value; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool value) { receiveShadows_ = value; }

    // The world-space box around what it draws; the base draws nothing and gives an empty box at
    // the object's position.
    virtual Bounds bounds() const;

    // The rendering step's visibility callbacks.
    static void UpdateVisibility();

protected:
    // The world box around a box given in the object's own space.
    Bounds WorldBounds(const Bounds& local) const;

private:
    void OwnMaterial(size_t slot);

    bool enabled_ = true;
    bool visible_ = false;
    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    // Per slot: whether the material there is this renderer's own copy.
    std::vector<bool> ownsMaterial_;
    MaterialPropertyBlock propertyBlock_;
    Rendering::LightProbeUsage lightProbeUsage_ = Rendering::LightProbeUsage::BlendProbes;
    Rendering::ReflectionProbeUsage reflectionProbeUsage_ = Rendering::ReflectionProbeUsage::BlendProbes;
    Rendering::ShadowCastingMode shadowCastingMode_ = Rendering::ShadowCastingMode::On;
    bool receiveShadows_ = true;
};

} // namespace Engine
