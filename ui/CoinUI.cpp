/*
 * Plays two one-off image effects at start, a glow that fades out and a coin that lights up and
 * darkens again. Either image may be unset.
 */
#include "ui/CoinUI.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Image.h"
#include "engine/tween/RenderTweens.h"

namespace UI {

void CoinUI::Start() {
  if (engine::Image* glow = _glow.Get()) {
    glow->color.a = 1.f;
    // Full until 0.8 s, gone at 1.3 s.
    engine::RenderTweens::Fade(glow, 0.f, 0.5f).SetDelay(0.8f).SetLink(glow->gameObject());
  }
  if (engine::Image* coin = _coin.Get()) {
    coin->color = engine::Color::black;
    engine::Ref<engine::Image> life(coin);
    // White at 0.15 s, black again at 0.45 s; the image is checked again in between.
    engine::RenderTweens::Color(coin, engine::Color::white, 0.15f).SetLink(coin->gameObject()).OnComplete([life] {
      if (engine::Image* c = life.Get()) engine::RenderTweens::Color(c, engine::Color::black, 0.3f).SetLink(c->gameObject());
    });
  }
}

void CoinUI::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_glow);
  map.Remap(_coin);
}

}  // namespace UI
