/*
 * Creates sprites and derives their local box and texture coordinates from the pixel rect, pivot
 * and scale.
 */
#include "engine/draw/Sprite.h"

#include <deque>
#include <memory>

#include "engine/draw/Texture.h"

namespace engine {

namespace {

std::deque<std::unique_ptr<Sprite>>& Assets() {
  static std::deque<std::unique_ptr<Sprite>> assets;
  return assets;
}

}  // namespace

Sprite::Sprite(std::string spriteName, Texture* texture_, Rect rect_, Vector2 pivot_, float pixelsPerUnit_)
    : texture(texture_), rect(rect_), pivot(pivot_), pixelsPerUnit(pixelsPerUnit_ > 0.f ? pixelsPerUnit_ : 100.f) {
  name = std::move(spriteName);
}

Sprite* Sprite::Create(const std::string& spriteName, Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  // Entries are never removed, so the returned pointer stays good as the list grows.
  Assets().push_back(std::make_unique<Sprite>(spriteName, texture, rect, pivot, pixelsPerUnit));
  return Assets().back().get();
}

Bounds Sprite::bounds() const {
  Vector2 size = worldSize();
  // A pivot of (0.5, 0) on a 1 by 2 sprite puts the centre at (0, 1).
  Vector3 center((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.f);
  return Bounds(center, Vector3(size.x, size.y, 0.f));
}

Rect Sprite::uvRect() const {
  if (!texture || texture->width <= 0 || texture->height <= 0) return Rect(0.f, 0.f, 1.f, 1.f);
  float w = static_cast<float>(texture->width);
  float h = static_cast<float>(texture->height);
  // The rect counts down from the top, v counts up: 32 pixels at y = 0 of a 128 high texture start
  // at v = 0.75.
  return Rect(rect.x / w, 1.f - (rect.y + rect.height) / h, rect.width / w, rect.height / h);
}

}  // namespace engine
