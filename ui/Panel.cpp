/*
 * Runs a panel through its show and hide cycle. Show and Hide guard on the displayed flag, animate
 * the blur, then call the virtual OnShow and OnHide, which move the body and the canvas group. The
 * first OnShow calls Init for the close listener and the group. Each animation first kills the
 * previous one on its target, so a quick reversal does not leave two competing.
 */
#include "ui/Panel.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/draw/Material.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "ui/TextFx_Warp.h"

namespace UI {

namespace {

constexpr const char* BLUR_SIZE = "_Size";

}  // namespace

// A copy is not initialised: its own close listener and canvas group come with its first show.

void Panel::Awake() {
  // Init has already run when OnShow activates the object, so an Awake triggered by that first
  // show does not hide the panel again.
  if (!_isInit) gameObject()->SetActive(false);
}

// A call on a displayed panel returns at once and drops onDisplayed.
void Panel::Show(std::function<void()> onDisplayed) {
  if (_isDisplayed) return;
  if (blurMaterial) {
    blurMaterial->SetFloat(BLUR_SIZE, 0.f);
    engine::RenderTweens::Float(blurMaterial, BLUR_SIZE, 2.f, 0.25f).OnComplete([onDisplayed] {
      if (onDisplayed) onDisplayed();
    });
  }
  _isDisplayed = true;
  OnShow();
}

void Panel::OnShow() {
  if (!_isInit) Init();
  gameObject()->SetActive(true);
  if (engine::GameObject* body = panel.Get()) {
    engine::Transform* t = body->transform();
    // A scale-out still running would shrink the body, and its completion would deactivate the
    // panel just shown.
    engine::TweenManager::KillByTarget(t);
    t->SetLocalScale(engine::Vector3::one * 0.7f);
    engine::Ref<Panel> self(this);
    engine::TransformTweens::Scale(t, 1.f, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([self] {
      if (Panel* p = self.Get()) p->OnShowAnimationFinished();
    });
  }
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::TweenManager::KillByTarget(group);
    group->alpha = 0.f;
    engine::RenderTweens::Fade(group, 1.f, 0.3f);
  }
  if (TextFx_Warp* warp = _titleWarp.Get()) warp->Active();
}

void Panel::OnShowAnimationFinished() {}

void Panel::Hide() {
  if (!_isDisplayed) return;
  if (blurMaterial) {
    blurMaterial->SetFloat(BLUR_SIZE, 2.f);
    engine::RenderTweens::Float(blurMaterial, BLUR_SIZE, 0.f, 0.25f);
  }
  _isDisplayed = false;
  OnHide();
}

void Panel::OnHide() {
  if (engine::GameObject* body = panel.Get()) {
    engine::Transform* t = body->transform();
    engine::TweenManager::KillByTarget(t);
    // The root is deactivated only once the scale-out ends, so the animation stays visible.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::TransformTweens::Scale(t, 0.f, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([self] {
      if (engine::GameObject* go = self.Get()) go->SetActive(false);
    });
  }
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::TweenManager::KillByTarget(group);
    // The fade takes 0.25 s of the 0.5 s scale-out, so the panel is transparent about halfway
    // through.
    engine::RenderTweens::Fade(group, 0.f, 0.25f);
  }
}

// Meant to run once: a second call would add another close listener. An override must reach this
// body or set _isInit itself, or OnShow initialises again at the next show.
void Panel::Init() {
  if (engine::Button* button = closeBackButton.Get()) {
    engine::Ref<Panel> self(this);
    button->onClick.Subscribe([self] {
      if (Panel* p = self.Get()) p->Hide();
    }, this);
  }
  _canvasGroup.Reset(gameObject()->AddComponent<engine::CanvasGroup>());
  _isInit = true;
}

void Panel::Disable() { gameObject()->SetActive(false); }

void Panel::RemapReferences(const engine::CloneMap& map) {
  map.Remap(panel);
  map.Remap(closeBackButton);
  map.Remap(_titleWarp);
}

}  // namespace UI
