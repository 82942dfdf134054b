/*
 * Connects a behaviour to the world, the coroutine scheduler and its script callbacks, which run
 * guarded so that a std::exception is logged and the engine goes on. The awake_ flag lets Awake
 * run once and makes OnDestroy depend on it.
 */
#include "Engine/MonoBehaviour.h"

#include "Engine/Debug.h"
#include "Engine/Guarded.h"
#include "Engine/RoutineScheduler.h"
#include "Engine/World.h"

namespace Engine {

namespace {

constexpr const char* kCoroutineOnInactive = "Coroutine couldn't be started because the game object '";
constexpr const char* kCoroutineOnInactiveEnd = "' is inactive!";

} // namespace

std::shared_ptr<Coroutine> MonoBehaviour::StartCoroutine(Routine routine)
{
    auto owner = gameObject();
    // Refusal is logged and returns null, so callers must expect no coroutine.
    if (!IsAlive() || removing() || !owner || !owner->activeInHierarchy()) {
        Debug::LogError(std::string(kCoroutineOnInactive) + name() + kCoroutineOnInactiveEnd);
        return nullptr;
    }
    return RoutineScheduler::Start(Self<MonoBehaviour>(), std::move(routine));
}

void MonoBehaviour::StopCoroutine(const std::shared_ptr<Coroutine>& routine)
{
    RoutineScheduler::Stop(*this, routine);
}

void MonoBehaviour::StopAllCoroutines()
{
    RoutineScheduler::StopAll(*this);
}

void MonoBehaviour::Attached()
{
    World::AddBehaviour(Self<MonoBehaviour>());
}

void MonoBehaviour::RefreshActiveState()
{
    Behaviour::RefreshActiveState();
    auto owner = gameObject();
    // Disabling only the behaviour is no reason to stop here; its coroutines end when the object
    // goes inactive or the behaviour is being removed.
    if (!owner || !owner->activeInHierarchy() || removing()) StopAllCoroutines();
}

void MonoBehaviour::Activate()
{
    if (awake_) return;
    // Set before the call, so Awake is not run again if it throws or leads back here.
    awake_ = true;
    Guarded([this] { Awake(); });
}

void MonoBehaviour::DeliverEnable()
{
    Guarded([this] { OnEnable(); });
}

void MonoBehaviour::DeliverDisable()
{
    Guarded([this] { OnDisable(); });
}

void MonoBehaviour::DeliverDestroy()
{
    if (awake_) Guarded([this] { OnDestroy(); });
    // Comes last, and also for a behaviour that never woke, so that no coroutine outlasts
    // OnDestroy.
    StopAllCoroutines();
}

} // namespace Engine
