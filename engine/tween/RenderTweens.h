#pragma once
// Tween shortcuts for renderers, canvas graphics and groups, and materials. Each has the
// object as its target and stops quietly once the object is destroyed.

#include <string>

#include "engine/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;
class TextMesh;
class Graphic;
class CanvasGroup;
class Material;

class RenderTweens {
 public:
  static Tween Color(SpriteRenderer* renderer, const engine::Color& end, float duration);
  static Tween Fade(SpriteRenderer* renderer, float alpha, float duration);
  static Tween Color(TextMesh* text, const engine::Color& end, float duration);
  static Tween Fade(TextMesh* text, float alpha, float duration);
  static Tween Color(Graphic* graphic, const engine::Color& end, float duration);
  static Tween Fade(Graphic* graphic, float alpha, float duration);
  static Tween Fade(CanvasGroup* group, float alpha, float duration);
  // A material's "_Color", or a named colour or float property.
  static Tween Color(Material* material, const engine::Color& end, float duration);
  static Tween Color(Material* material, const std::string& property, const engine::Color& end, float duration);
  static Tween Fade(Material* material, float alpha, float duration);
  static Tween Float(Material* material, const std::string& property, float end, float duration);
};

}  // namespace engine
