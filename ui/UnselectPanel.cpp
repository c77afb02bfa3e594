/*
 * Fades a panel in and out and forwards presses while it is shown. Show and Hide both animate the
 * same image, so each kills the running tween before starting its own.
 */
#include "ui/UnselectPanel.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Image.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TweenManager.h"

namespace UI {

void UnselectPanel::Show() {
  engine::Image* img = image.Get();
  // The colour is taken once, before the first fade: a later reading could catch an alpha that
  // Hide has already lowered to 0.
  if (!_isInit && img) {
    _startColor = img->color;
    _isInit = true;
  }
  _isActive = true;
  gameObject()->SetActive(true);
  if (!img) return;
  engine::TweenManager::KillByTarget(img);
  engine::RenderTweens::Fade(img, _startColor.a, 0.2f).From(0.f).SetEase(engine::Ease::InQuad);
}

void UnselectPanel::Hide() {
  // Cleared before the fade, so presses during its 0.1 s no longer raise OnUnselect although the
  // object is still active.
  _isActive = false;
  engine::Image* img = image.Get();
  if (!img) {
    gameObject()->SetActive(false);
    return;
  }
  engine::TweenManager::KillByTarget(img);
  engine::Ref<UnselectPanel> self(this);
  engine::RenderTweens::Fade(img, 0.f, 0.1f).SetEase(engine::Ease::OutQuad).OnComplete([self] {
    if (UnselectPanel* panel = self.Get()) panel->gameObject()->SetActive(false);
  });
}

void UnselectPanel::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (_isActive && !OnUnselect.empty()) OnUnselect.Invoke();
}

void UnselectPanel::RemapReferences(const engine::CloneMap& map) { map.Remap(image); }

}  // namespace UI
