#pragma once
// Engine objects that belong to no scene (textures, sprites, atlases): the engine keeps each one
// until it is destroyed, so scripts, which hold engine objects weakly, can keep using it. Main
// thread only, like the frame loop.

#include <memory>

namespace Engine {

class Object;

class Assets {
public:
    // Keeps `object` alive until it is destroyed or the world is reset.
    static void Keep(std::shared_ptr<Object> object);

private:
    friend class Player;
    static void Reset();
};

} // namespace Engine
