#pragma once
// Lets the scripts swap an image's sprite and a sprite-swap button's state sprites for the current
// language when the component starts.

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Scr/Mode/Behaviour/Multilanguage/MultilanguageBase.h"

#include <memory>
#include <string>

class MultilanguageImageHelper : public MultilanguageBase {
public:
    // ChangeImageSpriteLan and ChangeButtonSpritesLan, each looked up again while none or released.
    static Lua::LuaFunction funcChangeImageSpriteLan;
    static Lua::LuaFunction funcChangeButtonSpritesLan;

    std::string imagePath;
    std::string highlightPath;
    std::string pressedPath;
    std::string disablePath;
    std::weak_ptr<Engine::UI::Image> image;
    std::weak_ptr<Engine::UI::Button> button;

    void Start() override;
};
