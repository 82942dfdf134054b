/*
 * Registers the parent class that MultilanguageImageHelperWrap names as its base.
 */
#include "Source/Generate/MultilanguageBaseWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Behaviour/Multilanguage/MultilanguageBase.h"

void MultilanguageBaseWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<MultilanguageBase, Engine::MonoBehaviour>("MultilanguageBase");
    c.Eq();
    c.ToString();
    c.Var<&MultilanguageBase::funcGetLan>("funcGetLan");
    c.Var<&MultilanguageBase::isNeedTranslate>("isNeedTranslate");
    // Differs from the writable isNeedTranslate only in its first letter; Lua keys are case
    // sensitive, so both entries exist side by side.
    c.ReadOnly<&MultilanguageBase::IsNeedTranslate>("IsNeedTranslate");
}
