#pragma once
// Low-level render state: the face-culling switch that mirrored views turn on. Main thread only.

namespace Engine {

class GL {
public:
    // While true, cameras draw back faces instead of front faces.
    static bool invertCulling();
    static void SetInvertCulling(bool value);

private:
    friend class Player;
    static void Reset();
};

} // namespace Engine
