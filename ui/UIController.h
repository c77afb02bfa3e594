#pragma once
// The user interface's scene singleton, as far as start-up and input blocking need it: the
// one-time start and the full-screen click blocker's request count. Screens come later.

#include "engine/Component.h"

namespace UI {

class IngameScreen;
class MainMenuScreen;

class UIController : public engine::Component {
  ENGINE_COMPONENT(UIController)

 public:
  static UIController* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Once, from GameManager::Init: opens the main menu and releases one click-blocker request.
  void Init();
  bool IsInitialized() const { return _initialized; }

  // True adds a request to the click blocker, false releases one; never below zero.
  void SetBlockClick(bool block);
  bool BlockClick() const { return _blockClickRequests > 0; }
  int BlockClickRequests() const { return _blockClickRequests; }

  UI::IngameScreen* InGameScreen() const { return nullptr; }
  UI::MainMenuScreen* MainMenuScreen() const { return nullptr; }

 private:
  void CheckDevice() {}

  static engine::Ref<UIController> _instance;
  bool _initialized = false;
  int _blockClickRequests = 0;
};

}  // namespace UI

using UI::UIController;
