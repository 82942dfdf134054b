#pragma once
// A shader asset, known by name, and the process-wide numbering of shader property names that
// materials and property blocks are keyed by.

#include "Engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Shader : public Object {
public:
    explicit Shader(std::string name = {})
        : Object(std::move(name))
    {
    }
    // A new shader of that name, kept by the engine until it is destroyed.
    static std::shared_ptr<Shader> Create(std::string name);

    // The same name gives the same id for the whole run (a world reset keeps them, as cached ids
    // outlive it); different names give different ids. Any thread.
    static int32_t PropertyToID(std::string_view name);
};

} // namespace Engine
