#pragma once
// Search among everything the engine has loaded.

#include "Engine/Resources.h"

#include <memory>

class ResourcesExtend {
public:
    // The first loaded object of type T, in the engine's order, that `callback` accepts; assets in
    // no scene count, destroyed objects do not.
    template <class T, class Callback>
    static std::shared_ptr<T> FindAsset(Callback&& callback)
    {
        for (auto& object : Engine::Resources::FindObjectsOfTypeAll<T>()) {
            if (callback(object)) return object;
        }
        return nullptr;
    }
};
