#pragma once
// The boot scene's component: fits the boot canvas to the screen, asks for consent once,
// starts the analytics service and then loads the game scene beside the boot scene, whose
// splash stays up until the game has started.

#include <future>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class CanvasScaler;
class GameObject;
}  // namespace engine
namespace scenes {
class BootScene;
}
class PopUpGDPR;

class WaitForServices : public engine::Component {
  ENGINE_COMPONENT(WaitForServices)
  friend class scenes::BootScene;

 public:
  // Preferences keys: consent given (only its presence counts) and the analytics user id.
  static constexpr const char* GDPR_KEY = "GDPR";
  static constexpr const char* USER_ID_KEY = "AnalyticsUserId";
  static constexpr const char* GAME_SCENE = "Game";
  static constexpr float REFERENCE_RATIO = 16.f / 9.f;

  static WaitForServices* Instance();
  // No player to ask (a run without a window): the consent popup is skipped and no answer is
  // stored, so the next run with a window still asks.
  static inline bool Unattended = false;
  // A new random user id: 36 characters, lower-case hexadecimal groups of 8-4-4-4-12.
  static std::string NewGuid();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void HideSplashScreen();
  void ScaleCanvas();
  engine::Routine WaitForServicesAndInit();
  engine::Routine InitAnalytics();

 private:
  static WaitForServices* _instance;

  engine::Ref<engine::GameObject> _toDeactivate;
  engine::Ref<PopUpGDPR> _popUpGDPR;
  engine::Ref<engine::CanvasScaler> _canvasScaler;
  std::shared_future<void> _analyticsStart;

  void OnConsentAccepted();
  engine::Routine InitAnalyticsAndLoadGame();
  void LoadGameScene();
};
