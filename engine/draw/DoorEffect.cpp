/*
 * Builds a rolling door as two batches, slats and then frame, from quads placed inside four world
 * corners. Positions are worked out as fractions of the quad, so world widths are first divided by
 * the door's size. Settings in the property block take precedence over the material's. Both
 * batches are completed by Renderer::FinishBatch before they are appended.
 */
#include "engine/draw/DoorEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Material.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/ShaderProperties.h"

namespace engine::DoorEffect {

namespace {

const int FRAME_TEX = Shader::PropertyToID("_FrameTex");
const int SIZE = Shader::PropertyToID("_Size");
const int OPEN = Shader::PropertyToID("_Open");

std::optional<float> Number(const Material* m, const ShaderProperties* block, int id) {
  if (block) {
    if (auto v = block->FindFloat(id)) return v;
  }
  return m ? m->properties().FindFloat(id) : std::nullopt;
}

std::optional<Vector4> Vec(const Material* m, const ShaderProperties* block, int id) {
  if (block) {
    if (auto v = block->FindVector(id)) return v;
  }
  return m ? m->properties().FindVector(id) : std::nullopt;
}

// The point of the quad at (u, v).
Vector3 At(const Vector3 c[4], float u, float v) {
  // Corners come as bottom left, bottom right, top left, top right; blending along both edges and
  // then between them also follows a tilted quad.
  const Vector3 bottom = c[0] + (c[1] - c[0]) * u;
  const Vector3 top = c[2] + (c[3] - c[2]) * u;
  return bottom + (top - bottom) * v;
}

DrawVertex Vertex(const Vector3 c[4], float u, float v, float tu, float tv) {
  DrawVertex vertex;
  vertex.position = At(c, u, v);
  vertex.uv = Vector2(tu, tv);
  return vertex;
}

// A rectangle of the quad (u0..u1, v0..v1) showing texture rectangle (tu0..tu1, tv0..tv1).
void Rect(DrawBatch& batch, const Vector3 c[4], float u0, float u1, float v0, float v1, float tu0, float tu1, float tv0,
          float tv1) {
  if (u1 <= u0 || v1 <= v0) return;
  // AddQuad needs the corners in order around the outline, which differs from the order of c.
  batch.AddQuad(Vertex(c, u0, v0, tu0, tv0), Vertex(c, u1, v0, tu1, tv0), Vertex(c, u1, v1, tu1, tv1),
                Vertex(c, u0, v1, tu0, tv1));
}

}  // namespace

Texture* FrameTexture(const Material* material, const ShaderProperties* block) {
  // Once the block has this property its result is final, and the material is not asked.
  if (block && block->HasTexture(FRAME_TEX)) return block->FindTexture(FRAME_TEX);
  return material && material->properties().HasTexture(FRAME_TEX) ? material->properties().FindTexture(FRAME_TEX)
                                                                    : nullptr;
}

void Collect(const Vector3 corners[4], const Material* material, const ShaderProperties* block,
             const RenderState& state, std::vector<DrawBatch>& out) {
  // The measured edges serve when the size setting is absent or not positive in both directions.
  Vector2 size(Vector3::Distance(corners[0], corners[1]), Vector3::Distance(corners[0], corners[2]));
  if (auto s = Vec(material, block, SIZE); s && s->x > 0.f && s->y > 0.f) size = Vector2(s->x, s->y);
  if (size.x <= 0.f || size.y <= 0.f) return;
  const float open = Mathf::Clamp01(Number(material, block, OPEN).value_or(0.f));
  // Capped at half of each side so opposite borders cannot overlap. On a door 0.4 wide the border
  // is 0.2, and Rect drops the empty middle strip.
  const float border = std::min({FRAME_WIDTH, size.x * 0.5f, size.y * 0.5f});
  const float bu = border / size.x, bv = border / size.y;

  // Slats under the inner half of the frame, rolling up: each moves up by open x the panel's
  // height and is cut where it passes the panel's top.
  DrawBatch slats;
  slats.texture = state.texture;
  const float left = bu * 0.5f, right = 1.f - bu * 0.5f, bottom = bv * 0.5f, top = 1.f - bv * 0.5f;
  const float panel = top - bottom;
  const float slat = SLAT_HEIGHT / size.y;
  // The small allowance keeps rounding from adding a row: a height of 2.3 gives a panel of 2.0
  // world units, exactly 8 slats, and a quotient just above 8 must not become 9.
  const int rows = std::max(1, static_cast<int>(std::ceil(panel / slat - 1e-4f)));
  // Fully open, this lifts the panel's bottom to its top, so no slats remain.
  const float shift = open * panel;
  for (int row = 0; row < rows; ++row) {
    // Laid from the top down, the lowest cut at the panel's bottom; then raised and cut at the top.
    const float n1 = top - static_cast<float>(row) * slat, n0 = n1 - slat;
    const float c0 = std::max(n0, bottom) + shift, c1 = std::min(n1 + shift, top);
    if (c1 <= c0) continue;
    // Measures from the slat's own unshifted base, so a cut slat shows part of the picture instead
    // of squeezing it. With n0 0.1, slat 0.2 and a cut at 0.15, the texture starts at 0.25.
    auto texV = [&](float v) { return (v - shift - n0) / slat; };
    Rect(slats, corners, left, right, c0, c1, 0.f, 1.f, texV(c0), texV(c1));
  }
  if (!slats.vertices.empty()) {
    Renderer::FinishBatch(slats, state);
    out.push_back(std::move(slats));
  }

  DrawBatch frame;
  frame.texture = FrameTexture(material, block);
  const float us[4] = {0.f, bu, 1.f - bu, 1.f};
  const float vs[4] = {0.f, bv, 1.f - bv, 1.f};
  const float ts[4] = {0.f, FRAME_TEXTURE_BORDER, 1.f - FRAME_TEXTURE_BORDER, 1.f};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (i == 1 && j == 1) continue;  // the frame is open in the middle
      Rect(frame, corners, us[i], us[i + 1], vs[j], vs[j + 1], ts[i], ts[i + 1], ts[j], ts[j + 1]);
    }
  }
  RenderState frameState = state;
  frameState.texture = frame.texture;
  Renderer::FinishBatch(frame, frameState);
  out.push_back(std::move(frame));
}

}  // namespace engine::DoorEffect
