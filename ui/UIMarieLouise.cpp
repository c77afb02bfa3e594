/*
 * Runs one tutorial overlay from its first display to its destruction. Show colours the mat and
 * then, at once or after a delay, runs ShowVisual, which fades the overlay in, hangs it under the
 * setter and takes over the setter's focus and text rectangles. Taps on the mat reach OnClick,
 * which closes the overlay only while _clickable is set. Deferred work holds Ref handles and
 * checks them when it runs, because the overlay or the setter may be gone by then.
 */
#include "ui/UIMarieLouise.h"

#include <limits>
#include <utility>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "ui/UITutoSetter.h"

namespace UI {

namespace {

engine::Routine AtEndOfFrame(std::function<void()> action) {
  co_await engine::WaitEndOfFrame{};
  if (action) action();
}

void CopyRect(engine::RectTransform* target, engine::RectTransform* source) {
  if (!target || !source) return;
  target->SetPosition(source->position());
  target->SetSizeDelta(source->sizeDelta());
}

}  // namespace

void UIMarieLouise::Show(UITutoSetter* setter, const std::string& text, float delay, CloseCallback onCloseCallback,
                         float fadeDuration, float bgAlpha, bool isClickable) {
  _clickable = false;
  SetMatColor(bgAlpha);
  // The limit is the smallest positive float, so zero and negative delays show at once, while 0.01
  // goes through the tween manager.
  if (delay < std::numeric_limits<float>::denorm_min()) {
    ShowVisual(setter, text, std::move(onCloseCallback), fadeDuration, isClickable);
    return;
  }
  engine::Ref<UIMarieLouise> self(this);
  engine::Ref<UITutoSetter> setterRef(setter);
  engine::TweenManager::DelayedCall(
      delay,
      [self, setterRef, text, onCloseCallback = std::move(onCloseCallback), fadeDuration, isClickable] {
        if (UIMarieLouise* overlay = self.Get()) {
          overlay->ShowVisual(setterRef.Get(), text, onCloseCallback, fadeDuration, isClickable);
        }
      },
      true)
      .SetLink(gameObject());
}

void UIMarieLouise::ShowVisual(UITutoSetter* setter, std::string text, CloseCallback onCloseCallback,
                               float fadeDuration, bool isClickable) {
  if (engine::CanvasGroup* group = _uiCanvasGroup.Get()) {
    group->alpha = 0.f;
    if (fadeDuration > 0.f) {
      engine::RenderTweens::Fade(group, 1.f, fadeDuration).SetUpdate(true).SetLink(gameObject());
    } else {
      group->alpha = 1.f;
    }
  }
  engine::Ref<UIMarieLouise> self(this);
  // Counted from here, not from Show: with a delay of 1 second, a tap can close the overlay about
  // 1.5 seconds after Show. If isClickable is false, taps do nothing and the overlay goes only
  // through a direct Close.
  engine::TweenManager::DelayedCall(
      CLICKABLE_DELAY,
      [self, isClickable] {
        if (UIMarieLouise* overlay = self.Get()) overlay->_clickable = isClickable;
      },
      true)
      .SetLink(gameObject());
  _onCloseCallback = std::move(onCloseCallback);
  // Without a setter the overlay keeps its parent, and place leaves both rectangles as they are.
  if (setter) transform()->SetParent(setter->transform(), false);

  // The setter's rectangles may still move this frame (a caption placed on the board).
  engine::Ref<UITutoSetter> setterRef(setter);
  auto place = [self, setterRef] {
    UIMarieLouise* overlay = self.Get();
    UITutoSetter* anchors = setterRef.Get();
    if (!overlay || !anchors) return;
    CopyRect(overlay->_uiMaskRT.Get(), anchors->FocusRT());
    CopyRect(overlay->_uiTextContainerRT.Get(), anchors->TextRT());
  };
  // The game manager is the first choice for the wait; without one, this component runs its own
  // routine, which needs an active object.
  if (GameManager* game = GameManager::Instance()) {
    game->WaitForEndOfFrameAndDo(place);
  } else if (gameObject()->activeInHierarchy()) {
    StartRoutine(AtEndOfFrame(place));
  } else {
    place();  // nothing runs routines for a hidden overlay
  }

  if (engine::TextLabel* caption = _captionText.Get()) caption->text = std::move(text);
}

void UIMarieLouise::OnClick() {
  if (_clickable) Close();
}

void UIMarieLouise::Close() {
  if (_closed) return;
  _closed = true;
  _clickable = false;
  // The callback is moved out and _closed is already set, so a callback that calls Close again
  // returns at once. Destruction comes last, so the callback still receives an existing overlay.
  CloseCallback callback = std::move(_onCloseCallback);
  _onCloseCallback = nullptr;
  if (callback) callback(this);
  engine::Destroy(gameObject());
}

void UIMarieLouise::SetMatColor(float alpha) {
  const engine::Color mat(0.f, 0.f, 0.f, alpha);
  if (engine::Image* image = bgImage.Get()) image->color = mat;
  for (const auto& part : _matParts) {
    if (engine::Image* image = part.Get()) image->color = mat;
  }
}

void UIMarieLouise::Start() {
  engine::Ref<UIMarieLouise> self(this);
  auto bind = [this, &self](engine::Image* image) {
    if (!image) return;
    engine::Button* button = image->gameObject()->GetComponent<engine::Button>();
    // A mat piece without a Button is skipped and gets no tap handler.
    if (!button) return;
    button->onClick.Subscribe([self] {
      if (UIMarieLouise* overlay = self.Get()) overlay->OnClick();
    }, this);
  };
  bind(bgImage.Get());
  for (const auto& part : _matParts) bind(part.Get());
}

void UIMarieLouise::RemapReferences(const engine::CloneMap& map) {
  map.Remap(bgImage);
  map.Remap(_uiCanvasGroup);
  map.Remap(_uiMaskRT);
  map.Remap(_uiTextContainerRT);
  map.Remap(_captionText);
  for (auto& part : _matParts) map.Remap(part);
}

}  // namespace UI
