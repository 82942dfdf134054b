#include "Scr/Mode/ButtonImage.h"

#include "Engine/UI/Image.h"
#include "Lua/LuaException.h"

void ButtonImage::Start()
{
    auto image = gameObject()->GetComponent<Engine::UI::Image>();
    if (!image) throw Lua::LuaException(Lua::kNullReference);
    image->alphaHitTestMinimumThreshold = kHitAlpha;
}
