#pragma once
// The main menu. Its report sequence and its fade-out on leaving come with the menu itself;
// for now it shows and hides like any screen.

#include "ui/Screen.h"

namespace UI {

class MainMenuScreen : public Screen {
  ENGINE_COMPONENT(MainMenuScreen)

 public:
  void Load() override;
  void Unload() override;
};

}  // namespace UI
