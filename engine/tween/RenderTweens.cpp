/*
 * Builds tweens of colour, alpha and float properties by giving TweenManager::ToOn a target
 * object, a getter, a setter, an end value and a duration. Objects with a public color field share
 * two templates, while canvas groups and materials have their own lambdas. A null object throws
 * std::invalid_argument before a tween is created. The lambdas hold raw pointers, so they depend
 * on the object also being passed as the tween's target.
 */
#include "engine/tween/RenderTweens.h"

#include <stdexcept>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/draw/Material.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Fails in the caller's own call; otherwise a null would surface only when a getter or setter
// dereferences it.
template <class T>
T* Checked(T* object) {
  if (!object) throw std::invalid_argument("Tween target is null");
  return object;
}

// Colour and alpha of anything with a public `color` field.
template <class T>
Tween ColorField(T* object, const engine::Color& end, float duration) {
  Checked(object);
  return TweenManager::ToOn(
      object, [object] { return object->color; }, [object](engine::Color c) { object->color = c; }, end, duration);
}

// Writes only the alpha, so red, green and blue can be changed by other code while the fade runs.
// ColorField writes all four, alpha included.
template <class T>
Tween AlphaField(T* object, float alpha, float duration) {
  Checked(object);
  return TweenManager::ToOn(
      object, [object] { return object->color.a; }, [object](float a) { object->color.a = a; }, alpha, duration);
}

}  // namespace

Tween RenderTweens::Color(SpriteRenderer* renderer, const engine::Color& end, float duration) {
  return ColorField(renderer, end, duration);
}
Tween RenderTweens::Fade(SpriteRenderer* renderer, float alpha, float duration) {
  return AlphaField(renderer, alpha, duration);
}
Tween RenderTweens::Color(TextMesh* text, const engine::Color& end, float duration) {
  return ColorField(text, end, duration);
}
Tween RenderTweens::Fade(TextMesh* text, float alpha, float duration) { return AlphaField(text, alpha, duration); }

Tween RenderTweens::Color(Graphic* graphic, const engine::Color& end, float duration) {
  return ColorField(graphic, end, duration);
}
Tween RenderTweens::Fade(Graphic* graphic, float alpha, float duration) { return AlphaField(graphic, alpha, duration); }

Tween RenderTweens::Fade(CanvasGroup* group, float alpha, float duration) {
  Checked(group);
  return TweenManager::ToOn(
      group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration);
}

Tween RenderTweens::Color(Material* material, const engine::Color& end, float duration) {
  Checked(material);
  return TweenManager::ToOn(
      material, [material] { return material->color(); }, [material](engine::Color c) { material->SetColor(c); }, end,
      duration);
}

Tween RenderTweens::Color(Material* material, const std::string& property, const engine::Color& end, float duration) {
  Checked(material);
  // The property name is captured by value because the lambdas are used after this call returns,
  // when the caller's string may be gone.
  return TweenManager::ToOn(
      material, [material, property] { return material->GetColor(property); },
      [material, property](engine::Color c) { material->SetColor(property, c); }, end, duration);
}

Tween RenderTweens::Fade(Material* material, float alpha, float duration) {
  Checked(material);
  return TweenManager::ToOn(
      material, [material] { return material->color().a; },
      [material](float a) {
        // The colour is read afresh at each write, so a change made to its other components during
        // the fade is kept.
        engine::Color c = material->color();
        c.a = a;
        material->SetColor(c);
      },
      alpha, duration);
}

Tween RenderTweens::Float(Material* material, const std::string& property, float end, float duration) {
  Checked(material);
  return TweenManager::ToOn(
      material, [material, property] { return material->GetFloat(property); },
      [material, property](float v) { material->SetFloat(property, v); }, end, duration);
}

}  // namespace engine
