/*
 * Slides the bar's body between a resting height and a place one body height above it, fading it
 * along the way, and keeps the coin count for coin mode. Init must measure the resting height
 * before the first slide, so OnShow calls it if needed. While LevelView::InstantPlay is set, end
 * states are applied at once and no tweens start. Coins are credited to the player one by one as
 * they arrive, not at the end of the level.
 */
#include "ui/LevelTopPanel.h"

#include <stdexcept>
#include <string>

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/CurrencyManager.h"
#include "frame/GameManager.h"
#include "ui/PathPUBar.h"
#include "ui/UIController.h"

namespace UI {

// The body has to be at its resting place when this runs, as its current y becomes the shown
// position. For example, y = -80 with a height of 160 gives a hidden position of 80.
void LevelTopPanel::Init() {
  Panel::Init();
  engine::GameObject* body = panel.Get();
  auto* rt = body ? dynamic_cast<engine::RectTransform*>(body->transform()) : nullptr;
  if (!rt) throw std::runtime_error("The top bar's body needs a RectTransform");
  _inPos = rt->localPosition().y;
  _outPos = _inPos + rt->rect().height;
}

void LevelTopPanel::OnShow() {
  // Initialised before activation: a first activation of a panel never initialised hides it.
  if (!_isInit) Init();
  gameObject()->SetActive(true);
  engine::Transform* t = panel->transform();
  // A hide may still be running, and its completion would deactivate the bar that is now being
  // shown.
  engine::TweenManager::KillByTarget(t);
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (Grid::LevelView::InstantPlay) {
    t->SetLocalPosition({0.f, _inPos, 0.f});
    if (group) {
      engine::TweenManager::KillByTarget(group);
      group->alpha = 1.f;
    }
    return;
  }
  // The slide starts from the hidden place even if the bar was partly in view. x and z are set to
  // 0, so the body must be laid out with x = 0.
  t->SetLocalPosition({0.f, _outPos, 0.f});
  engine::TransformTweens::LocalMoveY(t, _inPos, 0.2f).SetEase(engine::Ease::OutQuad);
  if (group) {
    engine::TweenManager::KillByTarget(group);
    group->alpha = 0.f;
    engine::RenderTweens::Fade(group, 1.f, 0.2f);
  }
}

void LevelTopPanel::OnHide() {
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (engine::GameObject* body = panel.Get()) {
    engine::Transform* t = body->transform();
    engine::TweenManager::KillByTarget(t);
    if (Grid::LevelView::InstantPlay) {
      t->SetLocalPosition({0.f, _outPos, 0.f});
      if (group) {
        engine::TweenManager::KillByTarget(group);
        group->alpha = 0.f;
      }
      gameObject()->SetActive(false);
    } else {
      // The object stays active until the slide ends; deactivating it now would cut the animation
      // short. The Ref covers the bar being destroyed meanwhile.
      engine::Ref<engine::GameObject> self(gameObject());
      engine::TransformTweens::LocalMoveY(t, _outPos, 0.2f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (engine::GameObject* go = self.Get()) go->SetActive(false);
      });
      if (group) {
        engine::TweenManager::KillByTarget(group);
        engine::RenderTweens::Fade(group, 0.f, 0.2f);
      }
    }
  }
  if (PathPUBar* bar = _pathPUBar.Get()) bar->OnHide();
}

// Switching coin mode off leaves _coins alone, so Coins() still gives the last total.
void LevelTopPanel::ShowCoins(bool show) {
  if (engine::GameObject* goals = _objectiveContainer.Get()) goals->SetActive(!show);
  if (engine::GameObject* coins = _coinContainer.Get()) coins->SetActive(show);
  if (!show) return;
  _coins = 0;
  if (engine::TextLabel* text = _pieceText.Get()) text->text = std::to_string(0);
}

void LevelTopPanel::AddCoin() {
  GameManager* game = GameManager::Instance();
  if (::CurrencyManager* currency = game ? game->CurrencyManager.Get() : nullptr) {
    // Balance and winnings grow together. The main menu subtracts one from the other to get the
    // balance from before the level, so they must not drift apart.
    currency->softCurrency.Add(1);
    currency->SetCurrentCurrencyWon(currency->CurrentCurrencyWon() + 1);
  }
  // Counted before the early return, so that Coins() is right in instant play too.
  ++_coins;
  if (Grid::LevelView::InstantPlay) return;
  if (engine::TextLabel* text = _pieceText.Get()) {
    text->text = std::to_string(_coins);
    engine::Transform* t = text->transform();
    engine::TweenManager::KillByTarget(t);
    // A coin may land during the previous pulse; without the reset the text would start from a
    // partly enlarged scale.
    t->SetLocalScale(engine::Vector3::one);
    engine::Ref<engine::Transform> life(t);
    engine::TransformTweens::Scale(t, 1.5f, 0.1f).OnComplete([life] {
      if (engine::Transform* tr = life.Get()) engine::TransformTweens::Scale(tr, 1.f, 0.2f);
    });
  }
  if (engine::ParticleSystem* fx = _fxCoin.Get()) fx->Play();
}

void LevelTopPanel::PlaceSettingsButton() {
  engine::Button* button = settingsButton.Get();
  UIController* ui = UIController::Instance();
  engine::Transform* screen = ui ? ui->IngameScreenTransform() : nullptr;
  if (!button || !screen) return;
  auto* rt = dynamic_cast<engine::RectTransform*>(button->transform());
  if (!rt) return;
  engine::Transform* parent = rt->parent();
  // Moved under the screen for a moment so that the anchors refer to the screen's corner, then
  // returned to its old parent with its place on screen kept.
  rt->SetParent(screen);
  rt->SetAnchorMin({1.f, 1.f});
  rt->SetAnchorMax({1.f, 1.f});
  const float w = rt->rect().width;
  // The width sets both distances: a button 120 wide goes 108 in and 108 down.
  rt->SetAnchoredPosition({-0.9f * w, -0.9f * w});
  rt->SetParent(parent, true);
}

// Points a cloned bar at its own children instead of the original's. A new Ref member needs a line
// here.
void LevelTopPanel::RemapReferences(const engine::CloneMap& map) {
  Panel::RemapReferences(map);
  map.Remap(settingsButton);
  map.Remap(_moveTitleTransform);
  map.Remap(_objectiveContainer);
  map.Remap(_coinContainer);
  map.Remap(_coinTransform);
  map.Remap(_pieceText);
  map.Remap(_fxCoin);
  map.Remap(_pathPUBar);
}

}  // namespace UI
