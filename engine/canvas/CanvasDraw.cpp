/*
 * Produces the backend's UIDrawItem list: one item per text quad, one per particle and one per
 * other graphic. The overload without a canvas updates all canvases first and then calls the
 * single-canvas one for each root in order. Both fetch Canvas's drawables and pass them to
 * CollectComponents, which works out the fade and picks the collector by component type. Every
 * item carries its root's sortingOrder, even when it comes from a nested canvas with its own.
 */
#include "engine/canvas/CanvasDraw.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/Texture.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {

// Multiplies in floating point and converts back to bytes once, so the fade and the tint are not
// rounded separately.
Color32 Shade(Color32 c, const Color& factor) {
  Color f = Color(c) * factor;
  return Color32(f);
}

// Two triangles sharing the diagonal from corner 0 to corner 2; the four vertices must be added in
// order around the quad.
void AddQuadIndices(UIDrawItem& item) { item.indices = {0, 1, 2, 2, 3, 0}; }

void CollectText(TextLabel& label, const Matrix4x4& m, const Color& factor, int order,
                 std::vector<UIDrawItem>& out) {
  for (const TextMeshInfo& mesh : label.drawnMeshes()) {
    // One mesh holds either sprites or characters, so its material settles the kind for all its
    // quads.
    const bool sprites = mesh.material == TextMeshInfo::SPRITE_MATERIAL;
    for (int q = 0; q < mesh.quadCount(); ++q) {
      int slot = mesh.GlyphSlotOfQuad(q);
      if (slot < 0 || slot >= static_cast<int>(mesh.glyphs.size())) continue;
      const TextGlyph& glyph = mesh.glyphs[static_cast<std::size_t>(slot)];
      UIDrawItem item;
      item.source = &label;
      item.material = label.material;
      item.sortingOrder = order;
      Rect uvRect(0.f, 0.f, 1.f, 1.f);
      if (sprites) {
        Sprite* sprite = SpriteLibrary::Has(glyph.spriteName) ? SpriteLibrary::Get(glyph.spriteName) : nullptr;
        if (!sprite) continue;
        // A sprite without a texture is drawn as a plain white quad, still coloured by its
        // vertices.
        item.texture = sprite->texture ? sprite->texture : Texture::whiteTexture();
        uvRect = sprite->uvRect();
      } else {
        item.kind = UIDrawItem::Kind::Glyph;
        item.glyph = glyph;
      }
      for (int k = 0; k < 4; ++k) {
        auto i = static_cast<std::size_t>(q * 4 + k);
        Vector2 uv = mesh.uvs0[i];
        // Removes the glyph slot stored in the whole part of u, leaving 0..1 across the glyph.
        uv.x -= static_cast<float>(slot);
        UIVertex v;
        v.position = m.MultiplyPoint3x4(mesh.vertices[i]);
        v.color = Shade(i < mesh.colors32.size() ? mesh.colors32[i] : Color32(255, 255, 255, 255), factor);
        // For a sprite at x 0.5 with width 0.25, a local u of 0.5 becomes 0.625. Characters keep
        // the full 0..1 rectangle, so their values pass through.
        v.uv0 = {uvRect.x + uv.x * uvRect.width, uvRect.y + uv.y * uvRect.height};
        item.vertices.push_back(v);
      }
      AddQuadIndices(item);
      out.push_back(std::move(item));
    }
  }
}

void CollectParticles(const ParticleSystem& ps, float groupAlpha, int order, std::vector<UIDrawItem>& out) {
  std::vector<ParticleQuad> quads;
  ps.CollectQuads(quads);
  Sprite* sprite = ps.renderer.sprite;
  // Without a sprite or its texture, particles fall back to white squares.
  Texture* texture = sprite && sprite->texture ? sprite->texture : Texture::whiteTexture();
  Rect uv = sprite ? sprite->uvRect() : Rect(0.f, 0.f, 1.f, 1.f);
  for (const ParticleQuad& q : quads) {
    UIDrawItem item;
    item.source = &ps;
    item.texture = texture;
    item.material = ps.renderer.material;
    item.sortingOrder = order;
    float h = q.size * 0.5f;
    float a = q.rotation * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    // Corners run bottom left, top left, top right, bottom right, and uvs must keep the same order
    // or the picture would be twisted.
    const Vector2 corners[4] = {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
    const Vector2 uvs[4] = {uv.min(), {uv.xMin(), uv.yMax()}, uv.max(), {uv.xMax(), uv.yMin()}};
    Color col = q.color;
    col.a *= groupAlpha;
    for (int k = 0; k < 4; ++k) {
      // Turns the corner anticlockwise about the particle's centre: at 90 degrees (-h, -h) moves
      // to (h, -h). The quad's position is then added as CollectQuads gave it, with no further
      // matrix.
      Vector2 p{corners[k].x * c - corners[k].y * s, corners[k].x * s + corners[k].y * c};
      item.vertices.push_back({{q.position.x + p.x, q.position.y + p.y, q.position.z}, Color32(col), uvs[k]});
    }
    AddQuadIndices(item);
    out.push_back(std::move(item));
  }
}

void CollectComponents(const std::vector<Component*>& drawables, int order, std::vector<UIDrawItem>& out) {
  for (Component* c : drawables) {
    float groupAlpha = CanvasGroup::GroupAlpha(c->gameObject());
    if (auto* ps = ComponentCast<ParticleSystem>(c)) {
      // Particles have no graphic tint, so the group alpha alone decides whether they are drawn.
      if (groupAlpha > 0.f) CollectParticles(*ps, groupAlpha, order, out);
      continue;
    }
    auto* g = ComponentCast<Graphic>(c);
    if (!g) continue;
    Color factor = g->tint();
    factor.a *= groupAlpha;
    // Tint and group alpha are combined before this test, so either one at zero hides the graphic
    // before its mesh is fetched.
    if (factor.a <= 0.f) continue;
    if (auto* label = ComponentCast<TextLabel>(g)) {
      // The single-canvas overload runs no update first, so the label brings its glyph meshes up
      // to date here before they are read.
      label->RebuildIfNeeded();
      CollectText(*label, g->transform()->localToWorldMatrix(), factor, order, out);
      continue;
    }
    const VertexHelper& mesh = g->mesh();
    const Matrix4x4& m = g->transform()->localToWorldMatrix();
    if (mesh.currentIndexCount() == 0) continue;
    UIDrawItem item;
    item.source = g;
    item.texture = g->mainTexture();
    item.material = g->material;
    item.sortingOrder = order;
    item.vertices.reserve(mesh.vertices().size());
    for (const UIVertex& v : mesh.vertices())
      item.vertices.push_back({m.MultiplyPoint3x4(v.position), Shade(v.color, factor), v.uv0});
    item.indices = mesh.indices();
    out.push_back(std::move(item));
  }
}

}  // namespace

namespace canvas {

void CollectDrawItems(std::vector<UIDrawItem>& out) {
  // Must come before the loop, since collecting a canvas neither lays it out nor fits it to the
  // screen.
  Canvas::ForceUpdateCanvases();
  for (Canvas* c : Canvas::RootCanvases()) CollectDrawItems(*c, out);
}

void CollectDrawItems(const Canvas& canvas, std::vector<UIDrawItem>& out) {
  std::vector<Component*> drawables;
  Canvas::CollectDrawables(drawables, &canvas);
  CollectComponents(drawables, canvas.sortingOrder, out);
}

}  // namespace canvas
}  // namespace engine
