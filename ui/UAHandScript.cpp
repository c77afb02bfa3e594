/*
 * Drives the on-screen finger and its shadow from raw input. Init stores the resting position and
 * makes both pictures transparent; Update then moves the root to the pointer, shifts the finger
 * inside that root on a press, and starts fades on left Control. Init must run before the first
 * release, because the release puts the finger back at the stored position.
 */
#include "ui/UAHandScript.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TweenManager.h"

namespace UI {

void UAHandScript::Init() {
  engine::Image* hand = UAHand.Get();
  if (hand) {
    const engine::Vector2 anchored = hand->rectTransform()->anchoredPosition();
    _UAStartPos = engine::Vector3(anchored.x, anchored.y, 0.f);
  }
  // Running fades are killed before the alpha is zeroed, or a fade still in progress would
  // overwrite it.
  for (engine::Image* image : {hand, UAHandShadow.Get()}) {
    if (!image) continue;
    engine::TweenManager::KillByTarget(image);
    image->color.a = 0.f;
  }
}

// Off from its first frame; whoever wants the finger activates it.
void UAHandScript::Start() { gameObject()->SetActive(false); }

// Each picture drops its running fade first, so a quick press and release of Control never leaves
// two tweens fighting over one alpha.
void UAHandScript::Fade(float handAlpha, float handDuration, float shadowAlpha, float shadowDuration) {
  if (engine::Image* hand = UAHand.Get()) {
    engine::TweenManager::KillByTarget(hand);
    engine::RenderTweens::Fade(hand, handAlpha, handDuration);
  }
  if (engine::Image* shadow = UAHandShadow.Get()) {
    engine::TweenManager::KillByTarget(shadow);
    engine::RenderTweens::Fade(shadow, shadowAlpha, shadowDuration);
  }
}

void UAHandScript::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::LeftControl)) {
    Fade(1.f, FADE_IN, SHADOW_ALPHA, FADE_IN);
  } else if (engine::Input::GetKeyUp(engine::KeyCode::LeftControl)) {
    Fade(0.f, FADE_OUT, 0.f, SHADOW_FADE_OUT);
  }
  if (engine::GameObject* root = UAHandRoot.Get()) root->transform()->SetPosition(engine::Input::mousePosition());
  engine::Image* hand = UAHand.Get();
  if (!hand) return;
  engine::RectTransform* finger = hand->rectTransform();
  if (engine::Input::GetMouseButtonDown(0)) {
    // The press is relative and the release absolute, so lifts cannot add up over many clicks.
    finger->SetAnchoredPosition(finger->anchoredPosition() + engine::Vector2(0.f, PRESS_LIFT));
  } else if (engine::Input::GetMouseButtonUp(0)) {
    finger->SetAnchoredPosition({_UAStartPos.x, _UAStartPos.y});
  }
}

void UAHandScript::RemapReferences(const engine::CloneMap& map) {
  map.Remap(UAHandRoot);
  map.Remap(UAHand);
  map.Remap(UAHandShadow);
  map.Remap(Canvas);
}

}  // namespace UI
