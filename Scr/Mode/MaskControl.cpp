/*
 * Turns the component's position and size into a clip rectangle, stores it in a newly made
 * material and puts that material on the graphics below dirTransform. Initialized has to come
 * first, since DetectionParentAllChild and SetClipThreshold both need the material it makes.
 * ClearAllChildMaterial takes the same walk through the tree with a null material.
 */
#include "Scr/Mode/MaskControl.h"

#include "Engine/RectTransform.h"
#include "Engine/Screen.h"
#include "Engine/Shader.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Lua/LuaException.h"

namespace {

// Within this of the reference ratio a screen counts as the reference shape.
constexpr float kRatioTolerance = 0.01f;

// `root` and its descendants under active objects only.
void SetSubtreeMaterial(const Engine::Transform& root, const std::shared_ptr<Engine::Material>& material)
{
    // The starting object takes the material even when it is inactive itself; only its descendants
    // are tested.
    if (auto object = root.gameObject()) {
        for (const auto& image : object->GetComponents<Engine::UI::Image>())
            image->SetMaterial(material);
        for (const auto& text : object->GetComponents<Engine::UI::Text>())
            text->SetMaterial(material);
    }
    for (int32_t i = 0; i < root.childCount(); ++i) {
        auto child = root.GetChild(i);
        auto object = child ? child->gameObject() : nullptr;
        // An inactive child is passed over with everything below it, so a branch activated later
        // keeps its old material until the walk is run again.
        if (object && object->activeSelf()) SetSubtreeMaterial(*child, material);
    }
}

} // namespace

void MaskControl::Initialized()
{
    auto shader = Engine::Shader::Find("UIMaskChild");
    clipPosPID = Engine::Shader::PropertyToID("_ClipPos");
    auto own = std::dynamic_pointer_cast<Engine::RectTransform>(transform());
    if (!own) throw Lua::LuaException(Lua::kNullReference);
    const Engine::Rect rect = own->rect();
    w = rect.width;
    h = rect.height;
    const auto W = static_cast<float>(Engine::Screen::width());
    const auto H = static_cast<float>(Engine::Screen::height());
    vieW = W;
    vieH = H;
    const Engine::Vector3 at = transform()->position();
    posX = at.x;
    posY = at.y;

    // 1024 x 768 gives 1.77 - 1.333 = 0.437, the narrow case; 2340 x 1080 gives -0.397, the wide
    // one; 1920 x 1080 gives about -0.008 and counts as the reference.
    const float d = dirRatio - vieW / vieH;
    if (d > kRatioTolerance) {
        // Narrower than the reference: the canvas follows the width.
        posX = posX * dirW / W;
        // The height takes the width's scale, measured from the screen's centre: on 1024 x 768 a
        // posY of 584 gives (584 - 384) * 1136 / 1024 = 221.875.
        const float cy = (posY - vieH * 0.5f) * dirW / vieW;
        // The order is left, bottom, right, top. Taking off dirW / 2 moves the origin from the
        // screen's edge to its centre, which cy already has.
        clipPos = {posX - w / 2 - dirW / 2, cy - h / 2, posX + w / 2 - dirW / 2, cy + h / 2};
    } else {
        posY = posY * dirH / H;
        if (d < -kRatioTolerance) {
            // Wider: it follows the height.
            const float cx = (posX - vieW * 0.5f) * dirH / vieH;
            clipPos = {cx - w / 2, posY - h / 2 - dirH / 2, cx + w / 2, posY + h / 2 - dirH / 2};
        } else {
            posX = posX * dirW / W;
            clipPos = {
                posX - w / 2 - dirW / 2, posY - h / 2 - dirH / 2, posX + w / 2 - dirW / 2, posY + h / 2 - dirH / 2};
        }
    }

    if (!shader) throw Lua::LuaException(Lua::kNullReference);
    childMat = Engine::Material::Create(shader);
    // Set before the material is handed out, so no graphic gets it without its rectangle.
    childMat->SetVector(clipPosPID, clipPos);
    DetectionParentAllChild();
}

void MaskControl::DetectionParentAllChild()
{
    auto root = dirTransform.lock();
    if (!childMat || !Engine::Alive(root)) throw Lua::LuaException(Lua::kNullReference);
    SetSubtreeMaterial(*root, childMat);
}

void MaskControl::ClearAllChildMaterial(const std::shared_ptr<Engine::GameObject>& parent)
{
    if (!Engine::Alive(parent)) throw Lua::LuaException(Lua::kNullReference);
    SetSubtreeMaterial(*parent->transform(), nullptr);
}

void MaskControl::SetClipThreshold(float x, float y, float z, float wComponent)
{
    if (!childMat) throw Lua::LuaException(Lua::kNullReference);
    childMat->SetVector("_ClipThreshold", {x, y, z, wComponent});
}
