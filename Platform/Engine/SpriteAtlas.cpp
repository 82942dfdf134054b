/*
 * Builds an atlas with one sprite per name, in the given order and with repeated names kept, and
 * shares those sprites with callers through their arrays.
 */
#include "Engine/SpriteAtlas.h"

#include "Engine/Assets.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Create(const std::vector<std::string>& spriteNames)
{
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& name : spriteNames)
        atlas->sprites_.push_back(std::make_shared<Sprite>(name));
    Assets::Keep(atlas);
    return atlas;
}

int32_t SpriteAtlas::GetSprites(const Array<std::shared_ptr<Sprite>>& sprites) const
{
    if (!sprites) return 0;
    // Five sprites and an array of three copy three; with an array of eight, five are copied and
    // the last three entries stay untouched.
    const size_t n = std::min(sprites->size(), sprites_.size());
    std::copy_n(sprites_.begin(), n, sprites->begin());
    return static_cast<int32_t>(n);
}

} // namespace Engine
