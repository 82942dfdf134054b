#pragma once
// A shader asset, found by name among those the build ships, and the process-wide numbering of
// shader property names.

#include "Engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Shader : public Object {
public:
    explicit Shader(std::string name)
        : Object(std::move(name))
    {
    }

    // None when no shader of that name is shipped.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Ships a shader under `name` (the stand-in has no asset files); the same name gives the same shader.
    static std::shared_ptr<Shader> Ship(const std::string& name);
    // Forgets every shipped shader.
    static void ClearShipped();

    // The same number for the same name for the life of the process.
    static int32_t PropertyToID(std::string_view name);
};

} // namespace Engine
