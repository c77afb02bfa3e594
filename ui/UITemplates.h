#pragma once
// What an editor would have laid out for the user interface, written as code: the canvases,
// the two screens, the click blocker, and the templates that the controller copies (message
// popup, goal tile, goal-row end pieces).

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Objectives {
class ObjectiveDisplay;
}

namespace UI {

class IngameScreen;
class MainMenuScreen;
class PathPUBar;
class PopUpInfo;
class UIBlocker;
class UIController;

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

  static MainMenuScreen* BuildMainMenuScreen(engine::Transform* parent, UIController* ui);
  static IngameScreen* BuildIngameScreen(engine::Transform* parent, UIController* ui);
  static UIBlocker* BuildClickBlocker(engine::Transform* parent);
  static PathPUBar* BuildPathPUBar(engine::Transform* parent);
};

}  // namespace UI
