/*
 * Turns the board's path length into a fill, a counter and highlighted ticks. OnEnable finds the
 * highest threshold, builds the ticks, empties the bar and subscribes to the board; each change
 * then passes through SetFillBarProgression and HighlightPetitTaquet. The two share _desintegrate,
 * which marks the release of a path long enough to earn a power-up. The code relies on the
 * power-up list being sorted by rising MatchCount. OnHide and OnDestroy end the subscription.
 */
#include "ui/PathPUBar.h"

#include <string>

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextLabel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "ui/PetitTaquet.h"

namespace UI {

namespace {

// Shorter paths show the not-enough sprite; it also sets the width of the minimum zone behind the
// bar.
constexpr int MIN_PATH = 3;
constexpr float TICK_Y = -20.f;
constexpr float MIN_BG_HEIGHT = 43.f;
const engine::Color BLINK_COLOR{0.2f, 0.2f, 0.f, 1.f};

// The pointer leads into the GameManager's own list and is null without a manager, so callers
// check it and do not keep it.
const std::vector<GameManager::PowerUpData>* PowerUps() {
  GameManager* game = GameManager::Instance();
  return game ? &game->PowerUps() : nullptr;
}

// Gives 0 for a null transform or one that is not a RectTransform.
float RectWidth(const engine::Transform* t) {
  auto* rt = dynamic_cast<const engine::RectTransform*>(t);
  return rt ? rt->rect().width : 0.f;
}

}  // namespace

void PathPUBar::OnEnable() {
  // Must come before the ticks are built, since their positions divide by the highest threshold.
  RefreshHighestMatchCount();
  InitPetitTaquets();
  // A path left over from before the bar was hidden is no release: the bar starts empty.
  _lastCount = 0;
  SetFillBarProgression(0, true);
  if (engine::TextLabel* counter = _counter.Get()) counter->text = std::to_string(0);
  Unsubscribe();  // never twice on one board
  if (Grid::LevelView* board = GameLevelView()) {
    engine::Ref<PathPUBar> self(this);
    // The token and the board are kept together, because Unsubscribe needs both to remove this
    // listener.
    _pathToken = board->OnPathCountChanged.Subscribe([self](int count) {
      if (PathPUBar* bar = self.Get()) bar->OnPathCountChanged(count);
    }, this);
    _board.Reset(board);
  }
}

void PathPUBar::OnDestroy() { Unsubscribe(); }

void PathPUBar::Unsubscribe() {
  if (Grid::LevelView* board = _board.Get(); board && _pathToken) board->OnPathCountChanged.Unsubscribe(_pathToken);
  _pathToken = {};
  _board.Reset();
}

void PathPUBar::RefreshHighestMatchCount() {
  if (const auto* powerUps = PowerUps()) {
    // The maximum starts from the stored value, so repeated calls can raise it but not lower it.
    for (const auto& entry : *powerUps) _highestMatchCount = std::max<int>(_highestMatchCount, entry.MatchCount);
  }
}

void PathPUBar::InitPetitTaquets() {
  // Ticks from an earlier enable are destroyed first, or each enable would add another set.
  for (const auto& tick : _petitTaquets) {
    if (PetitTaquet* t = tick.Get()) engine::Destroy(t->gameObject());
  }
  _petitTaquets.clear();
  _hasTickList = true;
  GameManager* game = GameManager::Instance();
  PetitTaquet* tickTemplate = petitTaquetTemplate.Get();
  if (game && tickTemplate) {
    for (const auto& entry : game->PowerUps()) {
      PetitTaquet* tick = engine::Instantiate(tickTemplate, _barRT.Get());
      tick->gameObject()->SetActive(true);
      // An entry without power-ups gets a tick with no picture; calling front on its empty list
      // would be undefined.
      engine::Sprite* sprite = entry.PowerUp.empty() ? nullptr : game->GetItemData(entry.PowerUp.front()).Image;
      tick->Init(sprite, entry.MatchCount);
      _petitTaquets.emplace_back(tick);
      tick->transform()->SetLocalPosition({ComputePetitTaquetX(entry.MatchCount), TICK_Y, 0.f});
    }
  }
  if (engine::RectTransform* bg = _mininmumBarBG.Get(); bg && _highestMatchCount > 0) {
    const float w = _fillBar ? RectWidth(_fillBar->transform()) : 0.f;
    // The zone ends where a path of MIN_PATH fills the bar, less 8 units. With a highest threshold
    // of 12 and a width of 300 that is 3 / 12 * 300 - 8 = 67.
    bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                  static_cast<float>(MIN_PATH) / static_cast<float>(_highestMatchCount) * w - 8.f);
    bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, MIN_BG_HEIGHT);
  }
}

void PathPUBar::ClearPetitTaquets() {
  if (!_hasTickList) return;
  for (const auto& tick : _petitTaquets) {
    if (PetitTaquet* t = tick.Get()) engine::Destroy(t->gameObject());
  }
  _petitTaquets.clear();
  // Highlighting does nothing from here until InitPetitTaquets runs again.
  _hasTickList = false;
}

float PathPUBar::ComputePetitTaquetX(int matchCount) const {
  const float w = RectWidth(_barRT.Get());
  if (_highestMatchCount <= 0) return -0.5f * w;
  // Shifts the share of the width so that 0 is the centre. With a width of 400 and a highest
  // threshold of 10, a count of 5 gives 0 and 10 gives 200.
  return w * (static_cast<float>(matchCount) / static_cast<float>(_highestMatchCount)) - 0.5f * w;
}

void PathPUBar::OnPathCountChanged(int count) {
  // Goes before the highlight, which reads the _desintegrate flag this call sets or clears.
  SetFillBarProgression(count, false);
  if (engine::TextLabel* counter = _counter.Get()) counter->text = std::to_string(count);
  HighlightPetitTaquet(count);
}

void PathPUBar::SetFillBarProgression(int count, bool instant) {
  engine::Image* fill = _fillImage.Get();
  engine::Slider* slider = _fillBar.Get();
  // Stops a release fade that is still running, which would keep lowering the alpha of the new
  // path's fill.
  if (fill) engine::TweenManager::KillByTarget(fill);
  if (fill && !_blinkBarTween.IsActive()) fill->color = engine::Color::black;
  // A release leaves the slider at its old length while it fades, so the next change starts it
  // from 0.
  if (_desintegrate) {
    if (slider) slider->SetValue(0.f);
    _desintegrate = false;
  }

  // With a highest threshold of 10, a count of 2 is not enough, 3 to 9 is normal and 10 or more is
  // full.
  engine::Sprite* sprite = count < MIN_PATH                ? _notEnoughSprite
                           : count < _highestMatchCount ? _normalSprite
                                                        : _fullSprite;
  const float to = _highestMatchCount > 0 ? static_cast<float>(count) / static_cast<float>(_highestMatchCount) : 0.f;

  const auto* powerUps = PowerUps();
  // The first entry is taken as the lowest threshold, and _lastCount still holds the length before
  // this change.
  const bool earned = powerUps && !powerUps->empty() && _lastCount >= powerUps->front().MatchCount;
  // A drop to 0 from an earning length is a release. With thresholds 5 and 10, going from 6 to 0
  // fades the fill, from 10 to 0 also plays the particles, and from 4 to 0 just animates the bar
  // down.
  if (to <= 0.f && earned) {
    if (_lastCount >= _highestMatchCount) {
      if (engine::ParticleSystem* particle = _particle.Get()) particle->Play();
    }
    _lastCount = count;
    if (fill) engine::RenderTweens::Fade(fill, 0.f, 0.25f);
    // Stopping the fill tween freezes the bar at its length, so it fades out in place.
    _fillBarTween.Kill();
    _blinkBarTween.Kill();
    _blinkBarTween = {};
    _desintegrate = true;
    return;
  }

  if (instant) {
    if (slider) slider->SetValue(to);
    if (fill) fill->sprite = sprite;
  } else {
    _fillBarTween.Kill();
    const float from = slider ? slider->value() : 0.f;
    engine::Ref<engine::Slider> sliderRef(slider);
    engine::Ref<engine::Image> fillRef(fill);
    // Starts at the slider's present value, so a change in the middle of an animation continues
    // without a jump.
    _fillBarTween = engine::TweenManager::Value(from, to, 0.2f, [sliderRef, fillRef, sprite](float v) {
                      if (engine::Slider* s = sliderRef.Get()) s->SetValue(v);
                      if (engine::Image* f = fillRef.Get()) f->sprite = sprite;
                    }).SetLink(gameObject());
  }

  if (to >= 1.f) {
    // A path growing past the highest threshold keeps its running blink instead of restarting it.
    if (!_blinkBarTween.IsActive()) {
      engine::Ref<engine::Image> fillRef(fill);
      _blinkBarTween = engine::TweenManager::Value(0.f, 1.f, 0.35f, [fillRef](float v) {
                         if (engine::Image* f = fillRef.Get()) {
                           f->color = engine::Color::LerpUnclamped(engine::Color::black, BLINK_COLOR, v);
                         }
                       })
                           .SetLoops(-1, engine::LoopType::Yoyo)
                           .SetLink(gameObject());
    }
  } else if (_blinkBarTween.IsActive()) {
    _blinkBarTween.Kill();
    _blinkBarTween = {};
    // The blink may stop at any shade, so the plain colour is put back.
    if (fill) fill->color = engine::Color::black;
  }
  _lastCount = count;
}

void PathPUBar::HighlightPetitTaquet(int count) {
  if (!_hasTickList || _petitTaquets.empty()) return;
  if (_desintegrate) {
    PetitTaquet* chosen = nullptr;
    for (const auto& tick : _petitTaquets) {
      PetitTaquet* t = tick.Get();
      // The tick still lit from the last length before the release is the one earned.
      if (t && t->Highlight()) {
        chosen = t;
        break;
      }
    }
    // With no tick lit, the first one is activated instead.
    if (!chosen) chosen = _petitTaquets.front().Get();
    if (chosen) chosen->Activate();
    return;
  }
  bool found = false;
  // Walks from the longest threshold down so that a single tick lights. With 5, 8 and 10 and a
  // count of 9, the 10 is too long, 8 lights and 5 goes off.
  for (auto it = _petitTaquets.rbegin(); it != _petitTaquets.rend(); ++it) {
    PetitTaquet* t = it->Get();
    if (!t) continue;
    const bool reached = !found && t->Value <= count;
    if (reached) found = true;
    t->SetHighlight(reached);
  }
}

void PathPUBar::OnHide() {
  ClearPetitTaquets();
  Unsubscribe();
}

void PathPUBar::RemapReferences(const engine::CloneMap& map) {
  map.Remap(petitTaquetTemplate);
  map.Remap(_fillBar);
  map.Remap(_fillImage);
  map.Remap(_counter);
  map.Remap(_barRT);
  map.Remap(_mininmumBarBG);
  map.Remap(_particle);
}

}  // namespace UI
