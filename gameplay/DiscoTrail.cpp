/*
 * Colours a trail from one given colour and shrinks it away. Init tints the glow with that colour
 * and the base sprite with a paler one from BaseColor, then starts a tween that brings the trails'
 * time down to zero.
 */
#include "gameplay/DiscoTrail.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TrailRenderer.h"
#include "engine/tween/TweenManager.h"

namespace Grid {

void DiscoTrail::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_trails);
  map.Remap(_baseSprite);
  map.Remap(_glowSprite);
}

engine::Color DiscoTrail::BaseColor(engine::Color col) {
  float h = 0.f, s = 0.f, v = 0.f;
  engine::Color::RGBToHSV(col, h, s, v);
  // Hue and value stay and the saturation falls to 60 percent, so 0.5 becomes 0.3.
  engine::Color base = engine::Color::HSVToRGB(h, s * 0.6f, v);
  base.a = 1.f;
  return base;
}

void DiscoTrail::Init(float duration, engine::Color col) {
  if (_glowSprite) _glowSprite->color = col;
  const engine::Color base = BaseColor(col);
  if (_baseSprite) _baseSprite->color = base;
  for (auto& trail : _trails) {
    engine::TrailRenderer* t = trail.Get();
    if (!t) continue;
    t->colorGradient.colorKeys = {{col, 0.f}, {base, 0.3f}};
  }
  engine::Ref<DiscoTrail> self(this);
  engine::TweenManager::Value(1.f, 0.f, duration,
                              [self](float value) {
                                DiscoTrail* disco = self.Get();
                                if (!disco) return;
                                for (auto& trail : disco->_trails) {
                                  // The tween runs for Init's duration but scales the member
                                  // _duration. InQuart starts slowly: halfway through, the factor
                                  // is still 1 - 0.0625 = 0.9375.
                                  if (engine::TrailRenderer* t = trail.Get()) t->time = disco->_duration * value;
                                }
                              })
      .SetEase(engine::Ease::InQuart)
      .SetLink(gameObject());
}

}  // namespace Grid
