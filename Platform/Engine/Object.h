#pragma once
// Base of every engine object: an instance id that is never reused, a name, and destruction after which
// the object reads as none. The engine owns scene objects; hold them weakly or check Alive before use.
// Scene objects are main-thread only, like the frame loop.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int32_t GetInstanceID() const { return instanceId_; }
    virtual std::string name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // The class name without its namespaces.
    virtual std::string TypeName() const;
    // "name (TypeName)".
    std::string ToString() const;
    bool IsAlive() const { return alive_; }

    // Takes effect at the end of the frame (OnDisable, then OnDestroy); until then the object still runs.
    static void Destroy(Object* object);
    template <class T>
    static void Destroy(const std::shared_ptr<T>& object)
    {
        Destroy(static_cast<Object*>(object.get()));
    }
    static void DestroyImmediate(Object* object);
    template <class T>
    static void DestroyImmediate(const std::shared_ptr<T>& object)
    {
        DestroyImmediate(static_cast<Object*>(object.get()));
    }
    // Keeps a root scene object, with its children, across scene loads (given the object or a component).
    static void DontDestroyOnLoad(Object* object);
    template <class T>
    static void DontDestroyOnLoad(const std::shared_ptr<T>& object)
    {
        DontDestroyOnLoad(static_cast<Object*>(object.get()));
    }

    // Every object alive in memory that is held by a shared pointer and not destroyed, scene
    // objects and assets alike, in creation order.
    static std::vector<std::shared_ptr<Object>> LoadedObjects();

protected:
    explicit Object(std::string name = {});

    template <class T>
    std::shared_ptr<T> Self()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    // Logs why not when an object refuses Destroy.
    virtual bool AllowDestroy() const { return true; }
    // Takes the object out of the world; this base step makes it read as none.
    virtual void Remove() { alive_ = false; }

private:
    friend class World;

    const int32_t instanceId_;
    std::string name_;
    bool alive_ = true;
    bool destroyQueued_ = false;
};

bool Alive(const Object* object);

template <class T>
bool Alive(const std::shared_ptr<T>& object)
{
    return Alive(static_cast<const Object*>(object.get()));
}

template <class T>
bool Alive(const std::weak_ptr<T>& object)
{
    return Alive(object.lock());
}

} // namespace Engine
