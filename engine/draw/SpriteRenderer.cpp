/*
 * Turns a sprite into one batch of world-space triangles. CollectBatches resolves the material,
 * lays grid lines across the quad as fractions from 0 to 1, deforms and then flips each grid point
 * in local space, moves it into the world and leaves the colour and clip effects to FinishBatch.
 * Without a sprite nothing is drawn and the bounds shrink to a point.
 */
#include "engine/draw/SpriteRenderer.h"

#include <array>
#include <initializer_list>

#include "engine/Transform.h"
#include "engine/draw/Texture.h"

namespace engine {

namespace {

// Bend and squash on a sprite's local point; height is the quad's height, bottom its lower edge.
Vector3 Deform(Vector3 p, float bottom, float height, float bend, float squash) {
  // A quad without height has nothing to bend and would divide by zero below.
  if (height <= 0.f) return p;
  float t = Mathf::Clamp01((p.y - bottom) / height);
  // The shift grows with the square of the height: the lower edge stays put and the middle moves a
  // quarter as far as the top. A squash of 0.5 makes the sprite 1.25 times as wide and 0.75 times
  // as high.
  p.x = p.x * (1.f + 0.5f * squash) + bend * 0.5f * height * t * t;
  p.y = bottom + (p.y - bottom) * (1.f - 0.5f * squash);
  return p;
}

}  // namespace

Vector2 SpriteRenderer::size() const {
  if (drawMode == SpriteDrawMode::Simple) return sprite ? sprite->worldSize() : Vector2();
  return _size;
}

Bounds SpriteRenderer::bounds() const {
  Bounds b(transform() ? transform()->position() : Vector3(), Vector3());
  if (!sprite) return b;
  Vector2 s = size();
  float left = -sprite->pivot.x * s.x, bottom = -sprite->pivot.y * s.y;
  const Matrix4x4& m = transform()->localToWorldMatrix();
  Vector3 corners[4] = {{left, bottom, 0.f}, {left + s.x, bottom, 0.f}, {left + s.x, bottom + s.y, 0.f},
                        {left, bottom + s.y, 0.f}};
  b = Bounds(m.MultiplyPoint3x4(corners[0]), Vector3());
  for (const Vector3& c : corners) b.Encapsulate(m.MultiplyPoint3x4(c));
  return b;
}

void SpriteRenderer::CollectBatches(std::vector<DrawBatch>& out) const {
  if (!sprite || !transform()) return;
  RenderState state = ResolveState(sprite->texture);
  Vector2 s = size();
  // Also keeps the border fractions below from dividing by zero.
  if (s.x == 0.f || s.y == 0.f) return;
  float left = -sprite->pivot.x * s.x, bottom = -sprite->pivot.y * s.y;
  Rect uv = sprite->uvRect();

  // Grid lines across the quad: two per axis, four with nine-slice borders, five for a bend.
  struct Lines {
    std::array<float, 5> at{};
    int count = 0;
    void Set(std::initializer_list<float> values) {
      count = 0;
      for (float v : values) at[static_cast<std::size_t>(count++)] = v;
    }
  } xs, ys, us, vs;
  xs.Set({0.f, 1.f});
  ys.Set({0.f, 1.f});
  us.Set({0.f, 1.f});
  vs.Set({0.f, 1.f});
  if (drawMode != SpriteDrawMode::Simple && sprite->rect.width > 0.f && sprite->rect.height > 0.f &&
      (sprite->border.x > 0.f || sprite->border.y > 0.f || sprite->border.z > 0.f || sprite->border.w > 0.f)) {
    // Margins keep their world size when the quad is stretched: 20 pixels at 100 per unit are 0.2
    // units, so 0.1 of a quad 2 wide, but 0.2 of a rect 100 pixels wide. The cap at half keeps
    // opposite lines from crossing.
    float ppu = sprite->pixelsPerUnit;
    float l = Mathf::Min(sprite->border.x / ppu / s.x, 0.5f), r = Mathf::Min(sprite->border.z / ppu / s.x, 0.5f);
    float b = Mathf::Min(sprite->border.y / ppu / s.y, 0.5f), t = Mathf::Min(sprite->border.w / ppu / s.y, 0.5f);
    xs.Set({0.f, l, 1.f - r, 1.f});
    ys.Set({0.f, b, 1.f - t, 1.f});
    us.Set({0.f, sprite->border.x / sprite->rect.width, 1.f - sprite->border.z / sprite->rect.width, 1.f});
    vs.Set({0.f, sprite->border.y / sprite->rect.height, 1.f - sprite->border.w / sprite->rect.height, 1.f});
  }
  // A bend needs rows to curve along.
  if (state.bend != 0.f && ys.count == 2) {
    ys.Set({0.f, 0.25f, 0.5f, 0.75f, 1.f});
    // Texture rows take the same fractions, so the picture stays evenly spread over the new rows.
    vs = ys;
  }

  const Matrix4x4& m = transform()->localToWorldMatrix();
  DrawBatch batch;
  batch.texture = state.texture;
  int columns = xs.count;
  batch.vertices.reserve(static_cast<std::size_t>(xs.count * ys.count));
  batch.indices.reserve(static_cast<std::size_t>((xs.count - 1) * (ys.count - 1) * 6));
  for (std::size_t j = 0; j < static_cast<std::size_t>(ys.count); ++j) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(xs.count); ++i) {
      Vector3 p(left + xs.at[i] * s.x, bottom + ys.at[j] * s.y, 0.f);
      p = Deform(p, bottom, s.y, state.bend, state.squash);
      // Flipping after the bend makes a mirrored sprite lean the other way too.
      if (flipX) p.x = -p.x;
      if (flipY) p.y = -p.y;
      Vector2 local(us.at[i] * state.textureST.x + state.textureST.z, vs.at[j] * state.textureST.y + state.textureST.w);
      DrawVertex v;
      v.position = m.MultiplyPoint3x4(p);
      v.color = color;
      v.uv = Vector2(uv.x + local.x * uv.width, uv.y + local.y * uv.height);
      batch.vertices.push_back(v);
    }
  }
  for (int j = 0; j + 1 < ys.count; ++j) {
    for (int i = 0; i + 1 < columns; ++i) {
      // The first corner of the cell. With 4 columns, j = 1 and i = 2 give 6, and the two
      // triangles use 6, 7, 11 and 6, 11, 10.
      int a = j * columns + i;
      for (int k : {a, a + 1, a + columns + 1, a, a + columns + 1, a + columns}) batch.indices.push_back(k);
    }
  }
  FinishBatch(batch, state);
  out.push_back(std::move(batch));
}

}  // namespace engine
