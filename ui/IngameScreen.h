#pragma once
// The in-level screen: holds the level's top bar. Its answers to the board's events come with
// the level flow.

#include "engine/Object.h"
#include "ui/Screen.h"

namespace UI {

class LevelTopPanel;

class IngameScreen : public Screen {
  ENGINE_COMPONENT(IngameScreen)

 public:
  engine::Ref<LevelTopPanel> levelTopPanel;

  void Load() override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace UI
