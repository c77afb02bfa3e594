#pragma once
// The remote configuration: downloaded at launch (or read from its encrypted cache), parsed,
// and, once start-up has chosen the player's A/B panel, applied by running its patches and
// scripts. Scripts may load further configurations later through ApplyExtraConfig.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/Component.h"
#include "engine/Crypto.h"
#include "engine/Event.h"
#include "engine/Routine.h"

class ConfigData;
class ConfigPanel;

class ConfigManager : public engine::Component {
  ENGINE_COMPONENT(ConfigManager)

 public:
  ConfigManager();

  // The stored instance, else the scene's first ConfigManager (remembered); none without one.
  static ConfigManager* Instance();

  // Raised after the main configuration's panel has been applied.
  engine::Event<> OnConfigLoaded;

  // The cipher of the cache files and of ".bin" downloads: two 16-character ASCII texts, the
  // same as the server's, filled from the live operations settings before the component
  // starts. Left empty, the cache and ".bin" bodies cannot be used.
  std::string CypherKey;
  std::string CypherSalt;

  // Whether the network can be tried at launch; empty asks the platform, except for an address
  // on this machine, which is always tried (tests replace it).
  std::function<bool()> ReachabilityCheck;

  // Addresses of the extra configurations loaded and applied with success in this run.
  std::set<std::string> extraConfigs;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsLoaded() const { return _isLoaded; }
  const std::shared_ptr<ConfigData>& MainConfig() const { return _mainConfig; }

  static std::string MainCacheFile();
  // The persistent data folder, "config" and the file name. A name that is not a plain file
  // name (a folder part, "..") comes from outside input and gives an empty path.
  static std::string CacheFile(const std::string& fileName);

  // Downloads the address (with a "cb=" cache breaker), parses it into the target and caches
  // it; on any failure reads the cache instead. The completion runs once with the outcome.
  engine::Routine FetchConfig(std::string address, std::shared_ptr<ConfigData> target, std::string cacheFile,
                              std::function<void(bool)> completion);
  static bool TryLoadingFromCache(ConfigData& target, const std::string& cacheFile);
  static void SaveToCache(const std::string& text, const std::string& cacheFile);
  // Throws when the bytes do not decrypt with the configured cipher.
  static std::string Decrypt(const std::string& bytes);
  static std::string Encrypt(const std::string& text);

  // Loads and applies one more configuration, at most once per address and run.
  void ApplyExtraConfig(const std::string& address, std::function<void(bool)> completion, const std::string& panel);

  static void ParseConfig(const std::string& text, ConfigData& target);

  static ConfigPanel* GetPanel(ConfigData& config, const std::string& name);
  // The saved panel while the configuration has it (or has no panels); a removed panel moves
  // the player to the first one; "NotSet" draws one by the panels' odds.
  std::string DecidePanel(const std::string& saved);
  // The global set, then the named panel; the named scripts are forgotten afterwards.
  static void ApplyPanel(ConfigData& config, const std::string& name);
  // On the main configuration, then raises OnConfigLoaded.
  void ApplyPanel(const std::string& name);
  void DumpConfig(bool allPanels);

  // Debug console commands, registered while the component lives: the script regression run,
  // and the "scriptDemo" resource compiled with its parse tree logged and run.
  void RunScriptTests();
  void ScriptDemo();

  // The cipher that the settings give at start (tests may set it directly); never logged.
  static void SetCypher(const std::string& key, const std::string& salt);

  static constexpr double FETCH_TIMEOUT = 8.0;
  // Far above any real configuration: the text is parsed and applied at every start.
  static constexpr size_t MAX_CONFIG_BYTES = 4u << 20;

 private:
  static engine::Ref<ConfigManager> _instance;
  static engine::Crypto::Key key;
  static engine::Crypto::Iv salt;
  static bool _hasCypher;
  bool _isLoaded = false;
  std::shared_ptr<ConfigData> _mainConfig;
};
