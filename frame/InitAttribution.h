#pragma once
// Connects the attribution service with the game manager's key when the game scene starts and
// again whenever the app comes back from the background.

#include <string>

#include "engine/Component.h"

class InitAttribution : public engine::Component {
  ENGINE_COMPONENT(InitAttribution)

 public:
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void AttributionConnect();
  // The major number of a dotted version ("12.3.1" gives 12); 0 when it is not a number.
  static float ParseMultiplePointVersion(const std::string& version);
};
