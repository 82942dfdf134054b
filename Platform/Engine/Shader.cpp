/*
 * Creates shaders that Assets keeps, and numbers property names through one map, guarded by a
 * mutex, that only ever grows.
 */
#include "Engine/Shader.h"

#include "Engine/Assets.h"

#include <map>
#include <mutex>

namespace Engine {

std::shared_ptr<Shader> Shader::Create(std::string name)
{
    auto shader = std::make_shared<Shader>(std::move(name));
    Assets::Keep(shader);
    return shader;
}

int32_t Shader::PropertyToID(std::string_view name)
{
    static std::mutex mutex;
    static std::map<std::string, int32_t, std::less<>> ids;
    const std::lock_guard lock(mutex);
    if (const auto found = ids.find(name); found != ids.end()) return found->second;
    // Since no name is ever erased, the size gives unused numbers: the first name gets 1, the
    // second 2.
    const auto id = static_cast<int32_t>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

} // namespace Engine
