#pragma once
// Drives the fill of a health-bar sprite through its renderer's own material ("_FillAmount").
// The scripts call Initialized before the first SetFillAmount.

#include "Engine/Material.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/SpriteRenderer.h"

#include <cstdint>
#include <memory>

class HpHleper : public Engine::MonoBehaviour {
public:
    std::shared_ptr<Engine::Material> material;

    // Raises the null-reference error without a sprite renderer on the object.
    void Initialized();
    // Raises the null-reference error before Initialized.
    void SetFillAmount(float n);

private:
    std::weak_ptr<Engine::SpriteRenderer> spriteRenderer;
    int32_t fillAmountID = 0;
};
