#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the parent/child hierarchy.
// World values are worked out from the chain of parents whenever they are read.

#include "Engine/Component.h"
#include "Engine/ValueTypes.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

enum class Space : int32_t { World = 0, Self = 1 };

class Transform : public Component {
public:
    Transform() = default;

    std::shared_ptr<Transform> parent() const { return parent_.lock(); }
    // With worldPositionStays the object keeps its world position, rotation and scale.
    void SetParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays = true);
    std::shared_ptr<Transform> root();
    int32_t childCount() const;
    std::shared_ptr<Transform> GetChild(int32_t index) const;
    // A direct child by name, or a path of names separated by '/'; inactive children count.
    std::shared_ptr<Transform> Find(std::string_view path) const;
    // True for this transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    // The product of the local scales up the chain: exact unless a rotated parent is scaled unevenly.
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only: a direction keeps its length.
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    // Turns forward toward the point, with up as close to worldUp as it can be.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = {0.0f, 1.0f, 0.0f});
    void LookAt(const Transform& target, Vector3 worldUp = {0.0f, 1.0f, 0.0f});

protected:
    bool AllowDestroy() const override;

private:
    friend class GameObject;

    // Live children in order.
    std::vector<std::shared_ptr<Transform>> Children() const;
    void DetachFromParent();

    std::weak_ptr<Transform> parent_;
    std::vector<std::weak_ptr<Transform>> children_;
    Vector3 localPosition_ {0.0f};
    Quaternion localRotation_ {1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_ {1.0f};
};

} // namespace Engine
