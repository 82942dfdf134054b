#include "Source/Generate/BulletListWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/BulletList.h"

void BulletListWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<BulletList, Engine::MonoBehaviour>("BulletList");
    c.Function<&BulletList::AddBullet>("AddBullet");
    c.Function<&BulletList::CleanAll>("CleanAll");
    c.Function<&BulletList::InvalidBulletById>("InvalidBulletById");
    c.Eq();
    c.ToString();
}
