#pragma once
// A scene object: name, tag, layer, active state, a transform and components. It is created into the
// active scene, which owns it; everyone else holds it weakly or checks Alive.

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class GameObject final : public Object {
    struct Token { };

public:
    GameObject(Token, std::string name);
    static std::shared_ptr<GameObject> Create(std::string name = "New Game Object");
    // A UI element: its transform is a rectangle transform.
    static std::shared_ptr<GameObject> CreateUI(std::string name = "New Game Object");

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int32_t layer() const { return layer_; }
    void SetLayer(int32_t layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Drives OnEnable/OnDisable (and a first Awake) of the behaviours here and below.
    void SetActive(bool value);

    const std::shared_ptr<Transform>& transform() const { return transform_; }
    Scene scene() const;

    // Awake and OnEnable run before this returns when the object is active in the hierarchy; Start comes
    // at the start of the next frame. None when the object is destroyed.
    template <class T, class... Args>
    std::shared_ptr<T> AddComponent(Args&&... args);
    template <class T>
    std::shared_ptr<T> GetComponent() const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponents() const;
    // This object first, then its children depth first; only active objects unless told otherwise.
    template <class T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    // Every live component in the order added, the transform first.
    std::vector<std::shared_ptr<Component>> components() const;

    // Active objects only, first created first.
    static std::shared_ptr<GameObject> Find(std::string_view name);
    static std::shared_ptr<GameObject> FindWithTag(std::string_view tag);
    static std::vector<std::shared_ptr<GameObject>> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Component;
    friend class Object;
    friend class Transform;
    friend class World;

    static std::shared_ptr<GameObject> Create(std::string name, std::shared_ptr<Transform> transform);
    bool Attach(const std::shared_ptr<Component>& component);
    void DetachComponent(const Component& component);
    // This object and everything below it.
    std::vector<std::shared_ptr<GameObject>> Subtree();
    void AppendSubtree(std::vector<std::shared_ptr<GameObject>>& out);
    void RefreshActiveState();
    void Remove() override;
    void KeepAcrossSceneLoads();
    int32_t sceneHandle() const { return sceneHandle_; }
    void SetSceneHandle(int32_t handle);

    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool removing_ = false;
    int32_t sceneHandle_ = 0;
    std::shared_ptr<Transform> transform_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T, class... Args>
std::shared_ptr<T> GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "only components can be added to a GameObject");
    static_assert(!std::is_same_v<T, Transform>, "a GameObject has exactly one Transform");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    if (!Attach(component)) return nullptr;
    return component;
}

template <class T>
std::shared_ptr<T> GameObject::GetComponent() const
{
    for (const auto& component : components_) {
        if (!component->IsAlive()) continue;
        if (auto typed = std::dynamic_pointer_cast<T>(component)) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::GetComponents() const
{
    std::vector<std::shared_ptr<T>> found;
    for (const auto& component : components_) {
        if (!component->IsAlive()) continue;
        if (auto typed = std::dynamic_pointer_cast<T>(component)) found.push_back(std::move(typed));
    }
    return found;
}

template <class T>
std::shared_ptr<T> GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (includeInactive || activeInHierarchy()) {
        if (auto here = GetComponent<T>()) return here;
    }
    for (const auto& child : transform_->Children()) {
        auto object = child->gameObject();
        if (!object) continue;
        if (auto below = object->template GetComponentInChildren<T>(includeInactive)) return below;
    }
    return nullptr;
}

} // namespace Engine
