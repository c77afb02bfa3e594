#pragma once
// Draws a sprite on the transform: its pivot at the origin, one world unit per pixelsPerUnit
// texture pixels, tinted by `color`.

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

namespace engine {

// Simple draws the sprite at its own size; Sliced stretches it to `size`, keeping the
// sprite's nine-slice borders unscaled; Tiled is drawn as Sliced.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer)

 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer& other) = default;

  Sprite* sprite = nullptr;
  Color color = Color(1.f, 1.f, 1.f, 1.f);
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;

  // World size of the drawn quad before the transform's scale: the sprite's own size in
  // Simple mode, the set size otherwise.
  Vector2 size() const;
  void SetSize(Vector2 value) { _size = value; }

  Bounds bounds() const override;
  void CollectBatches(std::vector<DrawBatch>& out) const override;

 private:
  Vector2 _size;
};

}  // namespace engine
