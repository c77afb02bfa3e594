#include "ui/PopUpInfo.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace UI {

void PopUpInfo::Open(const std::string& title, const std::string& description, const std::string& acceptButton,
                     const std::string& declineButton, PopupCompleteCallback callback) {
  _callback = std::move(callback);
  gameObject()->SetActive(true);
  if (engine::TextLabel* t = TitleText.Get()) t->text = title;
  if (engine::TextLabel* t = DescriptionText.Get()) t->text = description;
  if (engine::TextLabel* t = AcceptButtonText.Get()) t->text = acceptButton;
  if (engine::Button* decline = DeclineButton.Get()) {
    if (declineButton.empty()) {
      decline->gameObject()->SetActive(false);
    } else {
      decline->gameObject()->SetActive(true);
      if (engine::TextLabel* t = DeclineButtonText.Get()) t->text = declineButton;
    }
  }
  engine::Transform* body = panel.Get();
  if (!_canvasGroup && body) {
    engine::CanvasGroup* group = body->gameObject()->GetComponent<engine::CanvasGroup>();
    _canvasGroup.Reset(group ? group : body->gameObject()->AddComponent<engine::CanvasGroup>());
  }
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    group->alpha = 0.f;
    engine::RenderTweens::Fade(group, 1.f, 0.25f);
  }
  if (body) {
    body->SetLocalScale(engine::Vector3::one * 0.7f);
    engine::TransformTweens::Scale(body, 1.f, 0.25f).SetEase(engine::Ease::OutBack);
  }
  if (engine::Image* bg = background.Get()) {
    engine::Color c = bg->color;
    c.a = 0.f;
    bg->color = c;
    engine::RenderTweens::Fade(bg, 0.5f, 0.25f);
  }
}

void PopUpInfo::Start() {
  engine::Ref<PopUpInfo> self(this);
  if (engine::Button* accept = AcceptButton.Get()) {
    accept->onClick.Subscribe([self] {
      if (PopUpInfo* p = self.Get()) p->CloseWithResult(true);
    }, this);
  }
  if (engine::Button* decline = DeclineButton.Get()) {
    decline->onClick.Subscribe([self] {
      if (PopUpInfo* p = self.Get()) p->CloseWithResult(false);
    }, this);
  }
}

void PopUpInfo::Report(bool accepted) {
  if (_closing) return;
  _closing = true;
  if (_callback) _callback(accepted);
}

void PopUpInfo::CloseWithResult(bool accepted) {
  if (_closing) return;
  Report(accepted);
  Close();
}

void PopUpInfo::CloseWithBackButton() { CloseWithResult(false); }

void PopUpInfo::Close() {
  _closing = true;
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::TweenManager::KillByTarget(group);
    engine::RenderTweens::Fade(group, 0.f, 0.25f);
  }
  engine::Ref<engine::GameObject> self(gameObject());
  if (engine::Transform* body = panel.Get()) {
    engine::TweenManager::KillByTarget(body);
    engine::TransformTweens::Scale(body, 0.f, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([self] {
      if (engine::GameObject* go = self.Get()) engine::Destroy(go);
    });
  } else {
    engine::Destroy(gameObject());
  }
  if (engine::Image* bg = background.Get()) engine::RenderTweens::Fade(bg, 0.f, 0.25f);
}

void PopUpInfo::RemapReferences(const engine::CloneMap& map) {
  PopUp::RemapReferences(map);
  map.Remap(DescriptionText);
  map.Remap(TitleText);
  map.Remap(DeclineButtonText);
  map.Remap(AcceptButtonText);
  map.Remap(background);
  map.Remap(panel);
  map.Remap(AcceptButton);
  map.Remap(DeclineButton);
}

}  // namespace UI
