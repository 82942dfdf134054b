#pragma once
// What the stand-in's rendering did this frame: every camera render as a pass and every blit, in
// order, for tests and tools to read. The record starts empty with each frame. Main thread only.

#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class Material;
class RenderTexture;

struct RenderPass {
    std::weak_ptr<Camera> camera;
    std::string cameraName;
    Vector3 position {0.0f};
    Matrix4x4 worldToCamera {1.0f};
    Matrix4x4 projection {1.0f};
    int32_t cullingMask = -1;
    // None for the screen.
    std::shared_ptr<RenderTexture> target;
    bool invertCulling = false;
    Color background;
};

struct BlitRecord {
    std::shared_ptr<RenderTexture> source;
    std::shared_ptr<RenderTexture> destination;
    std::shared_ptr<Material> material;
    // -1: every pass of the material's shader.
    int32_t pass = -1;
};

class Graphics {
public:
    // Copies the source's image to the destination (none: the screen), through the material when
    // one is given; the stand-in's shaders pass the image through unchanged.
    static void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination);
    static void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
        const std::shared_ptr<Material>& material, int32_t pass = -1);

    static const std::vector<RenderPass>& passes();
    static const std::vector<BlitRecord>& blits();

private:
    friend class Camera;
    friend class Player;
    static void RecordPass(RenderPass pass);
    static void BeginFrame();
    static void Reset() { BeginFrame(); }
};

} // namespace Engine
