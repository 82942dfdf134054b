#pragma once
// A behaviour on a camera's object that post-processes what the camera rendered: the camera
// renders into a temporary texture and hands it over with the real target (none: the screen).

#include <memory>

namespace Engine {

class RenderTexture;

class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(
        const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination) = 0;
};

} // namespace Engine
