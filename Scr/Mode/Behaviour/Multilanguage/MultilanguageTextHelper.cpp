/*
 * Start passes the label's current text to the script function and writes the answer back, if a
 * translation is needed.
 */
#include "Scr/Mode/Behaviour/Multilanguage/MultilanguageTextHelper.h"

#include "Lua/LuaCallFrame.h"
#include "Lua/LuaState.h"
#include "Lua/LuaValue.h"
#include "Scr/Control/LuaManager.h"

#include <exception>
#include <string>

void MultilanguageTextHelper::Start()
{
    if (!IsNeedTranslate()) return;
    // Any failure leaves the text as authored.
    try {
        auto label = text.lock();
        if (!Engine::Alive(label)) return;
        if (!funcTransUIText.IsAlive()) {
            Lua::LuaState* main = LuaManager::mLua();
            if (!main) return;
            funcTransUIText = main->GetFunction("TransUIText");
        }
        if (!funcTransUIText) return;
        // Taken as a general value, so that an answer of another type, such as nil, leaves the
        // label alone.
        const Lua::Value shown = funcTransUIText.Invoke<Lua::Value>(label->text());
        if (const auto* translated = std::get_if<std::string>(&shown.Get())) label->SetText(*translated);
    } catch (const std::exception&) {
    }
}
