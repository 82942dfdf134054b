#include "Engine/Object.h"

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/World.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <mutex>
#include <typeinfo>

namespace Engine {

namespace {

// Objects may be made off the main thread (assets, requests), so the counter is atomic and the
// book of objects in memory has its own lock.
std::atomic<int32_t> nextInstanceId {1};

struct Loaded {
    std::mutex mutex;
    std::map<int32_t, Object*> objects; // by instance id: creation order
};

Loaded& LoadedBook()
{
    static Loaded* book = new Loaded; // outlives objects destroyed during static teardown
    return *book;
}

} // namespace

Object::Object(std::string name)
    : instanceId_(nextInstanceId.fetch_add(1))
    , name_(std::move(name))
{
    Loaded& book = LoadedBook();
    std::lock_guard lock(book.mutex);
    book.objects.emplace(instanceId_, this);
}

Object::~Object()
{
    Loaded& book = LoadedBook();
    std::lock_guard lock(book.mutex);
    book.objects.erase(instanceId_);
}

std::vector<std::shared_ptr<Object>> Object::LoadedObjects()
{
    std::vector<std::shared_ptr<Object>> found;
    {
        Loaded& book = LoadedBook();
        std::lock_guard lock(book.mutex);
        for (const auto& [id, object] : book.objects) {
            // One whose last owner is letting go cannot be locked and is left out.
            if (auto owned = object->weak_from_this().lock()) found.push_back(std::move(owned));
        }
    }
    // Dropped outside the lock: a share let go here may be the last one, whose destructor takes it.
    std::erase_if(found, [](const std::shared_ptr<Object>& object) { return !object->IsAlive(); });
    return found;
}

std::string Object::TypeName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // After the last "::" outside template arguments: Engine::Holder<Engine::Mesh> is "Holder<Engine::Mesh>".
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

std::string Object::ToString() const
{
    return name() + " (" + TypeName() + ")";
}

void Object::Destroy(Object* object)
{
    if (!Alive(object) || object->destroyQueued_ || !object->AllowDestroy()) return;
    object->destroyQueued_ = true;
    if (auto owned = object->weak_from_this().lock()) {
        World::QueueDestroy(std::move(owned));
    } else {
        object->Remove(); // not held by anyone who could see it later
    }
}

void Object::DestroyImmediate(Object* object)
{
    if (!Alive(object) || !object->AllowDestroy()) return;
    // Keeps the object in memory while its own callbacks run.
    const auto keep = object->weak_from_this().lock();
    object->Remove();
}

void Object::DontDestroyOnLoad(Object* object)
{
    if (!Alive(object)) return;
    if (auto* component = dynamic_cast<Component*>(object)) {
        if (auto owner = component->gameObject()) owner->KeepAcrossSceneLoads();
    } else if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        gameObject->KeepAcrossSceneLoads();
    }
}

bool Alive(const Object* object)
{
    return object != nullptr && object->IsAlive();
}

} // namespace Engine
