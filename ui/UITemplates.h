#pragma once
// What an editor would have laid out for the user interface, written as code: the canvases,
// the two screens with their panels, the click blocker, and the templates that the controller
// copies (the popups, goal tile, goal-row end pieces). Spread over UITemplates.cpp,
// MenuTemplates.cpp, LevelTemplates.cpp and PopUpTemplates.cpp.

#include <string>

namespace engine {
class GameObject;
class Material;
class RectTransform;
class Transform;
}  // namespace engine

namespace Objectives {
class ObjectiveDisplay;
}

namespace UI {

class BoostButton;
class BoostPanel;
class Celebration;
class IngameScreen;
class LevelCompletePanel;
class LevelFailedPanel;
class MainMenuScreen;
class OptionalPUToggle;
class PathPUBar;
class PopUpBoostUnlocked;
class PopUpInfo;
class PopUpLevelObjective;
class QuestRoadHUD;
class UIBlocker;
class UIController;
class UIEffects;
class WellDonePanel;

class UITemplates {
 public:
  // Reference canvas size; the controller picks width or height matching per device.
  static constexpr float REFERENCE_WIDTH = 1080.f;
  static constexpr float REFERENCE_HEIGHT = 1920.f;

  // The whole interface of the game scene, with its event system; returns the controller.
  static UIController* BuildUserInterface();

  // Templates: inactive until copied.
  static PopUpInfo* BuildPopUpInfo(engine::Transform* holder);
  static Objectives::ObjectiveDisplay* BuildObjectiveDisplay(engine::Transform* holder);
  static engine::GameObject* BuildObjectiveEnd(engine::Transform* holder, bool right);

  static PopUpLevelObjective* BuildPopUpLevelObjective(engine::Transform* holder,
                                                       Objectives::ObjectiveDisplay* goalTile);
  static OptionalPUToggle* BuildOptionalPUToggle(engine::Transform* parent, const std::string& name);
  static PopUpBoostUnlocked* BuildPopUpBoostUnlocked(engine::Transform* holder);

  // The screens; `holder` keeps the templates that their pieces copy.
  static MainMenuScreen* BuildMainMenuScreen(engine::Transform* parent, engine::Transform* holder, UIController* ui);
  static QuestRoadHUD* BuildQuestRoadHUD(engine::Transform* parent, engine::Transform* holder);
  static IngameScreen* BuildIngameScreen(engine::Transform* parent, engine::Transform* holder, UIController* ui);
  static LevelCompletePanel* BuildLevelCompletePanel(engine::Transform* parent);
  static LevelFailedPanel* BuildLevelFailedPanel(engine::Transform* parent, engine::Transform* holder);
  static WellDonePanel* BuildWellDonePanel(engine::Transform* parent);
  static Celebration* BuildCelebration(engine::Transform* parent);
  static BoostPanel* BuildBoostPanel(engine::RectTransform* footer);
  static BoostButton* BuildBoostButton(engine::Transform* parent, const std::string& name, float x);
  // The boost buttons dim with the interface, all but the one selected or introduced.
  static void GiveBoostButtonsDimming(BoostPanel& bar, engine::Material* image, engine::Material* text);
  static UIEffects* BuildUIEffects(engine::Transform* parent, engine::Transform* holder);
  static UIBlocker* BuildClickBlocker(engine::Transform* parent);
  static PathPUBar* BuildPathPUBar(engine::Transform* parent);
};

}  // namespace UI
