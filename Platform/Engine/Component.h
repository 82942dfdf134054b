#pragma once
// Something attached to a scene object: it shares the object's name and tag, and lives and dies with it.

#include "Engine/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    std::shared_ptr<GameObject> gameObject() const { return gameObject_.lock(); }
    std::shared_ptr<Transform> transform() const;

    std::string name() const override;
    void SetName(std::string name) override;
    std::string tag() const;
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    // Owner is a template parameter only so this compiles before GameObject is complete; leave it.
    template <class T, class Owner = GameObject>
    std::shared_ptr<T> GetComponent() const
    {
        std::shared_ptr<Owner> owner = gameObject_.lock();
        return owner ? owner->template GetComponent<T>() : nullptr;
    }

protected:
    Component() = default;

    // While the component (or its object) is being removed; it is then no longer active.
    bool removing() const;

    // Life-cycle steps that the owning GameObject drives; engine components override them.
    virtual void Attached() { }
    // The object's or the component's active state may have changed.
    virtual void RefreshActiveState() { }
    virtual void DeliverDestroy() { }

    void Remove() override;

private:
    friend class GameObject;

    // Dead without callbacks: the owning object has already delivered them.
    void MarkRemoved();

    std::weak_ptr<GameObject> gameObject_;
    bool removing_ = false;
};

} // namespace Engine
