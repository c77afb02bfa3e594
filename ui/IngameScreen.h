#pragma once
// The in-level screen: answers the board's events with the pre-level popup, the win sequence
// and the failure panel, starts play when the pre-level popup completes, and shows and hides
// the top and boost bars together, keeping room at the bottom for the ad banner.

#include "engine/Object.h"
#include "ui/Screen.h"

namespace engine {
class Button;
}

namespace UI {

class BoostPanel;
class Celebration;
class DynamicSafeAreaContainer;
class LevelCompletePanel;
class LevelFailedPanel;
class LevelTopPanel;
class UITutoSetter;
class WellDonePanel;

class IngameScreen : public Screen {
  ENGINE_COMPONENT(IngameScreen)
  friend class UITemplates;

 public:
  // How long the well-done banner stays before the win sequence goes on.
  float _lastHurraDelay = 1.8f;
  engine::Ref<LevelCompletePanel> levelCompletePanel;
  engine::Ref<LevelFailedPanel> levelFailedPanel;
  engine::Ref<LevelTopPanel> levelTopPanel;
  engine::Ref<UI::BoostPanel> BoostPanel;
  engine::Ref<Celebration> celebration;
  engine::Ref<engine::Button> settingsButton;
  engine::Ref<WellDonePanel> WellDoneRoot;

  void Start() override;
  // The board's and the win panel's events, once for the whole run. Called from Start, and by
  // the interface before the first level load: the screen's object waits inactive until then.
  void SubscribeToLevelEvents();

  void Load() override;
  void PreviewLevel();
  void PlayLevel();
  void LevelComplete();
  void LevelFailed();
  void ShowLevelCompletePanel();
  void ShowTopAndBottomPanels(bool show);
  void ChangeFooterHeight(float newHeight);

  UITutoSetter* BoostTutoSetter() const { return _boostTutoSetter.Get(); }
  UITutoSetter* GPETutoSetter() const { return _gpeTutoSetter.Get(); }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Ref<UITutoSetter> _boostTutoSetter;
  engine::Ref<UITutoSetter> _gpeTutoSetter;
  engine::Ref<DynamicSafeAreaContainer> _safeArea;
  bool _subscribed = false;
};

}  // namespace UI
