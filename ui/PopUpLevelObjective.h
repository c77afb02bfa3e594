#pragma once
// The pre-level popup: the level's number, its goals (after a failure the failed attempt's,
// ticked or crossed), a difficulty banner and three optional pre-level power-ups. Play spends
// the chosen power-ups, queues them for the level and completes; after a failure a close
// button leaves the level instead.

#include <array>
#include <string>
#include <vector>

#include "board/Level.h"
#include "board/LevelDifficulty.h"
#include "engine/Object.h"
#include "ui/PopUp.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class TextLabel;
class Transform;
}  // namespace engine

namespace Objectives {
class ObjectiveDisplay;
}

namespace UI {

class OptionalPUToggle;
class UITutoSetter;

class PopUpLevelObjective : public PopUp {
  ENGINE_COMPONENT(PopUpLevelObjective)
  friend class UITemplates;

 public:
  using TileItem = Grid::Level::Cell::TileItem;

  struct BannerDifficulty {
    Grid::LevelDifficulty LevelDifficulty = Grid::LevelDifficulty::Easy;
    std::string DifficultyTitle = "Hard";
    engine::Sprite* Banner = nullptr;
  };

  static constexpr int NB_OPTIONS = 3;
  static inline const std::array<TileItem, NB_OPTIONS> PUS{TileItem::FireworkHPU, TileItem::BombPU,
                                                           TileItem::DiscoBallPU};

  // onCloseCallback (may be null): true when play started the level, false on the back action.
  void Awake() override;
  void Open(PopupCompleteCallback onCloseCallback);
  void OnPlayButtonClicked();
  void CloseWithBackButton() override;
  void Close() override;

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::TextLabel> levelText;
  engine::Ref<engine::TextLabel> goalText;
  engine::Ref<engine::TextLabel> _startText;
  engine::Ref<engine::Transform> objectivesParent;
  engine::Ref<Objectives::ObjectiveDisplay> _objectiveTemplate;
  engine::Ref<engine::GameObject> _bonusPanel;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _playButton;
  engine::Ref<UITutoSetter> _setter;
  std::array<engine::Ref<OptionalPUToggle>, NB_OPTIONS> _toggles;
  engine::Ref<engine::Image> _bannerImage;
  engine::Ref<engine::TextLabel> _difficultyText;
  std::vector<BannerDifficulty> _banners;
  PopupCompleteCallback _callback;
  // Play and close answer once: a second tap during the close animation does nothing.
  bool _answered = false;

  void BuildGoalTiles();
  void SetUpToggles();
};

}  // namespace UI
