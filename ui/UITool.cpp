/*
 * Moves interface objects about with tweens: single flights to a target, batches of spawned items,
 * a floating "+value" label, and panels sliding in or out. The flights take over the object they
 * are given: on arrival they run the caller's callback, then shrink the object and destroy it.
 * Since objects can vanish while a tween runs, the delayed steps hold a Ref and look it up again
 * before touching anything. GetMoveDurationWithConstantSpeed supplies a duration for these flights
 * and needs the in-level screen to exist.
 */
#include "ui/UITool.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "ui/FlyToUIAnimations.h"
#include "ui/IngameScreen.h"
#include "ui/UIController.h"

namespace UI {

namespace {

using engine::Ease;
using engine::Vector3;

// The swings are fixed distances in the units of the positions passed in, so they bend a short
// flight much more than a long one.
constexpr float PATH_BACK_SWING = 25.f;
constexpr float PATH_SIDE_SWING = 15.f;
constexpr int PATH_RESOLUTION = 5;
constexpr float PATH_SHRINK_TIME = 0.15f;
constexpr float SHRINK_SCALE = 0.5f;

// In-level screen height in canvas units per screen pixel.
float CanvasScale() {
  // A canvas 1920 units high on a screen of 960 pixels gives 2. It throws when there is no
  // controller, no in-level screen, or a screen whose transform is not a RectTransform, so callers
  // need not check the result.
  UIController* ui = UIController::Instance();
  IngameScreen* screen = ui ? ui->InGameScreen() : nullptr;
  auto* rect = screen ? dynamic_cast<engine::RectTransform*>(screen->transform()) : nullptr;
  if (!rect) throw std::runtime_error("There is no in-level screen to measure flights against");
  return rect->rect().height / static_cast<float>(engine::Screen::height());
}

// Takes the object to half its size and then destroys it, so nobody may use the transform once the
// tween has ended. The link ends the tween if the object goes first.
void ShrinkAndDestroy(engine::Transform* transform, float duration, Ease ease) {
  engine::GameObject* go = transform->gameObject();
  engine::TransformTweens::Scale(transform, SHRINK_SCALE, duration)
      .SetEase(ease)
      .SetLink(go)
      .OnComplete([go = engine::Ref<engine::GameObject>(go)] {
        if (engine::GameObject* alive = go.Get()) engine::Destroy(alive);
      });
}

// The extra waypoint that makes an item draw back before it flies: 25 away from the target, plus
// 15 to a random side. From (0, 0, 0) to (0, 100, 0) it is (15, -25, 0) or (-15, -25, 0).
Vector3 PathSwingPoint(Vector3 start, Vector3 end) {
  const float sigma = engine::Random::Range(0, 2) == 1 ? 1.f : -1.f;
  return start + (start - end).normalized() * PATH_BACK_SWING + Vector3(PATH_SIDE_SWING * sigma, 0.f, 0.f);
}

// Turned by +90 or -90 degrees about the vertical axis.
Vector3 TurnAboutY(Vector3 v, bool plus90) { return plus90 ? Vector3(v.z, v.y, -v.x) : Vector3(-v.z, v.y, v.x); }

}  // namespace

// Turns the distance from screen pixels into canvas units before applying the speed, so a flight
// takes equally long at any resolution. With a scale of 2, a distance of 300 counts as 600 units.
float UITool::GetMoveDurationWithConstantSpeed(Vector3 start, Vector3 end) {
  return CanvasScale() * Vector3::Distance(start, end) * FlyItemsSecondsPerUnits;
}

// The path begins where the transform stands: `start` is not among the waypoints and only shapes
// the swing point. Place the object at `start` before calling.
void UITool::FlyUIWithPath(engine::Transform* transform, Vector3 start, Vector3 end, float duration,
                           Callback onComplete) {
  engine::TransformTweens::Path(transform, {PathSwingPoint(start, end), end}, duration, engine::PathType::CatmullRom,
                                PATH_RESOLUTION)
      .SetLink(transform->gameObject())
      .OnComplete([transform = engine::Ref<engine::Transform>(transform), onComplete = std::move(onComplete)] {
        // The callback runs before the shrink and may destroy the object, so the Ref is read only
        // afterwards.
        if (onComplete) onComplete();
        if (engine::Transform* t = transform.Get()) ShrinkAndDestroy(t, PATH_SHRINK_TIME, Ease::InQuad);
      });
}

// Differs from the overload above in two ways: the caller's curve sets the pace, and the final
// shrink eases out instead of in.
void UITool::FlyUIWithPath(engine::Transform* transform, Vector3 start, Vector3 end, float duration,
                           const engine::Curve& curve, Callback onComplete) {
  engine::TransformTweens::Path(transform, {PathSwingPoint(start, end), end}, duration, engine::PathType::CatmullRom,
                                PATH_RESOLUTION)
      .SetEase(curve)
      .SetLink(transform->gameObject())
      .OnComplete([transform = engine::Ref<engine::Transform>(transform), onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (engine::Transform* t = transform.Get()) ShrinkAndDestroy(t, PATH_SHRINK_TIME, Ease::OutQuad);
      });
}

// Sets the position itself on every update from a curve through one control point, so unlike the
// path flights it begins at `start` wherever the object was.
void UITool::FlyWithCurve(engine::Transform* transform, Vector3 start, Vector3 end, float duration,
                          const engine::Curve& curve, Callback onComplete) {
  const Vector3 d = start - end;
  // The control point lies 30% of the way to the end, plus 70% of the turned offset. The turn
  // swaps x and z and keeps y. From (0, 0, 0) to (100, 200, 0), d is (-100, -200, 0) and the point
  // is (30, -80, 70) or (30, -80, -70).
  const Vector3 secondPoint = start - d * 0.3f + TurnAboutY(d, engine::Random::value() > 0.5f) * 0.7f;
  engine::Ref<engine::Transform> ref(transform);
  engine::TweenManager::Value(0.f, 1.f, duration,
                              [ref, start, secondPoint, end](float t) {
                                if (engine::Transform* tr = ref.Get())
                                  tr->SetPosition(FlyToUIAnimations::Curve(t, start, secondPoint, end));
                              })
      .SetEase(curve)
      .SetLink(transform->gameObject())
      .OnComplete([ref, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (engine::Transform* t = ref.Get()) ShrinkAndDestroy(t, PATH_SHRINK_TIME, Ease::OutQuad);
      });
}

// Creates all copies at once, hidden, and gives each its own sequence: wait, appear and scatter,
// fly, report, shrink, be destroyed. The sequences come back in spawn order, so the caller can
// stop them.
std::vector<engine::Sequence> UITool::SpawnAndMoveObjectsToTarget(
    const engine::GameObject* prefab, Vector3 start, Vector3 end, engine::Transform* parent, int count,
    ObjectCallback onReachEnd, ObjectCallback onSpawn, Callback onEnd, float moveDelay, float moveDuration,
    float spawnRadius, float spawnDelay, float spawnDelayInterval) {
  std::vector<engine::Sequence> sequences;
  // Checked before the prefab, so a count of zero needs no template. None of the callbacks runs in
  // that case, onEnd included.
  if (count <= 0) return sequences;
  if (!prefab) throw std::runtime_error("There is no template to spawn");
  // Shared by every item of the batch.
  struct Batch {
    ObjectCallback onReachEnd, onSpawn;
    Callback onEnd;
  };
  auto batch = std::make_shared<Batch>(Batch{std::move(onReachEnd), std::move(onSpawn), std::move(onEnd)});
  for (int k = 0; k < count; ++k) {
    engine::GameObject* copy = engine::Instantiate(prefab, start, prefab->transform()->rotation(), parent);
    copy->SetActive(false);
    engine::Ref<engine::GameObject> instance(copy);
    // The last index has the longest wait and equal steps after it, so with an interval that is
    // not negative it also finishes last.
    const bool last = k == count - 1;
    // Different powers for x and y bend each flight its own way. With powX 2 and powY 0.5, at t =
    // 0.25 an item has covered 1/16 of the way across but half of the way up. At t = 1 both give
    // 1, so every item lands exactly on `end`.
    const float powX = engine::Random::Range(0.5f, 2.f);
    const float powY = engine::Random::Range(0.5f, 2.f);

    engine::Sequence sequence = engine::TweenManager::CreateSequence();
    // With a delay of 0.1 and an interval of 0.05, the item with k = 3 appears after 0.25 seconds.
    sequence.AppendInterval(spawnDelay + static_cast<float>(k) * spawnDelayInterval);
    sequence.AppendCallback([instance, batch, spawnRadius] {
      engine::GameObject* go = instance.Get();
      if (!go) return;
      go->SetActive(true);
      if (batch->onSpawn) batch->onSpawn(go);
      // Read after onSpawn, so if the callback moves the item, it scatters from the new place.
      const Vector3 p = go->transform()->position();
      const engine::Vector2 u = engine::Random::insideUnitCircle();
      engine::TransformTweens::Move(go->transform(), Vector3(p.x + spawnRadius * u.x, p.y + spawnRadius * u.y, 0.f),
                                    1.f)
          .SetEase(Ease::OutQuad);
    });
    sequence.Append(engine::TransformTweens::Scale(copy->transform(), 1.f, moveDelay).From(0.25f).SetEase(Ease::OutQuad));
    // Stops the scatter move; the tweens inside this sequence are not reached.
    sequence.AppendCallback([instance] {
      // The scatter lasts one second whatever moveDelay is. Left running, it would write the
      // position at the same time as the flight.
      if (engine::GameObject* go = instance.Get()) engine::TweenManager::KillByTarget(go->transform());
    });
    sequence.Append(engine::TweenManager::Value(0.f, 1.f, moveDuration,
                                                [instance, start, end, powX, powY](float t) {
                                                  engine::GameObject* go = instance.Get();
                                                  if (!go) return;
                                                  const float tx = std::pow(t, powX);
                                                  const float ty = std::pow(t, powY);
                                                  go->transform()->SetPosition(Vector3(start.x + (end.x - start.x) * tx,
                                                                                       start.y + (end.y - start.y) * ty,
                                                                                       0.f));
                                                })
                        .SetEase(Ease::Linear));
    sequence.AppendCallback([instance, batch, last] {
      engine::GameObject* go = instance.Get();
      if (go && batch->onReachEnd) batch->onReachEnd(go);
      // Runs even if the last item has been destroyed meanwhile, so the batch still reports its
      // end. That is why the null check for the item comes after it.
      if (last && batch->onEnd) batch->onEnd();
      if (!go) return;
      engine::TransformTweens::Scale(go->transform(), 0.2f, 0.2f)
          .SetEase(Ease::InQuad)
          .OnComplete([instance] {
            if (engine::GameObject* alive = instance.Get()) engine::Destroy(alive);
          });
    });
    sequences.push_back(sequence);
  }
  return sequences;
}

// Pops the label up 50 above `start`, holds it, then lets it rise and fade. The label is disabled
// at the end and not destroyed, so one label can be used again and again.
void UITool::ShowAddValueEffect(engine::TextLabel* text, Vector3 start, int value, float hideDelay) {
  engine::Graphic* graphic = text;
  engine::Transform* transform = text->transform();
  // Scaling and moving are registered on the transform, the fades and the delayed call on the
  // graphic. Both must be killed, or an earlier run would hide the label in the middle of the new
  // one.
  engine::TweenManager::KillByTarget(transform);
  engine::TweenManager::KillByTarget(graphic);
  text->SetEnabled(true);
  text->text = "+" + std::to_string(value);
  engine::TransformTweens::Scale(transform, 1.f, 0.2f).From(0.2f);
  engine::RenderTweens::Fade(graphic, 1.f, 0.2f).From(0.f);
  transform->SetPosition(start + Vector3(0.f, 50.f, 0.f));
  engine::Ref<engine::TextLabel> label(text);
  // The label is the delayed call's target, so that the next call kills it too.
  engine::TweenManager::DelayedCall(hideDelay,
                                    [label] {
                                      engine::TextLabel* l = label.Get();
                                      if (!l) return;
                                      engine::TransformTweens::MoveY(l->transform(), l->transform()->position().y + 100.f,
                                                                     1.f);
                                      // The fade waits 0.5 seconds and takes 0.3, so the label is
                                      // off 0.8 seconds after hideDelay, before its one-second
                                      // rise has ended.
                                      engine::RenderTweens::Fade(static_cast<engine::Graphic*>(l), 0.f, 0.3f)
                                          .SetDelay(0.5f)
                                          .OnComplete([label] {
                                            if (engine::TextLabel* done = label.Get()) done->SetEnabled(false);
                                          });
                                    })
      .SetTarget(graphic);
}

// The distance is twice the rect's own height, so a panel 300 tall travels 600. The bottom
// variants pass the same distance with a minus sign.
void UITool::EnterUIOnScreenFromTop(engine::RectTransform* rect) { EnterUIOnScreen(rect, 2.f * rect->rect().height); }
void UITool::EnterUIOnScreenFromBottom(engine::RectTransform* rect) {
  EnterUIOnScreen(rect, -2.f * rect->rect().height);
}
void UITool::ExitUIOnScreenFromTop(engine::RectTransform* rect) { ExitUIOnScreen(rect, 2.f * rect->rect().height); }
void UITool::ExitUIOnScreenFromBottom(engine::RectTransform* rect) { ExitUIOnScreen(rect, -2.f * rect->rect().height); }

// Takes the y at the time of the call as the resting place, so the rect must already be there.
// With y 100 and offset 400 it starts at -300 and slides to 100. Local x and z become 0. The
// object is not activated here.
void UITool::EnterUIOnScreen(engine::RectTransform* rect, float offset) {
  const float y0 = rect->localPosition().y;
  rect->SetLocalPosition(Vector3(0.f, y0 - offset, 0.f));
  engine::TransformTweens::LocalMoveY(rect, y0, 0.2f).SetEase(Ease::OutQuad);
  // The CanvasGroup is optional; without one the panel slides without fading.
  if (auto* group = rect->gameObject()->GetComponent<engine::CanvasGroup>()) {
    group->alpha = 0.f;
    engine::RenderTweens::Fade(group, 1.f, 0.2f);
  }
}

void UITool::ExitUIOnScreen(engine::RectTransform* rect, float offset) {
  engine::Ref<engine::GameObject> go(rect->gameObject());
  engine::TransformTweens::LocalMoveY(rect, rect->localPosition().y + offset, 0.2f)
      .SetEase(Ease::InQuad)
      .OnComplete([go] {
        if (engine::GameObject* alive = go.Get()) alive->SetActive(false);
      });
  if (auto* group = rect->gameObject()->GetComponent<engine::CanvasGroup>()) engine::RenderTweens::Fade(group, 0.f, 0.2f);
}

// Whole number with grouped thousands and no decimals, such as 12,500 for 12500.
std::string UITool::GetCurrencyFormatString(int currency) { return engine::Format("{0:N0}", currency); }

}  // namespace UI
