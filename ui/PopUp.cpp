/*
 * Takes a popup from enabling to destruction. OnEnable registers it, hides its body and schedules
 * the pop-in; Close reverses the animation and then deactivates the object. Deactivation leads to
 * OnDisable, which unregisters and destroys it, so every way of disabling a popup ends its life.
 */
#include "ui/PopUp.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "ui/TextFx_Warp.h"
#include "ui/UIController.h"

namespace UI {

void PopUp::OnEnable() {
  UIController::RegisterPopup(this);
  // Last among its siblings, it is drawn over the others.
  transform()->SetAsLastSibling();
  if (TextFx_Warp* warp = _titleWarp.Get()) warp->Active();
  engine::GameObject* body = _panel.Get();
  if (!body) return;
  // Hidden until the delayed pop-in; Close reads this same active flag to tell whether the popup
  // has appeared yet.
  body->SetActive(false);
  if (!_canvasGroup) {
    // A canvas group already on the object is reused, and one is added only when there is none.
    engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
    _canvasGroup.Reset(group ? group : gameObject()->AddComponent<engine::CanvasGroup>());
  }
  _canvasGroup->alpha = 0.f;
  engine::Ref<PopUp> self(this);
  // The call checks the popup and body again when it fires, and its link ties it to the object's
  // life.
  engine::TweenManager::DelayedCall(0.15f, [self] {
    PopUp* popup = self.Get();
    engine::GameObject* panel = popup ? popup->_panel.Get() : nullptr;
    if (!panel) return;
    panel->SetActive(true);
    engine::Transform* t = panel->transform();
    engine::TweenManager::KillByTarget(t);
    t->SetLocalScale(engine::Vector3::one * 0.7f);
    engine::TransformTweens::Scale(t, 1.f, 0.3f).SetEase(engine::Ease::OutBack);
    if (engine::CanvasGroup* group = popup->_canvasGroup.Get()) {
      engine::TweenManager::KillByTarget(group);
      engine::RenderTweens::Fade(group, 1.f, 0.3f);
    }
  }, true).SetLink(gameObject());
}

void PopUp::OnDisable() {
  UIController::UnRegisterPopup(this);
  engine::Destroy(gameObject());
}

bool PopUp::CanBeClosed() { return true; }

void PopUp::CloseWithBackButton() { Close(); }

void PopUp::OnCloseButtonClicked() { Close(); }

void PopUp::Close() {
  if (!CanBeClosed()) return;
  engine::GameObject* body = _panel.Get();
  // Before its pop-in the body is hidden and nothing shows: the popup goes at once, and with it
  // the pending pop-in, which would otherwise show the body and kill the scale-out.
  if (!body || !body->activeSelf()) {
    gameObject()->SetActive(false);
    return;
  }
  engine::Transform* t = body->transform();
  // Closing during the pop-in would otherwise leave two tweens pulling the scale towards 1 and 0.
  engine::TweenManager::KillByTarget(t);
  engine::Ref<engine::GameObject> self(gameObject());
  engine::TransformTweens::Scale(t, 0.f, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([self] {
    // Deactivating is enough here, as OnDisable does the unregistering and the destroying.
    if (engine::GameObject* go = self.Get()) go->SetActive(false);
  });
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::TweenManager::KillByTarget(group);
    engine::RenderTweens::Fade(group, 0.f, 0.25f);
  }
}

void PopUp::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_titleWarp);
  map.Remap(_panel);
  map.Remap(_canvasGroup);
}

}  // namespace UI
