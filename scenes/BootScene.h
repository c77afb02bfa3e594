#pragma once
// The boot scene, assembled in code: the splash, the consent popup and WaitForServices.

#include <string>

namespace engine {
class Scene;
}

namespace scenes {

class BootScene {
 public:
  static constexpr const char* NAME = "Boot";
  static constexpr const char* TERMS_OF_USE_URL = "https://tollamer.example/terms-of-use";
  static constexpr const char* PRIVACY_POLICY_URL = "https://tollamer.example/privacy-policy";
  // The splash's picture, a PNG among the resources.
  static constexpr const char* SPLASH_PICTURE = "Images/Splash.png";

  static void Build(engine::Scene& scene);
};

}  // namespace scenes
