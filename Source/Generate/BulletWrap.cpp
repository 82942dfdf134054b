#include "Source/Generate/BulletWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Lua/LuaValueTypes.h"
#include "Scr/Mode/Bullet.h"

void BulletWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Bullet>("Bullet");
    c.Function<&Bullet::Start>("Start");
    c.Function<&Bullet::Update>("Update");
    c.Function<&Bullet::IsOver>("IsOver");
    c.Constructor<Bullet()>();
    c.ToString();
    c.Var<&Bullet::fromId>("fromId");
    c.Var<&Bullet::toId>("toId");
    c.Var<&Bullet::flyTime>("flyTime");
    c.Var<&Bullet::flyHeight>("flyHeight");
    c.Var<&Bullet::fromTransform>("fromTransform");
    c.Var<&Bullet::toTransform>("toTransform");
    c.Var<&Bullet::fromOffsetX>("fromOffsetX");
    c.Var<&Bullet::fromOffsetY>("fromOffsetY");
    c.Var<&Bullet::fromOffsetZ>("fromOffsetZ");
    c.Var<&Bullet::toOffsetX>("toOffsetX");
    c.Var<&Bullet::toOffsetY>("toOffsetY");
    c.Var<&Bullet::toOffsetZ>("toOffsetZ");
    c.Var<&Bullet::startTime>("startTime");
    c.Var<&Bullet::delayTime>("delayTime");
    c.Var<&Bullet::fromPosition>("fromPosition");
    c.Var<&Bullet::toPosition>("toPosition");
    c.Var<&Bullet::invalid>("invalid");
    c.Var<&Bullet::self>("self");
    c.Var<&Bullet::selfBullet>("selfBullet");
    c.Var<&Bullet::selfTransform>("selfTransform");
    c.Var<&Bullet::emissionModule>("emissionModule");
}
