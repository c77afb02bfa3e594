#include "ui/BoostPanel.h"

#include <stdexcept>

#include "engine/CloneMap.h"
#include "engine/draw/Sprite.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/BoostController.h"
#include "frame/GameManager.h"

namespace UI {

bool BoostPanel::BoostEnabled() {
  GameManager* game = GameManager::Instance();
  ::BoostController* boosts = game ? game->BoostController.Get() : nullptr;
  return boosts && boosts->BoostEnabled();
}

void BoostPanel::Init() {
  if (!BoostEnabled()) return;
  Panel::Init();
  _isInitialized = true;
  engine::GameObject* body = panel.Get();
  auto* rt = body ? dynamic_cast<engine::RectTransform*>(body->transform()) : nullptr;
  if (!rt) throw std::runtime_error("The boost bar's body needs a RectTransform");
  _inPos = rt->localPosition().y;
  _outPos = _inPos - rt->rect().height;
}

void BoostPanel::OnShow() {
  if (!BoostEnabled()) return;
  if (!_isInit) Init();
  gameObject()->SetActive(true);
  engine::Transform* t = panel->transform();
  engine::TweenManager::KillByTarget(t);
  t->SetLocalPosition({0.f, _outPos, 0.f});
  engine::TransformTweens::LocalMoveY(t, _inPos, 0.2f).SetEase(engine::Ease::OutQuad);
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::TweenManager::KillByTarget(group);
    group->alpha = 0.f;
    engine::RenderTweens::Fade(group, 1.f, 0.2f);
  }
}

void BoostPanel::OnHide() {
  if (!_isInitialized) return;
  if (!BoostEnabled()) {
    gameObject()->SetActive(false);
    return;
  }
  engine::Transform* t = panel->transform();
  engine::TweenManager::KillByTarget(t);
  engine::Ref<engine::GameObject> self(gameObject());
  engine::TransformTweens::LocalMoveY(t, _outPos, 0.2f).SetEase(engine::Ease::InQuad).OnComplete([self] {
    if (engine::GameObject* go = self.Get()) go->SetActive(false);
  });
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::TweenManager::KillByTarget(group);
    engine::RenderTweens::Fade(group, 0.f, 0.2f);
  }
}

void BoostPanel::RemapReferences(const engine::CloneMap& map) {
  Panel::RemapReferences(map);
  map.Remap(TornadoPanel);
  map.Remap(TornadoActionButton);
}

}  // namespace UI
