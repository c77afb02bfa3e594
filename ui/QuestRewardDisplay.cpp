/*
 * Fills one prebuilt reward tile and animates its entrance. Init chooses between the coin layout
 * and the item layout and switches the glow off, so it has to come before EnableFX, which lights
 * the glow later. The entrance, glow and flash each take a delay, and giving them the same one
 * keeps them in step. Parts that are absent are skipped.
 */
#include "ui/QuestRewardDisplay.h"

#include "engine/CloneMap.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Sprite.h"

namespace UI {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void QuestRewardDisplay::Init(const QuestRewardDisplayData& data, bool /*showFX*/) {
  if (engine::Image* icon = _icon.Get()) icon->sprite = data.Icon;
  engine::Image* banner = _bannerImage.Get();
  // Both branches set every container on or off, so a tile filled a second time shows nothing of
  // its former reward.
  if (data.isCurrency) {
    SetShown(_itemContainer, false);
    if (banner) banner->gameObject()->SetActive(false);
    SetShown(_quantityObj, false);
    SetShown(_currencyContainer, true);
    if (engine::TextLabel* text = _currencyText.Get()) text->text = std::to_string(data.amount);
  } else {
    SetShown(_currencyContainer, false);
    SetShown(_itemContainer, true);
    if (banner) banner->gameObject()->SetActive(false);
    SetShown(_quantityObj, false);
    // Without minutes the reward is a count, and the badge shows only from 2 up: a single item is
    // just its icon. A chest, with -1 for both values, lands here too and gets no badge.
    if (data.minutes <= 0) {
      SetShown(_quantityObj, data.amount > 1);
      if (engine::TextLabel* text = _quantityText.Get()) text->text = GetText(data);
    } else {
      if (banner) banner->gameObject()->SetActive(true);
      if (engine::TextLabel* text = _timerText.Get()) text->text = GetText(data);
    }
  }
  DisableFX();
}

void QuestRewardDisplay::DisableFX() { SetShown(_fx, false); }

void QuestRewardDisplay::TweenApparition(float delay) {
  engine::Transform* t = transform();
  // Scale and opacity are set at once, so the tile stays small and invisible until its delay is
  // over.
  t->SetLocalScale(engine::Vector3::one * 0.3f);
  engine::TransformTweens::Scale(t, 1.f, 0.3f).SetEase(engine::Ease::OutBack).SetDelay(delay).SetLink(gameObject());
  if (engine::CanvasGroup* group = _group.Get()) {
    group->alpha = 0.f;
    engine::RenderTweens::Fade(group, 1.f, 0.1f).SetDelay(delay).SetLink(gameObject());
  }
}

void QuestRewardDisplay::EnableFX(float delay) {
  // The call holds its own reference to the glow and checks it when it fires, so it does not need
  // this component.
  engine::Ref<engine::GameObject> fx = _fx;
  engine::TweenManager::DelayedCall(delay, [fx] {
    if (engine::GameObject* go = fx.Get()) go->SetActive(true);
  }).SetLink(gameObject());
}

void QuestRewardDisplay::InShine(float delay) {
  engine::Image* icon = _icon.Get();
  if (!icon) return;
  // The icon's material adds its colour to the picture: black is the plain picture.
  icon->color = engine::Color{0.8f, 0.8f, 0.3f, 1.f};
  engine::RenderTweens::Color(icon, engine::Color{0.f, 0.f, 0.f, 1.f}, 0.35f).SetDelay(delay).SetLink(gameObject());
}

std::string QuestRewardDisplay::GetText(const QuestRewardDisplayData& data) {
  // The amount wins over the minutes, so a reward meant to read as a duration must have an amount
  // of 0 or less.
  if (data.amount > 0) return engine::Format("x{0}", data.amount);
  // Every hour counts, so a day of reward reads "24h" rather than nothing.
  const int hours = data.minutes / 60;
  // 125 minutes give 2 hours and 5 minutes and read "2h5"; 120 leave no rest and read "2h".
  const int minutes = data.minutes % 60;
  if (hours > 0) return engine::Format("{0}h", hours) + (minutes > 0 ? std::to_string(minutes) : std::string());
  return engine::Format("{0}min", minutes);
}

// Points the references at the clone's own parts after copying. A new reference member needs a
// line here.
void QuestRewardDisplay::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_icon);
  map.Remap(_currencyContainer);
  map.Remap(_currencyText);
  map.Remap(_itemContainer);
  map.Remap(_timerText);
  map.Remap(_quantityText);
  map.Remap(_quantityObj);
  map.Remap(_bannerImage);
  map.Remap(_fx);
  map.Remap(_group);
}

void QuestRewardView::Init(engine::Sprite* sprite) {
  if (engine::Image* icon = _icon.Get()) icon->sprite = sprite;
}

void QuestRewardView::RemapReferences(const engine::CloneMap& map) { map.Remap(_icon); }

}  // namespace UI
