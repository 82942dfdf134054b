#include "Scr/Mode/Behaviour/Multilanguage/MultilanguageBase.h"

#include "Lua/LuaCallFrame.h"
#include "Lua/LuaValue.h"
#include "Scr/Control/LuaManager.h"

#include <exception>
#include <optional>
#include <string>

namespace {

// The language the screens are authored in.
constexpr const char* kAuthoredLanguage = "Zh_cn";

} // namespace

Lua::LuaFunction MultilanguageBase::funcGetLan;
bool MultilanguageBase::isNeedTranslate = false;

bool MultilanguageBase::IsNeedTranslate()
{
    try {
        if (!funcGetLan.IsAlive()) funcGetLan = LuaManager::GetFunction("GetLan");
        if (!funcGetLan) return false;
        const auto language = funcGetLan.Invoke<std::optional<std::string>>();
        isNeedTranslate = language != kAuthoredLanguage;
        return isNeedTranslate;
    } catch (const std::exception&) {
        // A failing script answers "no translation"; the language question is asked again next time.
        return false;
    }
}
