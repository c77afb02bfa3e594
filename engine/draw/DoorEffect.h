#pragma once
// A framed rolling door drawn over a quad mesh, for materials that set "_FrameTex": the frame
// picture nine-sliced around the quad with borders of a fixed world width ("_Size" gives the
// quad's world width and height), and inside it a column of slats from "_MainTex" that roll up
// into the top as "_Open" goes from 0 to 1. "_Fade" multiplies the alpha as for any material.

#include <vector>

#include "engine/Math.h"
#include "engine/draw/DrawBatch.h"

namespace engine {

class Material;
class ShaderProperties;
struct RenderState;

namespace DoorEffect {

// World width of the frame's borders, and of one slat's height.
constexpr float FRAME_WIDTH = 0.3f;
constexpr float SLAT_HEIGHT = 0.25f;
// Share of the frame picture that its borders take on each side.
constexpr float FRAME_TEXTURE_BORDER = 0.25f;

// The frame texture the material (or the block over it) names; null when it asks for no door.
Texture* FrameTexture(const Material* material, const ShaderProperties* block);

// The door's batches over the quad whose world corners are given at texture coordinates (0, 0),
// (1, 0), (0, 1) and (1, 1): the slats first, the frame over them.
void Collect(const Vector3 corners[4], const Material* material, const ShaderProperties* block,
             const RenderState& state, std::vector<DrawBatch>& out);

}  // namespace DoorEffect

}  // namespace engine
