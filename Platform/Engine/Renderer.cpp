#include "Engine/Renderer.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Guarded.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/World.h"

#include <algorithm>

namespace Engine {

void Renderer::UpdateVisibility()
{
    const auto objects = World::GameObjects();
    const bool anyCamera = std::any_of(objects.begin(), objects.end(), [](const auto& object) {
        const auto cameras = object->template GetComponents<Camera>();
        return std::any_of(cameras.begin(), cameras.end(), [](const auto& c) { return c->isActiveAndEnabled(); });
    });
    for (const auto& object : objects) {
        for (const auto& renderer : object->GetComponents<Renderer>()) {
            const bool visible = anyCamera && renderer->enabled_ && object->activeInHierarchy();
            if (visible == renderer->visible_) continue;
            renderer->visible_ = visible;
            for (const auto& behaviour : object->GetComponents<MonoBehaviour>()) {
                if (!behaviour->isActiveAndEnabled()) continue;
                Guarded([&] { visible ? behaviour->OnBecameVisible() : behaviour->OnBecameInvisible(); });
            }
        }
    }
}

} // namespace Engine
