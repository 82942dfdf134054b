/*
 * Sends the text from Awake without asking first whether a translation is needed.
 */
#include "Scr/Mode/Behaviour/Multilanguage/MultilanguageTextScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void MultilanguageTextScript::Awake()
{
    SendNilEvent(LuaEventType::Multilanguage, text.lock());
}
