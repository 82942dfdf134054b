#pragma once
// The projectiles of the main scene: each flies on its arc every frame and, once landed and its
// trail has died away, is reported to the scripts (OnBulletOver) and forgotten. The projectile
// objects stay the scripts'.

#include "Engine/GameObject.h"
#include "Engine/MonoBehaviour.h"
#include "Lua/LuaRef.h"
#include "Scr/Mode/Bullet.h"

#include <cstdint>
#include <memory>
#include <vector>

class BulletList : public Engine::MonoBehaviour {
public:
    // Fails, changing nothing, unless the three objects are live and the projectile carries a
    // particle system and a child named "GameObject".
    void AddBullet(int32_t fromId, int32_t toId, float flyTime, float flyHeight, float fromOffsetX, float fromOffsetY,
        float fromOffsetZ, float toOffsetX, float toOffsetY, float toOffsetZ,
        const std::shared_ptr<Engine::GameObject>& fromGameObject,
        const std::shared_ptr<Engine::GameObject>& toGameObject, const std::shared_ptr<Engine::GameObject>& self);
    // Drops every projectile without an event; their objects are left as they are.
    void CleanAll() { bulletList.clear(); }
    // Freezes both ends of every projectile from or to that id.
    void InvalidBulletById(int32_t id);

    void Update() override;

    std::vector<std::shared_ptr<Bullet>> bulletList;
    // AppearEvent, looked up again while none or released.
    Lua::LuaFunction mLuaFunc;

private:
    void SendLanding(const Bullet& bullet);
};
