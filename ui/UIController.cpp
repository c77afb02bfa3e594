#include "ui/UIController.h"

#include "engine/Scene.h"
#include "frame/GameManager.h"

namespace UI {

engine::Ref<UIController> UIController::_instance;

UIController* UIController::Instance() { return _instance.Get(); }

void UIController::Awake() { _instance.Reset(this); }

void UIController::OnDestroy() {
  if (_instance.Unchecked() == this) _instance.Reset();
}

void UIController::Init() {
  if (GameManager* game = GameManager::Instance()) {
    engine::Ref<UIController> self(this);
    game->WaitForEndOfFrameAndDo([self] {
      if (UIController* ui = self.Get()) ui->CheckDevice();
    });
  }
  _initialized = true;
  SetBlockClick(false);
}

void UIController::SetBlockClick(bool block) {
  if (block) {
    ++_blockClickRequests;
  } else if (_blockClickRequests > 0) {
    --_blockClickRequests;
  }
}

}  // namespace UI

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(UIController) {
  ZibScript::TypeBuilder<UI::UIController>("UI.UIController")
      .Base<engine::Component>()
      .Property("Instance", &UI::UIController::Instance)
      .Property("BlockClick", &UI::UIController::BlockClick, &UI::UIController::SetBlockClick)
      .Method("Init", &UI::UIController::Init);
}
