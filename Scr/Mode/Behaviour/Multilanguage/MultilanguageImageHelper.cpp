/*
 * Start asks IsNeedTranslate, then hands the transform and the authored paths to one script
 * function for the image and another for the button. The functions are cached in statics, so one
 * lookup serves all instances.
 */
#include "Scr/Mode/Behaviour/Multilanguage/MultilanguageImageHelper.h"

#include "Lua/LuaCallFrame.h"
#include "Lua/LuaValue.h"
#include "Scr/Control/LuaManager.h"

#include <exception>

Lua::LuaFunction MultilanguageImageHelper::funcChangeImageSpriteLan;
Lua::LuaFunction MultilanguageImageHelper::funcChangeButtonSpritesLan;

namespace {

// Refreshes the cache in place and returns it. The result can be empty, so callers test it before
// the call.
const Lua::LuaFunction& Fetched(Lua::LuaFunction& cached, const char* name)
{
    if (!cached.IsAlive()) cached = LuaManager::GetFunction(name);
    return cached;
}

} // namespace

void MultilanguageImageHelper::Start()
{
    if (!IsNeedTranslate()) return;
    // A missing function or a script error ends the work: the button is left when the image failed.
    try {
        if (Engine::Alive(image.lock())) {
            const Lua::LuaFunction& change = Fetched(funcChangeImageSpriteLan, "ChangeImageSpriteLan");
            if (!change) return;
            change.Call(transform(), imagePath, 0);
        }
        auto swapped = button.lock();
        // The three paths name state sprites, which a button uses only in the SpriteSwap
        // transition.
        if (Engine::Alive(swapped) && swapped->transition == Engine::UI::Button::Transition::SpriteSwap) {
            const Lua::LuaFunction& change = Fetched(funcChangeButtonSpritesLan, "ChangeButtonSpritesLan");
            if (!change) return;
            change.Call(transform(), highlightPath, pressedPath, disablePath);
        }
    } catch (const std::exception&) {
    }
}
