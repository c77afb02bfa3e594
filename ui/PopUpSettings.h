#pragma once
// The settings popup. Its switches, version line and leave-level confirmation come with the
// settings themselves; it opens and closes like any popup.

#include "ui/PopUp.h"

namespace UI {

class PopUpSettings : public PopUp {
  ENGINE_COMPONENT(PopUpSettings)

 public:
  // menuMode: opened from the main menu rather than from a level.
  void Open(bool menuMode);
  void Close() override;

  bool MenuMode() const { return _menuMode; }

 private:
  bool _menuMode = false;
};

}  // namespace UI
