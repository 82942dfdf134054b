/*
 * Collects the frame's passes and blits in two file-level lists that grow in call order until
 * BeginFrame empties both. The records hold shared pointers, so their textures and materials stay
 * alive until then. The culling flag is separate state that BeginFrame leaves alone.
 */
#include "Engine/Graphics.h"

#include "Engine/GL.h"
#include "Engine/RenderTexture.h"

#include <utility>

namespace Engine {

namespace {

std::vector<RenderPass> gPasses;
std::vector<BlitRecord> gBlits;
bool gInvertCulling = false;

} // namespace

bool GL::invertCulling()
{
    return gInvertCulling;
}

void GL::SetInvertCulling(bool value)
{
    gInvertCulling = value;
}

void GL::Reset()
{
    gInvertCulling = false;
}

void Graphics::Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination)
{
    Blit(source, destination, nullptr, -1);
}

void Graphics::Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
    const std::shared_ptr<Material>& material, int32_t pass)
{
    // Without both textures, or when they are the same one, there is nothing to copy, but the blit
    // is recorded all the same.
    if (source && destination && source != destination) destination->CopyFrom(*source);
    gBlits.push_back({source, destination, material, pass});
}

const std::vector<RenderPass>& Graphics::passes()
{
    return gPasses;
}

const std::vector<BlitRecord>& Graphics::blits()
{
    return gBlits;
}

void Graphics::RecordPass(RenderPass pass)
{
    gPasses.push_back(std::move(pass));
}

void Graphics::BeginFrame()
{
    gPasses.clear();
    gBlits.clear();
}

} // namespace Engine
