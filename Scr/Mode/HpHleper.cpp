/*
 * Looks up the material and the property id once, so that each later fill change is a single float
 * write.
 */
#include "Scr/Mode/HpHleper.h"

#include "Engine/Shader.h"
#include "Lua/LuaException.h"

void HpHleper::Initialized()
{
    auto renderer = gameObject()->GetComponent<Engine::SpriteRenderer>();
    // Checked before any field is written, so a failed call leaves the earlier state.
    if (!renderer) throw Lua::LuaException(Lua::kNullReference);
    spriteRenderer = renderer;
    material = renderer->material();
    fillAmountID = Engine::Shader::PropertyToID("_FillAmount");
}

void HpHleper::SetFillAmount(float n)
{
    if (!material) throw Lua::LuaException(Lua::kNullReference);
    material->SetFloat(fillAmountID, n);
}
