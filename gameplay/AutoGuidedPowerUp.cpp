/*
 * Launches a guided power-up as one or more flyers and carries them from take-off to delivery.
 * MatchDisappear starts the launch, the end of the rise calls SeekAndDestroy, UpdateTarget picks a
 * cell, FlyToTarget moves there, and OnTargetReached delivers through DestroyTarget or picks
 * again. LateUpdate runs beside the tweens to retarget a flyer or remove a stuck one. The flyers
 * share the _currentlyFlying list, through which Expedite and CleanupFlyingAutoguideds end flights
 * early. Completion callbacks hold an engine::Ref and test it, because the flyer may be gone
 * before they run.
 */
#include "gameplay/AutoGuidedPowerUp.h"

#include <algorithm>
#include <cmath>

#include "board/CellView.h"
#include "board/Level.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TestReset.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"

namespace {

// Flyers keep to this depth in front of the board.
constexpr float FLIGHT_Z = -2.f;
constexpr float TILT_DEGREES = 15.f;

// The flyers launched and not yet destroyed, in launch order, so that settling the board
// delivers in a fixed order. A flyer leaves it when it is destroyed.
std::vector<AutoGuidedPowerUp*> _currentlyFlying;

void Haptic(HapticKind kind) {
  if (GameManager* game = GameManager::Instance()) game->TriggerHaptics(kind, false);
}

void StopHelico() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Stop("Helico");
}

// A child effect plays on its own where it stands and goes after two seconds.
void PlayDetached(engine::GameObject* fx, const engine::Vector3* at) {
  if (!fx) return;
  fx->SetActive(true);
  if (at) fx->transform()->SetPosition(*at);
  // Without a parent the effect outlives the flyer, whose object is often destroyed before the two
  // seconds are up.
  fx->transform()->SetParent(nullptr, true);
  engine::Destroy(fx, 2.f);
}

}  // namespace

void AutoGuidedPowerUp::RemapReferences(const engine::CloneMap& map) {
  // A clone's references into the copied tree must point at the clone's own children; otherwise a
  // cloned flyer would detach and play the effects of the original.
  SpriteVisual::RemapReferences(map);
  map.Remap(Payload);
  map.Remap(PayLoadSprite);
  map.Remap(TakeOffFX);
  map.Remap(ImpactFX);
}

// ---- the registry ----

bool AutoGuidedPowerUp::CurrentlyFlying() { return !_currentlyFlying.empty(); }

void AutoGuidedPowerUp::Expedite() {
  // The loop walks a copy, because a delivery may change _currentlyFlying and invalidate its
  // iterators. A flyer launched meanwhile is not in the copy, so this call does not deliver it.
  const std::vector<AutoGuidedPowerUp*> flying = _currentlyFlying;
  for (AutoGuidedPowerUp* flyer : flying) {
    // A flyer that delivered stays listed until the frame's end takes it.
    const bool listed = std::find(_currentlyFlying.begin(), _currentlyFlying.end(), flyer) != _currentlyFlying.end();
    // The list is checked before the pointer is followed: an entry that has left the list may
    // already be destroyed.
    if (listed && !flyer->_targetDestroyed) flyer->DestroyTarget();
  }
}

void AutoGuidedPowerUp::CleanupFlyingAutoguideds() {
  const std::vector<AutoGuidedPowerUp*> flying = _currentlyFlying;
  // Clearing the list first makes CurrentlyFlying false at once, without waiting for the objects
  // to go. With _isFlying off as well, FlightStep returns early and OnDestroy skips its search.
  _currentlyFlying.clear();
  for (AutoGuidedPowerUp* flyer : flying) {
    flyer->_isFlying = false;
    // Inactive at once: its step must not start a flight before the frame's end takes it.
    flyer->gameObject()->SetActive(false);
    engine::Destroy(flyer->gameObject());
  }
}

// ---- firing ----

float AutoGuidedPowerUp::MatchDisappear(float& destroyDelay) {
  // Instant play delivers on the spot, with no clones and no flight, and asks for no delay before
  // the piece goes or the board collapses.
  if (Grid::LevelView::InstantPlay) {
    DestroyImmediate();
    destroyDelay = 0.f;
    return 0.f;
  }
  // The flyers no longer follow the piece; the piece leaves a visual that left it alone.
  transform()->SetParent(nullptr, true);
  // This visual is one of the flyers, so the loop makes Multiplication - 1 copies: with 3 it runs
  // for i = 0 and 1, and the launch after it is the third flyer. Copying comes before that launch,
  // so a copy starts from a visual that has not taken off yet.
  if (Multiplication >= 2) {
    for (int i = 0; i <= Multiplication - 2; ++i) {
      engine::GameObject* copy =
          engine::Instantiate(gameObject(), transform()->position(), engine::Quaternion::identity);
      auto* clone = copy->GetComponent<AutoGuidedPowerUp>();
      if (!clone) continue;
      clone->Launch(true);
      // Launch calls SetOrder, so the offset that separates the clones is added after it. With
      // three flyers the clones get +0 and +1.
      if (engine::Renderer* r = clone->renderer()) r->sortingOrder += i;
    }
    Launch(true);
  } else {
    Launch(false);
  }
  PlayDetached(TakeOffFX.Get(), nullptr);
  // The effect now lives by itself and is due to be destroyed, so the flyer lets go of it.
  TakeOffFX.Reset();
  engine::Ref<AutoGuidedPowerUp> self(this);
  if (GameManager* game = GameManager::Instance()) {
    game->WaitForEndOfFrameAndDo([self] {
      if (AutoGuidedPowerUp* flyer = self.Get()) flyer->PlayDestroySound(0.25f);
    });
  }
  destroyDelay = DestroyDelay;
  return CollapseDelay;
}

// Puts the flyer on the list, moves it to the front layer and starts the rise, whose completion
// begins the seeking. scaleUp is set when several flyers start together and gives a larger,
// overshooting scale.
void AutoGuidedPowerUp::Launch(bool scaleUp) {
  engine::Renderer* main = renderer();
  if (main) {
    if (auto* animator = main->gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger(Launch1);
  }
  engine::TransformTweens::Scale(transform(), scaleUp ? 1.5f : 1.2f, 0.3f)
      .SetEase(scaleUp ? engine::Ease::OutBack : engine::Ease::InQuad)
      .SetLink(gameObject());
  _isFlying = true;
  // A flyer is listed once at most; OnDestroy relies on this, as it erases a single entry.
  if (std::find(_currentlyFlying.begin(), _currentlyFlying.end(), this) == _currentlyFlying.end())
    _currentlyFlying.push_back(this);
  ResetClipPlane();
  SetOrder(true);
  SetMaskable(false);
  if (main) main->sortingLayerName = "FrontFlying";
  // The component stays enabled: its own step watches the flight (the sorting order is held
  // while it flies, see LateUpdate).
  const engine::Vector3 rise(engine::Random::Range(-0.2f, 0.2f), 0.35f, -2.f);
  engine::Ref<AutoGuidedPowerUp> self(this);
  // The rise is not kept in _flyTween. FlightStep does not mistake it for a dead flight because
  // _target is still empty during the rise.
  engine::TransformTweens::Move(transform(), transform()->position() + rise, 0.45f)
      .SetEase(engine::Ease::InOutQuad)
      .SetLink(gameObject())
      .OnComplete([self] {
        if (AutoGuidedPowerUp* flyer = self.Get()) flyer->SeekAndDestroy();
      });
  if (engine::SpriteRenderer* payload = PayLoadSprite.Get()) {
    engine::TransformTweens::PunchRotation(payload->transform(), engine::Vector3(0.f, 0.f, 60.f), 1.5f, 3, 1.f)
        .SetDelay(0.08f)
        .SetLink(gameObject());
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->Play("HelicoStart", false, 1.f, 1.f);
  Haptic(HapticKind::ImpactMedium);
}

// ---- seeking ----

void AutoGuidedPowerUp::SeekAndDestroy() {
  _seekAndDestroy = true;
  UpdateTarget();
}

// A payload passes itself to the board so that the choice suits its pattern. Null means that there
// is no board or that the board offered no cell.
Grid::CellView* AutoGuidedPowerUp::FindCandidate() const {
  Grid::LevelView* board = GameLevelView();
  if (!board) return nullptr;
  if (ItemVisual* payload = Payload.Get()) return board->GetRandomAutoGuidedTarget(payload);
  return board->GetRandomAutoGuidedTarget();
}

void AutoGuidedPowerUp::UpdateTarget() {
  Grid::CellView* candidate = FindCandidate();
  // A candidate equal to the current target leaves the running flight alone, and a search that
  // finds nothing keeps the old target.
  if (candidate && candidate != _target.Get()) {
    _target = engine::Ref<Grid::CellView>(candidate);
    FlyToTarget(candidate->transform()->position());
  }
  // With no cell to aim at, DestroyTarget hits nothing and just ends the flyer with its impact
  // effect.
  if (!_target.Get()) {
    _seekAndDestroy = false;
    DestroyTarget();
  }
}

void AutoGuidedPowerUp::FlyToTarget(engine::Vector3 target) {
  // A retarget can come in mid-flight; the old tween must stop first, or two tweens would move the
  // same transform.
  _flyTween.Kill();
  engine::Vector3 at = transform()->position();
  at.z = FLIGHT_Z;
  transform()->SetPosition(at);
  const engine::Vector3 end(target.x, target.y, FLIGHT_Z);
  const float distance = engine::Vector2(end.x - at.x, end.y - at.y).magnitude();
  float duration = 0.f;
  engine::Tween flight;
  // The first flight curves through a midpoint pushed aside by at most one unit, and later ones go
  // straight. For a distance of 4 the first takes 0.15 * 4 + 0.5 to 0.75, so 1.1 to 1.35 seconds;
  // a later one takes 0.25 * 4 + 0.2 to 0.5, so 1.2 to 1.5 seconds.
  if (firstFlight) {
    firstFlight = false;
    const engine::Vector3 swerve = engine::Random::insideUnitSphere().normalized();
    const engine::Vector3 middle((at.x + end.x) * 0.5f + swerve.x, (at.y + end.y) * 0.5f + swerve.y, FLIGHT_Z);
    duration = 0.15f * distance + engine::Random::Range(0.5f, 0.75f);
    flight = engine::TransformTweens::Path(transform(), {middle, end}, duration, engine::PathType::CatmullRom, 10)
                 .SetEase(engine::Ease::InQuad);
  } else {
    duration = 0.25f * distance + engine::Random::Range(0.2f, 0.5f);
    flight = engine::TransformTweens::Move(transform(), end, duration).SetEase(engine::Ease::InSine);
  }
  engine::Ref<AutoGuidedPowerUp> self(this);
  // The handle is kept so that the next FlyToTarget can kill this flight and FlightStep can tell
  // whether it still plays.
  _flyTween = flight.SetLink(gameObject()).OnComplete([self] {
    if (AutoGuidedPowerUp* flyer = self.Get()) flyer->OnTargetReached();
  });
  FlyHaptics(duration);
}

void AutoGuidedPowerUp::FlyHaptics(float duration) {
  // The division is cut to whole ticks: a flight of 1.25 seconds gives 12, the last at 1.1
  // seconds, and one shorter than 0.1 seconds gives none.
  const int ticks = static_cast<int>(duration / 0.1f);
  for (int i = 0; i < ticks; ++i) {
    engine::TweenManager::DelayedCall(static_cast<float>(i) * 0.1f, [] { Haptic(HapticKind::ImpactLight); })
        .SetLink(gameObject());
  }
}

void AutoGuidedPowerUp::OnTargetReached() {
  Grid::LevelView* board = GameLevelView();
  Grid::CellView* target = _target.Get();
  // The target is checked again on arrival, since the board may have changed during the flight.
  if (target && board && board->IsValidAutoGuidedTarget(target)) {
    DestroyTarget();
  } else if (target) {
    // Another effect took it meanwhile.
    _target = engine::Ref<Grid::CellView>();
    // With the old target cleared, UpdateTarget flies to whatever candidate it finds, and if there
    // is none it ends the flyer instead of holding on to a taken cell.
    UpdateTarget();
  } else {
    DestroyTarget();
  }
  StopHelico();
}

// ---- delivery ----

void AutoGuidedPowerUp::DestroyTarget() {
  // Set before the hit, so that an Expedite set off by the hit cannot deliver this flyer twice. It
  // also stops FlightStep until the frame's end removes the object.
  _targetDestroyed = true;
  if (Grid::CellView* target = _target.Get()) {
    if (ItemVisual* payload = Payload.Get()) {
      SpriteVisual::InstantiatePowerUp(payload, target);
    } else if (Grid::LevelView* board = GameLevelView()) {
      board->HitCellItem(target, 0.f, false, 0, Grid::LevelView::NextMatchId(), std::nullopt, false);
    }
  }
  // Under instant play the object survives, since DestroyImmediate may deliver with it several
  // times and Reset prepares it for reuse.
  if (Grid::LevelView::InstantPlay) return;
  StopHelico();
  if (engine::GameObject* impact = ImpactFX.Get()) {
    const engine::Vector3 at = renderer() ? renderer()->transform()->position() : transform()->position();
    PlayDetached(impact, &at);
    ImpactFX.Reset();
  }
  engine::Destroy(gameObject());
}

void AutoGuidedPowerUp::DestroyImmediate() {
  // One visual stands in for all its flyers, so a Multiplication of 3 gives up to three
  // deliveries. The target is chosen anew each round because the hit before may have changed the
  // board; if no candidate turns up, the last target is used again while it exists.
  for (int i = 0; i < Multiplication; ++i) {
    if (Grid::CellView* candidate = FindCandidate()) _target = engine::Ref<Grid::CellView>(candidate);
    if (_target.Get()) DestroyTarget();
  }
}

// ---- the flyer's own step ----

void AutoGuidedPowerUp::LateUpdate() {
  // While it flies the order it took at the launch holds.
  if (!_isFlying) SpriteVisual::LateUpdate();
  FlightStep();
}

void AutoGuidedPowerUp::FlightStep() {
  if (!_isFlying || _targetDestroyed) return;
  Grid::LevelView* board = GameLevelView();
  // If the board offers no replacement, the flight goes on to the old cell and OnTargetReached
  // decides there.
  if (_seekAndDestroy && board && !board->IsValidAutoGuidedTarget(_target.Get())) {
    if (Grid::CellView* candidate = board->GetRandomAutoGuidedTarget()) {
      _target = engine::Ref<Grid::CellView>(candidate);
      FlyToTarget(candidate->transform()->position());
    }
  }
  Grid::CellView* target = _target.Get();
  if (!target) return;
  // A target without a playing flight means that no completion will come to deliver, so the flyer
  // is removed without a hit.
  if (!_flyTween.IsPlaying()) {
    engine::Log::Warning("Auto guided unstuck");
    _targetDestroyed = true;
    engine::Destroy(gameObject());
    return;
  }
  // A target to the right tilts the flyer by -15 degrees, any other by +15. The turn covers a
  // share of the remaining angle: at 0.02 seconds a frame it is 4 percent.
  const float tilt = target->transform()->position().x > transform()->position().x ? -TILT_DEGREES : TILT_DEGREES;
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::Euler(0.f, 0.f, tilt),
                                                     2.f * engine::Time::deltaTime()));
}

void AutoGuidedPowerUp::OnDestroy() {
  // The list holds raw pointers, so a flyer has to take itself off here before its memory goes.
  if (_isFlying) {
    auto it = std::find(_currentlyFlying.begin(), _currentlyFlying.end(), this);
    if (it != _currentlyFlying.end()) _currentlyFlying.erase(it);
  }
  StopHelico();
}

void AutoGuidedPowerUp::Reset() {
  SpriteVisual::Reset();
  // A visual that fired under instant play goes back to its pool with a fresh flight.
  _seekAndDestroy = false;
  _target = engine::Ref<Grid::CellView>();
  // A flight left running would keep moving the pooled visual.
  _flyTween.Kill();
  firstFlight = true;
  _targetDestroyed = false;
}

float AutoGuidedPowerUp::ClampToLevelWidth(float x) const {
  Grid::LevelView* board = GameLevelView();
  const int width = board && board->Level() ? board->Level()->Width() : 0;
  // A board 9 cells wide allows -0.5 to 9.5; without a board the width counts as 0 and the range
  // is -0.5 to 0.5.
  return std::clamp(x, -0.5f, static_cast<float>(width) + 0.5f);
}

// The flyers are gone by then; only the list is left.
ENGINE_RESET_FOR_TESTS(AutoGuidedPowerUp) { _currentlyFlying.clear(); }
