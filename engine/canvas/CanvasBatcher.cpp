/*
 * Converts each drawable of a root canvas into DrawBatch entries, appended in the order they must
 * be drawn. Particles go through ParticleBatcher and are then faded, labels become one batch per
 * glyph quad, and other graphics become one batch holding their whole mesh. Vertices are moved to
 * world space here, with the graphic's tint and the group alpha multiplied into their colours.
 */
#include "engine/canvas/CanvasBatcher.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/ParticleBatcher.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {

void CollectText(TextLabel& label, const Color& tint, const RenderState& state, std::vector<DrawBatch>& out) {
  const Matrix4x4& m = label.transform()->localToWorldMatrix();
  for (const TextMeshInfo& mesh : label.drawnMeshes()) {
    for (int q = 0; q < mesh.quadCount(); ++q) {
      int slot = mesh.GlyphSlotOfQuad(q);
      // A quad without a valid glyph slot has nothing to look up and is skipped.
      if (slot < 0 || slot >= static_cast<int>(mesh.glyphs.size())) continue;
      const TextGlyph& glyph = mesh.glyphs[static_cast<std::size_t>(slot)];
      DrawBatch batch;
      Rect uv(0.f, 0.f, 1.f, 1.f);
      // A code point of 0 marks an inline sprite, drawn from its texture; if the library lacks the
      // sprite, the quad is dropped.
      if (glyph.codePoint == 0) {
        Sprite* sprite = SpriteLibrary::Has(glyph.spriteName) ? SpriteLibrary::Get(glyph.spriteName) : nullptr;
        if (!sprite) continue;
        batch.texture = sprite->texture;
        uv = sprite->uvRect();
      } else {
        // The size is rounded to whole units and kept at 1 or more, so text shrunk to 0.3 still
        // asks for size 1.
        batch.text = DrawText{"", glyph.codePoint, glyph.font, Mathf::Max(1, Mathf::RoundToInt(glyph.size)), glyph.bold, 0};
      }
      for (int k = 0; k < 4; ++k) {
        std::size_t i = static_cast<std::size_t>(q * 4 + k);
        DrawVertex v;
        v.position = m.MultiplyPoint3x4(mesh.vertices[i]);
        Color c = i < mesh.colors32.size() ? Color(mesh.colors32[i]) : Color::white;
        v.color = c * tint;
        // The stored u is the glyph slot plus the position within the glyph: for slot 3, a u of
        // 3.25 gives 0.25. The next line maps that into the sprite's part of the texture, or
        // leaves it unchanged for a character.
        Vector2 local(mesh.uvs0[i].x - static_cast<float>(slot), mesh.uvs0[i].y);
        v.uv = Vector2(uv.x + local.x * uv.width, uv.y + local.y * uv.height);
        batch.vertices.push_back(v);
      }
      for (int k : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(k);
      Renderer::FinishBatch(batch, state);
      out.push_back(std::move(batch));
    }
  }
}

}  // namespace

void CanvasBatcher::Collect(const Canvas& root, std::vector<DrawBatch>& out) {
  std::vector<Component*> drawables;
  Canvas::CollectDrawables(drawables, &root);
  for (Component* c : drawables) CollectBatches(c, out);
}

void CanvasBatcher::CollectBatches(Component* drawable, std::vector<DrawBatch>& out) {
  if (auto* particles = ComponentCast<ParticleSystem>(drawable)) {
    // The output may already hold other drawables' batches, so only those added from this index on
    // are faded.
    std::size_t first = out.size();
    ParticleBatcher::CollectBatches(*particles, out);
    float alpha = CanvasGroup::GroupAlpha(particles->gameObject());
    for (std::size_t i = first; i < out.size(); ++i) {
      for (DrawVertex& v : out[i].vertices) v.color.a *= alpha;
    }
    return;
  }
  auto* graphic = ComponentCast<Graphic>(drawable);
  if (!graphic || !graphic->transform()) return;
  float alpha = CanvasGroup::GroupAlpha(graphic->gameObject());
  // A fully faded group draws nothing, so no batch is built.
  if (alpha <= 0.f) return;
  Color tint = graphic->tint();
  tint.a *= alpha;
  if (auto* label = ComponentCast<TextLabel>(graphic)) {
    RenderState state = Renderer::ResolveMaterial(graphic->material, nullptr, nullptr);
    CollectText(*label, tint, state, out);
    return;
  }
  const VertexHelper& mesh = graphic->mesh();
  if (mesh.indices().empty()) return;
  RenderState state = Renderer::ResolveMaterial(graphic->material, nullptr, graphic->mainTexture());
  // The graphic's own colour (its first vertex's) becomes the added colour.
  const bool adds = graphic->material && graphic->material->shader == ADD_COLOR_SHADER;
  if (adds) {
    const Color own = Color(mesh.vertices().front().color) * tint;
    // A black own colour leaves addColor as the material gave it. Otherwise the vertices turn
    // white below, so the colour is added once and not multiplied in as well; their alpha is kept.
    if (own.r > 0.f || own.g > 0.f || own.b > 0.f) state.addColor = Color(own.r, own.g, own.b, 1.f);
  }
  const Matrix4x4& m = graphic->transform()->localToWorldMatrix();
  DrawBatch batch;
  batch.texture = state.texture;
  batch.vertices.reserve(mesh.vertices().size());
  for (const UIVertex& u : mesh.vertices()) {
    DrawVertex v;
    v.position = m.MultiplyPoint3x4(u.position);
    v.color = Color(u.color) * tint;
    if (adds) v.color = Color(1.f, 1.f, 1.f, v.color.a);
    v.uv = u.uv0;
    batch.vertices.push_back(v);
  }
  batch.indices = mesh.indices();
  Renderer::FinishBatch(batch, state);
  out.push_back(std::move(batch));
}

}  // namespace engine
