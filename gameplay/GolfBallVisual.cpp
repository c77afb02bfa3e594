/*
 * Sends the ball to its objective some time after the callback given to Bind runs, and keeps two
 * glow sprites faded and sorted around it. Init stores a handle to the piece, and the delayed call
 * resolves that handle again before flying.
 */
#include "gameplay/GolfBallVisual.h"

#include <cmath>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TweenManager.h"

void GolfBallVisual::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_glow);
  map.Remap(_innerGlow);
}

void GolfBallVisual::Init(Grid::Item* item) {
  _item = Grid::ItemHandle(item);
  // Both callbacks run later than Init, so they capture a Ref and check it rather than hold a bare
  // this pointer.
  engine::Ref<GolfBallVisual> self(this);
  Bind([self] {
    GolfBallVisual* golf = self.Get();
    if (!golf) return;
    engine::TweenManager::DelayedCall(golf->_flyDelay,
                                      [self] {
                                        GolfBallVisual* g = self.Get();
                                        Grid::Item* piece = g ? g->_item.Get() : nullptr;
                                        if (piece) piece->FlyToObjective(g->_flyCurve, nullptr);
                                      })
        .SetLink(golf->gameObject());
  });
}

void GolfBallVisual::OnMatchHighlight(bool state) {
  engine::SpriteRenderer* glow = _glow.Get();
  engine::SpriteRenderer* inner = _innerGlow.Get();
  if (glow) {
    // Ending the running fade first keeps quick on and off highlights from leaving two tweens
    // pulling at one alpha.
    engine::TweenManager::KillByTarget(glow);
    engine::RenderTweens::Fade(glow, state ? 1.f : 0.f, 0.1f).SetLink(glow->gameObject());
  }
  if (inner) {
    engine::TweenManager::KillByTarget(inner);
    engine::RenderTweens::Fade(inner, state ? 0.5f : 0.f, 0.1f).SetLink(inner->gameObject());
  }
}

void GolfBallVisual::LateUpdate() {
  const engine::Vector3 p = transform()->position();
  // Lower y gives a higher order, and x decides within a row: at (2, 3) the order is 2 - 300 =
  // -298, so the glow gets -299 and the inner glow -297.
  const int order = static_cast<int>(std::floor(p.x - 100.f * p.y));
  if (_glow) _glow->sortingOrder = order - 1;
  if (_innerGlow) _innerGlow->sortingOrder = order + 1;
}
