/*
 * Builds one batch from all the quads a particle system reports, in the order given. Sprite and
 * material are resolved once for the whole system, while position, size, rotation and colour vary
 * per particle and are written into the vertices. FinishBatch comes last, as it tints the vertices
 * already in the batch.
 */
#include "engine/draw/ParticleBatcher.h"

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void ParticleBatcher::CollectBatches(const ParticleSystem& system, std::vector<DrawBatch>& out) {
  std::vector<ParticleQuad> quads;
  system.CollectQuads(quads);
  if (quads.empty()) return;
  const Sprite* sprite = system.renderer.sprite;
  RenderState state = Renderer::ResolveMaterial(system.renderer.material, nullptr, sprite ? sprite->texture : nullptr);
  Rect uv = sprite ? sprite->uvRect() : Rect(0.f, 0.f, 1.f, 1.f);
  // A particle's size is its height; the width follows the sprite's shape. A 200 by 100 sprite at
  // size 1 is drawn 2 wide and 1 high. A zero height falls back to a square.
  Vector2 aspect = sprite && sprite->rect.height > 0.f ? Vector2(sprite->rect.width / sprite->rect.height, 1.f)
                                                        : Vector2(1.f, 1.f);
  DrawBatch batch;
  batch.texture = state.texture;
  batch.vertices.reserve(quads.size() * 4);
  batch.indices.reserve(quads.size() * 6);
  for (const ParticleQuad& q : quads) {
    float half = q.size * 0.5f;
    float c = Mathf::Cos(q.rotation * Mathf::Deg2Rad), s = Mathf::Sin(q.rotation * Mathf::Deg2Rad);
    auto corner = [&](float x, float y, float u, float v) {
      // Stretch before rotating, or a turned sprite would be skewed.
      x *= half * aspect.x;
      y *= half * aspect.y;
      DrawVertex d;
      d.position = q.position + Vector3(x * c - y * s, x * s + y * c, 0.f);
      d.color = q.color;
      d.uv = Vector2(uv.x + u * uv.width, uv.y + v * uv.height);
      return d;
    };
    batch.AddQuad(corner(-1.f, -1.f, 0.f, 0.f), corner(1.f, -1.f, 1.f, 0.f), corner(1.f, 1.f, 1.f, 1.f),
                  corner(-1.f, 1.f, 0.f, 1.f));
  }
  Renderer::FinishBatch(batch, state);
  out.push_back(std::move(batch));
}

}  // namespace engine
