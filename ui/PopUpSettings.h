#pragma once
// The settings popup: five switches that write straight into the save (music, sound effects,
// haptics, magnetism, hints), the version line with the A/B panel, and, in a level, a button
// that leaves the level after a confirmation. The save file is written when it closes.

#include "engine/Object.h"
#include "ui/PopUp.h"

namespace engine {
class Button;
class Image;
class TextLabel;
class Toggle;
}  // namespace engine

namespace UI {

class PopUpSettings : public PopUp {
  ENGINE_COMPONENT(PopUpSettings)

 public:
  engine::Ref<engine::Toggle> musicToggle;
  engine::Ref<engine::Toggle> sfxToggle;
  engine::Ref<engine::Toggle> hapticsToggle;
  engine::Ref<engine::Toggle> magnetismToggle;
  engine::Ref<engine::Toggle> hintsToggle;
  engine::Ref<engine::TextLabel> versionText;

  // The settings popup opened last, until it closes.
  static PopUpSettings* Current() { return _current.Get(); }

  // menuMode: opened from the main menu rather than from a level.
  void Open(bool menuMode);
  // For the in-level screen, before a new level's pre-level popup opens.
  void ExternalClose();
  void Close() override;
  // Asks first; a yes leaves a level that is not won, and closes the settings in any case.
  void LeaveLevel();

  bool MenuMode() const { return _menuMode; }

  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class SettingsTemplates;

  static inline engine::Ref<PopUpSettings> _current;

  engine::Ref<engine::Button> _leaveLevelButton;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Image> _darkBG;
  bool _menuMode = false;
  bool _closing = false;

  void BindSwitch(engine::Toggle* toggle, bool value, void (*onChange)(bool));
};

}  // namespace UI
