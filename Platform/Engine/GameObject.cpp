/*
 * Builds scene objects and carries them through activation and removal. Creation gives an object
 * its transform and registers it with World; later changes of state are stored first and then
 * passed to the affected components through RefreshActiveState. Work on descendants uses the list
 * from Subtree, a snapshot, so callbacks can alter the hierarchy during a loop. Once removal
 * begins, removing_ closes an object to activation, new components and a second removal.
 */
#include "Engine/GameObject.h"

#include "Engine/Debug.h"
#include "Engine/RectTransform.h"
#include "Engine/SceneManager.h"
#include "Engine/World.h"

namespace Engine {

namespace {

constexpr const char* kAddToDestroyed = "Cannot add a component to a GameObject that has been destroyed.";
constexpr const char* kDontDestroyOnLoadChild =
    "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.";

} // namespace

// Token is private, so only this class and its friends can ask for construction, while make_shared
// still gets a public constructor.
GameObject::GameObject(Token, std::string name)
    : Object(std::move(name))
    , sceneHandle_(SceneManager::GetActiveScene().handle)
{
}

std::shared_ptr<GameObject> GameObject::Create(std::string name)
{
    return CreateWith(std::move(name), std::make_shared<Transform>());
}

std::shared_ptr<GameObject> GameObject::CreateUI(std::string name)
{
    return CreateWith(std::move(name), std::make_shared<RectTransform>());
}

std::shared_ptr<GameObject> GameObject::CreateWith(std::string name, std::shared_ptr<Transform> transform)
{
    auto object = std::make_shared<GameObject>(Token {}, std::move(name));
    object->transform_ = std::move(transform);
    // The transform is linked both ways before World gets the object, because other methods use
    // transform_ unchecked.
    object->transform_->gameObject_ = object;
    object->components_.push_back(object->transform_);
    World::AddGameObject(object);
    return object;
}

// Walks up recursively: one inactive, dying or missing ancestor makes the answer false. A child
// with activeSelf_ true under an inactive root gives false.
bool GameObject::activeInHierarchy() const
{
    if (!activeSelf_ || removing_ || !IsAlive()) return false;
    const auto up = transform_->parent();
    if (!up) return true;
    const auto parentObject = up->gameObject();
    return parentObject && parentObject->activeInHierarchy();
}

void GameObject::SetActive(bool value)
{
    if (!IsAlive() || removing_ || activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveState();
}

Scene GameObject::scene() const
{
    return SceneManager::SceneOfHandle(sceneHandle_);
}

// Returns a copy, so callers can loop while callbacks attach or detach components.
std::vector<std::shared_ptr<Component>> GameObject::components() const
{
    std::vector<std::shared_ptr<Component>> live;
    for (const auto& component : components_) {
        if (component->IsAlive()) live.push_back(component);
    }
    return live;
}

std::shared_ptr<GameObject> GameObject::Find(std::string_view name)
{
    for (const auto& object : World::GameObjects()) {
        if (object->activeInHierarchy() && object->name() == name) return object;
    }
    return nullptr;
}

std::shared_ptr<GameObject> GameObject::FindWithTag(std::string_view tag)
{
    for (const auto& object : World::GameObjects()) {
        if (object->activeInHierarchy() && object->tag_ == tag) return object;
    }
    return nullptr;
}

std::vector<std::shared_ptr<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<std::shared_ptr<GameObject>> found;
    for (const auto& object : World::GameObjects()) {
        if (object->activeInHierarchy() && object->tag_ == tag) found.push_back(object);
    }
    return found;
}

bool GameObject::Attach(const std::shared_ptr<Component>& component)
{
    if (!IsAlive() || removing_) {
        Debug::LogError(kAddToDestroyed);
        return false;
    }
    // Owner and list entry come first, so the component can reach its object and be found by
    // GetComponent when its callbacks run.
    component->gameObject_ = Self<GameObject>();
    components_.push_back(component);
    component->Attached();
    component->RefreshActiveState();
    return true;
}

void GameObject::DetachComponent(const Component& component)
{
    std::erase_if(components_, [&component](const auto& c) { return c.get() == &component; });
}

std::vector<std::shared_ptr<GameObject>> GameObject::Subtree()
{
    std::vector<std::shared_ptr<GameObject>> subtree;
    AppendSubtree(subtree);
    return subtree;
}

// Parents come before their children: A with children B and C, and D under B, gives A, B, D, C.
void GameObject::AppendSubtree(std::vector<std::shared_ptr<GameObject>>& out)
{
    out.push_back(Self<GameObject>());
    for (const auto& child : transform_->Children()) {
        if (auto object = child->gameObject()) object->AppendSubtree(out);
    }
}

void GameObject::RefreshActiveState()
{
    for (const auto& object : Subtree()) {
        for (const auto& component : object->components())
            component->RefreshActiveState();
    }
}

void GameObject::Remove()
{
    if (!IsAlive() || removing_) return;
    // The list shares ownership of the whole subtree, so its objects last until this method ends,
    // whatever the callbacks do.
    const auto subtree = Subtree();
    // The whole subtree goes inactive first (every OnDisable), then each component hears OnDestroy.
    for (const auto& object : subtree)
        object->removing_ = true;
    // The flag is already set on the whole subtree, so activeInHierarchy is false throughout and a
    // Remove or Attach on it from a callback is refused.
    for (const auto& object : subtree) {
        for (const auto& component : object->components())
            component->RefreshActiveState();
    }
    for (const auto& object : subtree) {
        for (const auto& component : object->components())
            component->DeliverDestroy();
    }
    transform_->DetachFromParent();
    // Marking waits until the callbacks have run, because components() skips whatever is no longer
    // alive.
    for (const auto& object : subtree) {
        for (const auto& component : object->components_)
            component->MarkRemoved();
        // The qualified call reaches the base removal; the override here would return at once,
        // since removing_ is set.
        object->Object::Remove();
    }
}

void GameObject::KeepAcrossSceneLoads()
{
    if (transform_->parent()) {
        Debug::LogWarning(kDontDestroyOnLoadChild);
        return;
    }
    SetSceneHandle(SceneManager::kDontDestroyOnLoadHandle);
}

// Descendants take the same handle, so a root kept across scene loads takes along what hangs below
// it.
void GameObject::SetSceneHandle(int32_t handle)
{
    for (const auto& object : Subtree())
        object->sceneHandle_ = handle;
}

} // namespace Engine
