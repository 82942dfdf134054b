#pragma once
// A packed set of sprites; the atlas owns them.

#include "Engine/Array.h"
#include "Engine/Object.h"
#include "Engine/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SpriteAtlas : public Object {
public:
    SpriteAtlas() = default;
    // A new atlas holding sprites of these names, kept by the engine until it is destroyed.
    static std::shared_ptr<SpriteAtlas> Create(const std::vector<std::string>& spriteNames);

    int32_t spriteCount() const { return static_cast<int32_t>(sprites_.size()); }
    // Fills `sprites` from its start with the atlas's sprites, as many as both hold; returns that count.
    int32_t GetSprites(const Array<std::shared_ptr<Sprite>>& sprites) const;

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

} // namespace Engine
