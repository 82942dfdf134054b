#pragma once
// Lets the scripts translate a UI text when the component starts: the text shows what the scripts'
// TransUIText makes of it.

#include "Engine/UI/Text.h"
#include "Scr/Mode/Behaviour/Multilanguage/MultilanguageBase.h"

#include <memory>

class MultilanguageTextHelper : public MultilanguageBase {
public:
    // TransUIText of the main state, looked up again while none or released.
    Lua::LuaFunction funcTransUIText;
    std::weak_ptr<Engine::UI::Text> text;

    void Start() override;
};
