#pragma once
// A loaded scene as scripts see it: its build index and name, and the handle that tells loads apart.

#include <cstdint>
#include <string>

namespace Engine {

struct Scene {
    int32_t handle = 0;
    int32_t buildIndex = -1;
    std::string name;

    bool operator==(const Scene&) const = default;
};

} // namespace Engine
