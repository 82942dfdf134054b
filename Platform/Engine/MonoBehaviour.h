#pragma once
// Base of scripted components: the engine calls the virtual callbacks below from the frame loop, and the
// component can run routines that wait across frames. An exception a callback throws is logged and the
// frame goes on.

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Message.h"
#include "Engine/Routine.h"

#include <memory>
#include <span>

namespace Engine {

class Coroutine;

class MonoBehaviour : public Behaviour {
public:
    // Once, the first time the object is active in the hierarchy (even when the component is disabled).
    virtual void Awake() { }
    // Once, at the start of the first frame in which the component is active.
    virtual void Start() { }
    virtual void FixedUpdate() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnEnable() { }
    virtual void OnDisable() { }
    // When removed, if it was ever awake.
    virtual void OnDestroy() { }
    virtual void OnApplicationPause(bool /*paused*/) { }
    virtual void OnApplicationFocus(bool /*focused*/) { }
    virtual void OnApplicationQuit() { }
    virtual void OnBecameVisible() { }
    virtual void OnBecameInvisible() { }
    // The mouse went down on the object's collider; released after going down on it.
    virtual void OnMouseDown() { }
    virtual void OnMouseUp() { }
    // The methods that authored data (animation events, messages) may invoke by name.
    virtual std::span<const Message> Messages() const { return {}; }

    // Runs the routine now up to its first wait. Fails (logged, none returned) while the object is not
    // active in the hierarchy; deactivating the object stops every routine of the component.
    std::shared_ptr<Coroutine> StartCoroutine(Routine routine);
    void StopCoroutine(const std::shared_ptr<Coroutine>& routine);
    void StopAllCoroutines();

    bool awake() const { return awake_; }
    bool started() const { return started_; }

protected:
    void Attached() override;
    void RefreshActiveState() override;
    void Activate() override;
    void DeliverEnable() override;
    void DeliverDisable() override;
    void DeliverDestroy() override;

private:
    friend class Player;

    bool awake_ = false;
    bool started_ = false;
};

} // namespace Engine
