#pragma once
// Finding what the engine has loaded: every live object of a type, assets in no scene included.

#include "Engine/Object.h"

#include <memory>
#include <vector>

namespace Engine {

class Resources {
public:
    // In creation order; destroyed objects are left out.
    template <class T>
    static std::vector<std::shared_ptr<T>> FindObjectsOfTypeAll()
    {
        std::vector<std::shared_ptr<T>> found;
        for (auto& object : Object::LoadedObjects()) {
            if (auto typed = std::dynamic_pointer_cast<T>(object)) found.push_back(std::move(typed));
        }
        return found;
    }
};

} // namespace Engine
