#include "Scr/Mode/BulletList.h"

#include "Engine/Time.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/Const/LuaEventType.h"
#include "Scr/Mode/Support/ArgumentError.h"

#include <algorithm>

namespace {

constexpr const char* kNoParticleSystem = "AddBullet: the projectile has no ParticleSystem";
constexpr const char* kNoBody = "AddBullet: the projectile has no child named \"GameObject\"";
constexpr const char* kBodyName = "GameObject";

void RequireLive(const std::shared_ptr<Engine::GameObject>& object, const char* name)
{
    if (!Engine::Alive(object)) throw ArgumentError(std::string("AddBullet: ") + name + " is none", name);
}

} // namespace

void BulletList::AddBullet(int32_t fromId, int32_t toId, float flyTime, float flyHeight, float fromOffsetX,
    float fromOffsetY, float fromOffsetZ, float toOffsetX, float toOffsetY, float toOffsetZ,
    const std::shared_ptr<Engine::GameObject>& fromGameObject, const std::shared_ptr<Engine::GameObject>& toGameObject,
    const std::shared_ptr<Engine::GameObject>& self)
{
    RequireLive(fromGameObject, "fromGameObject");
    RequireLive(toGameObject, "toGameObject");
    RequireLive(self, "self");
    const auto system = self->GetComponent<Engine::ParticleSystem>();
    if (!system) throw ArgumentError(kNoParticleSystem, "self");
    const auto body = self->transform()->Find(kBodyName);
    if (!body) throw ArgumentError(kNoBody, "self");

    auto bullet = std::make_shared<Bullet>();
    bullet->fromId = fromId;
    bullet->toId = toId;
    bullet->flyTime = flyTime;
    bullet->flyHeight = flyHeight;
    bullet->fromOffsetX = fromOffsetX;
    bullet->fromOffsetY = fromOffsetY;
    bullet->fromOffsetZ = fromOffsetZ;
    bullet->toOffsetX = toOffsetX;
    bullet->toOffsetY = toOffsetY;
    bullet->toOffsetZ = toOffsetZ;
    bullet->fromTransform = fromGameObject->transform();
    bullet->toTransform = toGameObject->transform();
    bullet->startTime = Engine::Time::time();
    bullet->self = self;
    bullet->selfTransform = self->transform();
    bullet->invalid = false;
    bullet->emissionModule = std::make_shared<Engine::ParticleSystem::EmissionModule>(system->emission());
    bullet->emissionModule->SetEnabled(true);
    bullet->selfBullet = body;
    body->SetLocalScale(Engine::Vector3(100.0f));
    bullet->Update();
    system->Clear();
    bulletList.push_back(std::move(bullet));
}

void BulletList::InvalidBulletById(int32_t id)
{
    for (const auto& bullet : bulletList) {
        if (bullet->toId == id || bullet->fromId == id) bullet->invalid = true;
    }
}

void BulletList::Update()
{
    // Handlers may add, drop or clear projectiles: walk a snapshot and find each record by identity.
    const std::vector<std::shared_ptr<Bullet>> flying = bulletList;
    for (const auto& bullet : flying)
        bullet->Update();
    for (auto it = flying.rbegin(); it != flying.rend(); ++it) {
        const auto at = std::find(bulletList.begin(), bulletList.end(), *it);
        if (at == bulletList.end() || !(*it)->IsOver()) continue;
        // Out of the list before its event, so a failing handler cannot bring it back every frame.
        bulletList.erase(at);
        SendLanding(**it);
    }
}

void BulletList::SendLanding(const Bullet& bullet)
{
    if (!mLuaFunc.IsAlive()) mLuaFunc = LuaManager::GetFunction("AppearEvent");
    auto sender = bullet.self.lock();
    LuaManager::CallFunction(mLuaFunc, {Engine::Alive(sender) ? sender : nullptr, LuaEventType::OnBulletOver});
}
