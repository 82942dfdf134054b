#include "Engine/World.h"

#include "Engine/GameObject.h"
#include "Engine/MonoBehaviour.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

struct State {
    std::vector<std::shared_ptr<GameObject>> gameObjects;
    std::vector<std::weak_ptr<MonoBehaviour>> behaviours;
    std::vector<std::shared_ptr<Object>> destroyQueue;
};

State& state()
{
    static State s;
    return s;
}

void DropRemovedGameObjects()
{
    auto& objects = state().gameObjects;
    objects.erase(
        std::remove_if(objects.begin(), objects.end(), [](const auto& o) { return !o->IsAlive(); }), objects.end());
}

} // namespace

void World::AddGameObject(std::shared_ptr<GameObject> object)
{
    state().gameObjects.push_back(std::move(object));
}

void World::AddBehaviour(std::weak_ptr<MonoBehaviour> behaviour)
{
    state().behaviours.push_back(std::move(behaviour));
}

std::vector<std::shared_ptr<GameObject>> World::GameObjects()
{
    std::vector<std::shared_ptr<GameObject>> live;
    live.reserve(state().gameObjects.size());
    for (const auto& object : state().gameObjects) {
        if (object->IsAlive()) live.push_back(object);
    }
    return live;
}

std::vector<std::shared_ptr<MonoBehaviour>> World::Behaviours()
{
    auto& behaviours = state().behaviours;
    std::vector<std::shared_ptr<MonoBehaviour>> live;
    live.reserve(behaviours.size());
    std::erase_if(behaviours, [&live](const std::weak_ptr<MonoBehaviour>& weak) {
        auto behaviour = weak.lock();
        if (!Alive(behaviour)) return true;
        live.push_back(std::move(behaviour));
        return false;
    });
    return live;
}

void World::QueueDestroy(std::shared_ptr<Object> object)
{
    state().destroyQueue.push_back(std::move(object));
}

void World::RemoveDestroyed()
{
    while (!state().destroyQueue.empty()) {
        auto batch = std::exchange(state().destroyQueue, {});
        for (const auto& object : batch) {
            if (object->IsAlive()) object->Remove();
        }
    }
    DropRemovedGameObjects();
}

void World::RemoveScene(int32_t sceneHandle)
{
    for (const auto& object : GameObjects()) {
        if (object->IsAlive() && object->sceneHandle() == sceneHandle) static_cast<Object&>(*object).Remove();
    }
    DropRemovedGameObjects();
}

void World::RemoveAll()
{
    for (const auto& object : GameObjects()) {
        if (object->IsAlive()) static_cast<Object&>(*object).Remove();
    }
    RemoveDestroyed();
}

void World::Reset()
{
    State old = std::exchange(state(), State {});
    for (const auto& object : old.gameObjects) {
        for (const auto& component : object->components())
            component->alive_ = false;
        object->alive_ = false;
    }
    for (const auto& object : old.destroyQueue)
        object->alive_ = false;
    // `old` goes here, after every object already reads as none to destructors that look around.
}

} // namespace Engine
