#include "Engine/Assets.h"

#include "Engine/Object.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

std::vector<std::shared_ptr<Object>>& Kept()
{
    static std::vector<std::shared_ptr<Object>> kept;
    return kept;
}

} // namespace

void Assets::Keep(std::shared_ptr<Object> object)
{
    auto& kept = Kept();
    // Destroyed ones are dropped here rather than on destruction, which knows nothing of assets.
    std::erase_if(kept, [](const std::shared_ptr<Object>& o) { return !o->IsAlive(); });
    kept.push_back(std::move(object));
}

void Assets::Reset()
{
    Kept().clear();
}

} // namespace Engine
