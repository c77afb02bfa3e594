#pragma once
// Where the remote configuration comes from, the name of its cache file, and the two texts
// that become the cache's key and initialisation vector. Read from the resource "liveops"
// (resources/liveops.json), then from liveops.json in the data folder, then from the
// environment (TOLLAMER_CONFIG_URL, TOLLAMER_CONFIG_KEY, TOLLAMER_CONFIG_SALT); each one
// overrides what it names. An empty address means no download: the cache only.

#include <string>

class ConfigManager;
class GameManager;

namespace scenes {

struct LiveOpsSettings {
  std::string ConfigUrl;
  std::string ConfigCacheFile;
  // Secrets: never logged, never shown.
  std::string ConfigKey;
  std::string ConfigSalt;
};

inline constexpr const char* LIVE_OPS_SETTINGS_FILE = "liveops.json";

// Throws std::runtime_error when the shipped resource is missing or bad; a bad file in the data
// folder is logged and skipped, as is each setting in it that is not a text.
LiveOpsSettings LoadLiveOpsSettings(const std::string& resourceName = "liveops");

// The address and cache name go to the game manager, the cipher texts to the configuration
// component, which takes them up when it starts.
void ApplyLiveOpsSettings(const LiveOpsSettings& settings, GameManager& game, ConfigManager& config);

}  // namespace scenes
