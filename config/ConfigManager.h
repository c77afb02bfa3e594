#pragma once
// The remote configuration as start-up sees it: loaded or not, the player's A/B panel, and the
// panel's patches applied. Until the download and the text format land, the configuration is
// empty: it counts as loaded once the component starts, has no panels and patches nothing.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

class ConfigManager : public engine::Component {
  ENGINE_COMPONENT(ConfigManager)

 public:
  // The stored instance, else the scene's first ConfigManager (remembered); none without one.
  static ConfigManager* Instance();

  engine::Event<> OnConfigLoaded;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsLoaded() const { return _isLoaded; }
  // The previous panel when the configuration has it or has no panels at all.
  std::string DecidePanel(const std::string& previousPanel);
  // Applies the global set and the panel's patches, then raises OnConfigLoaded; synchronous.
  void ApplyPanel(const std::string& panel);

 private:
  static engine::Ref<ConfigManager> _instance;
  bool _isLoaded = false;
};
