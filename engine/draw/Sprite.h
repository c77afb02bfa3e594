#pragma once
// A rectangle of a texture shown in the world: where it sits in the texture, its pivot and how
// many texture pixels make one world unit.

#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/draw/Geometry.h"

namespace engine {

class Texture;

class Sprite final : public Object {
 public:
  Sprite() = default;
  Sprite(std::string spriteName, Texture* texture_, Rect rect_, Vector2 pivot_ = Vector2(0.5f, 0.5f),
         float pixelsPerUnit_ = 100.f);

  // A run-long sprite asset.
  static Sprite* Create(const std::string& spriteName, Texture* texture, Rect rect, Vector2 pivot = Vector2(0.5f, 0.5f),
                        float pixelsPerUnit = 100.f);

  Texture* texture = nullptr;
  Rect rect;                            // texture pixels, origin at the texture's top left
  Vector2 pivot = Vector2(0.5f, 0.5f);  // normalised, from the bottom left of the rect
  float pixelsPerUnit = 100.f;
  Vector4 border;                       // nine-slice margins in pixels: left, bottom, right, top

  // Size in world units at scale one.
  Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // Box around the sprite in its own space (the pivot at the origin).
  Bounds bounds() const;
  // The rect in texture coordinates 0..1 with v growing upwards (x, y = bottom left corner).
  Rect uvRect() const;
};

}  // namespace engine
