/*
 * Registers the callbacks, sprite paths and targets for translated images and buttons.
 */
#include "Source/Generate/MultilanguageImageHelperWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Behaviour/Multilanguage/MultilanguageImageHelper.h"

using H = MultilanguageImageHelper;

void MultilanguageImageHelperWrap::Register(Lua::LuaRegistrar& R)
{
    // The base argument links the class to MultilanguageBase, where funcGetLan and the two
    // translate entries are registered, so they are not repeated here.
    auto c = R.Class<H, MultilanguageBase>("MultilanguageImageHelper");
    c.Eq();
    c.ToString();
    c.Var<&H::funcChangeImageSpriteLan>("funcChangeImageSpriteLan");
    c.Var<&H::funcChangeButtonSpritesLan>("funcChangeButtonSpritesLan");
    c.Var<&H::imagePath>("imagePath");
    c.Var<&H::highlightPath>("highlightPath");
    c.Var<&H::pressedPath>("pressedPath");
    c.Var<&H::disablePath>("disablePath");
    c.Var<&H::image>("image");
    c.Var<&H::button>("button");
}
