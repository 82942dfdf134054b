#include "Engine/Shader.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace Engine {

namespace {

std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Shipped()
{
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    return shaders;
}

} // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    auto it = Shipped().find(name);
    return it == Shipped().end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::Ship(const std::string& name)
{
    auto& slot = Shipped()[name];
    if (!slot) slot = std::make_shared<Shader>(name);
    return slot;
}

void Shader::ClearShipped()
{
    Shipped().clear();
}

int32_t Shader::PropertyToID(std::string_view name)
{
    // Any thread may ask, as in the engine.
    static std::mutex mutex;
    static std::unordered_map<std::string, int32_t> ids;
    std::lock_guard lock(mutex);
    auto [it, added] = ids.try_emplace(std::string(name), static_cast<int32_t>(ids.size()) + 1);
    return it->second;
}

} // namespace Engine
