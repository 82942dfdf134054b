/*
 * Stores position, rotation and scale relative to the parent and works out world values on each
 * read by climbing the parent links, so a change to an ancestor shows at once. The world setters
 * convert into the parent's space and store only local values. Parents and children hold each
 * other weakly: the hierarchy does not keep its nodes alive, and Children() filters out the dead
 * ones. SetParent changes both sides of a link together and then updates the owning game object.
 */
#include "Engine/Transform.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Quat.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace Engine {

namespace {

constexpr const char* kChildOutOfBounds = "Transform child out of bounds";
constexpr const char* kParentCycle = "Cannot make a transform a child of itself or of one of its children.";
constexpr const char* kDestroyTransform =
    "Destroying the transform component is not permitted. Destroy the GameObject instead.";

constexpr Vector3 kForward {0.0f, 0.0f, 1.0f};
constexpr Vector3 kRight {1.0f, 0.0f, 0.0f};
constexpr Vector3 kUp {0.0f, 1.0f, 0.0f};

// A world scale of 6 under a parent scale of 2 gives 3. Under a zero scale no local value can
// restore the world one, so 0 stands in for infinity or NaN.
float DivideScale(float world, float parent)
{
    return parent == 0.0f ? 0.0f : world / parent;
}

} // namespace

void Transform::SetParent(const std::shared_ptr<Transform>& newParent, bool worldPositionStays)
{
    if (!IsAlive() || removing()) return;
    const auto current = parent();
    if (newParent == current) return;
    // IsChildOf counts a transform as its own child, so this also catches making it its own
    // parent. A destroyed parent is refused without a log line.
    if (newParent && (!newParent->IsAlive() || newParent->IsChildOf(*this))) {
        if (newParent->IsAlive()) Debug::LogError(kParentCycle);
        return;
    }
    // These must be read before the links change, since afterwards they would be worked out
    // through the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(Self<Transform>());

    // The setters already see the new parent here and convert into its space. Without this step
    // the local values stay, and the object moves to the same offset under the new parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3 {1.0f};
        localScale_ = {DivideScale(worldScale.x, parentScale.x), DivideScale(worldScale.y, parentScale.y),
            DivideScale(worldScale.z, parentScale.z)};
    }

    auto owner = gameObject();
    if (!owner) return;
    // A transform moved to the top level keeps the scene it had.
    if (newParent) {
        if (auto parentObject = newParent->gameObject()) owner->SetSceneHandle(parentObject->sceneHandle());
    }
    owner->RefreshActiveState();
}

std::shared_ptr<Transform> Transform::root()
{
    auto top = Self<Transform>();
    while (auto up = top->parent())
        top = up;
    return top;
}

int32_t Transform::childCount() const
{
    return static_cast<int32_t>(Children().size());
}

// The index counts live children only, so destroying one shifts those after it.
std::shared_ptr<Transform> Transform::GetChild(int32_t index) const
{
    auto children = Children();
    if (index < 0 || static_cast<size_t>(index) >= children.size()) throw std::out_of_range(kChildOutOfBounds);
    return children[static_cast<size_t>(index)];
}

// Goes down one level for each part of the path: "a/b" finds child a, then b among its children.
// Empty parts are skipped, so "/a//b" means the same, and a path with no names gives null. The
// first child with a matching name is taken for good: if it has no b, a second child named a is
// not tried.
std::shared_ptr<Transform> Transform::Find(std::string_view path) const
{
    std::shared_ptr<Transform> found;
    const Transform* at = this;
    bool any = false;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        any = true;
        found = nullptr;
        for (const auto& child : at->Children()) {
            if (child->name() == part) {
                found = child;
                break;
            }
        }
        if (!found) return nullptr;
        at = found.get();
    }
    return any ? found : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* at = this; at != nullptr;) {
        if (at == &ancestor) return true;
        const auto up = at->parent_.lock();
        at = up.get();
    }
    return false;
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    localRotation_ = glm::normalize(rotation);
}

Vector3 Transform::localEulerAngles() const
{
    return Quat::EulerAngles(localRotation_);
}

void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    localRotation_ = Quat::Euler(degrees);
}

// The parent's whole matrix applies, scale included: local x 3 under an unrotated root at x 10
// with scale 2 gives 16.
Vector3 Transform::position() const
{
    const auto up = parent();
    return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position)
{
    const auto up = parent();
    localPosition_ = up ? up->InverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const
{
    const auto up = parent();
    // Normalizing at each level keeps rounding errors from building up along a deep chain.
    return up ? glm::normalize(up->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quaternion rotation)
{
    const auto up = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation_ = glm::normalize(up ? glm::inverse(up->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const
{
    return Quat::EulerAngles(rotation());
}

void Transform::SetEulerAngles(Vector3 degrees)
{
    SetRotation(Quat::Euler(degrees));
}

// Multiplies axis by axis and ignores rotation, so it is only approximate when a rotated child
// sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const
{
    const auto up = parent();
    return up ? up->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::forward() const
{
    return rotation() * kForward;
}

Vector3 Transform::right() const
{
    return rotation() * kRight;
}

Vector3 Transform::up() const
{
    return rotation() * kUp;
}

Matrix4x4 Transform::localToWorldMatrix() const
{
    // The rightmost factor acts first: scale, then rotate, then translate.
    const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
        glm::scale(Matrix4x4(1.0f), localScale_);
    const auto up = parent();
    return up ? up->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const
{
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 point) const
{
    // The 1 in w makes the translation count.
    return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

// Uses rotation only, so the vector keeps its length whatever the scale; Translate relies on this
// to move by unscaled distances.
Vector3 Transform::TransformDirection(Vector3 direction) const
{
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const
{
    return glm::inverse(rotation()) * direction;
}

void Transform::Translate(Vector3 translation, Space relativeTo)
{
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo)
{
    const Quaternion turn = Quat::Euler(eulerDegrees);
    // A turn multiplied on the right acts about the transform's own axes; on the left it acts
    // about the world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo)
{
    const Quaternion turn = Quat::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp)
{
    const Vector3 direction = worldPosition - position();
    // A target at practically the same point gives no direction to face, so the rotation stays.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(Quat::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp)
{
    LookAt(target.position(), worldUp);
}

// Asking is not silent: each call logs the error as well as refusing.
bool Transform::AllowDestroy() const
{
    Debug::LogError(kDestroyTransform);
    return false;
}

// Returns a copy in sibling order whose pointers keep the children alive, so a caller can reparent
// them while looping over it.
std::vector<std::shared_ptr<Transform>> Transform::Children() const
{
    std::vector<std::shared_ptr<Transform>> live;
    live.reserve(children_.size());
    for (const auto& weak : children_) {
        auto child = weak.lock();
        if (Alive(child)) live.push_back(std::move(child));
    }
    return live;
}

void Transform::DetachFromParent()
{
    const auto up = parent_.lock();
    parent_.reset();
    if (!up) return;
    auto& siblings = up->children_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                       [this](const std::weak_ptr<Transform>& weak) {
                           const auto child = weak.lock();
                           // Entries of children that no longer exist are swept out in the same
                           // pass.
                           return !child || child.get() == this;
                       }),
        siblings.end());
}

} // namespace Engine
