// ConfigManager as scripts see it.
#include "config/ConfigManager.h"

#include <filesystem>

#include "config/ConfigParser.h"
#include "script/interpreter/CallLogged.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/TypeBuilder.h"

namespace {

// Scripts hand a script function as the completion; it is called in the global context.
void ApplyExtraConfigFromScript(ConfigManager& manager, const std::string& address,
                                std::shared_ptr<ZibScript::ICallable> completion, const std::string& panel) {
  if (!completion) throw std::invalid_argument("ApplyExtraConfig needs a completion callback");
  manager.ApplyExtraConfig(
      address,
      [completion](bool success) {
        ZibScript::CallLogged([&] {
          completion->Call(ZibScript::ScriptContext::GlobalContext(), {ZibScript::Value::Boolean(success)});
        });
      },
      panel);
}

void ApplyMainPanel(ConfigManager& manager, const std::string& name) { manager.ApplyPanel(name); }
void ApplyConfigPanel(ConfigManager&, const std::shared_ptr<ConfigData>& config, const std::string& name) {
  if (!config) throw std::invalid_argument("ApplyPanel needs a configuration");
  ConfigManager::ApplyPanel(*config, name);
}
// Scripts come with downloaded configurations: a path of theirs could overwrite the save or
// any other writable file. They name a cache file by its plain name, or by the path that
// CacheFile gives for it.
std::string ScriptCacheFile(const std::string& path) {
  std::string inFolder = ConfigManager::CacheFile(path);
  if (inFolder.empty()) {
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string expected = ConfigManager::CacheFile(name);
    if (!expected.empty() &&
        std::filesystem::path(path).lexically_normal() == std::filesystem::path(expected).lexically_normal())
      inFolder = expected;
  }
  if (inFolder.empty())
    throw std::invalid_argument("A script may name only a cache file of the configuration folder, not " + path);
  return inFolder;
}
bool LoadFromCache(const std::shared_ptr<ConfigData>& target, const std::string& cacheFile) {
  if (!target) throw std::invalid_argument("TryLoadingFromCache needs a target configuration");
  return ConfigManager::TryLoadingFromCache(*target, ScriptCacheFile(cacheFile));
}
void SaveToCacheFromScript(const std::string& text, const std::string& cacheFile) {
  ConfigManager::SaveToCache(text, ScriptCacheFile(cacheFile));
}
void Parse(const std::string& text, const std::shared_ptr<ConfigData>& target) {
  if (!target) throw std::invalid_argument("ParseConfig needs a target configuration");
  ConfigManager::ParseConfig(text, *target);
}
std::vector<std::string> ExtraConfigs(const ConfigManager& manager) {
  return {manager.extraConfigs.begin(), manager.extraConfigs.end()};
}
// The panel in shared ownership, so that a script holding it keeps it past its configuration.
std::shared_ptr<ConfigPanel> FindPanel(const std::shared_ptr<ConfigData>& config, const std::string& name) {
  if (!config) return nullptr;
  for (const auto& panel : config->Panels) {
    if (panel && panel->Name == name) return panel;
  }
  return nullptr;
}

}  // namespace

ZIBSCRIPT_REGISTER(ConfigManager) {
  ZibScript::TypeBuilder<ConfigManager>("ConfigManager")
      .Base<engine::Component>()
      .Property("Instance", &ConfigManager::Instance)
      .Property("IsLoaded", &ConfigManager::IsLoaded)
      .Property("MainCacheFile", &ConfigManager::MainCacheFile)
      .Property("MainConfig", &ConfigManager::MainConfig)
      .Property("extraConfigs", &ExtraConfigs)
      .Method("CacheFile", &ConfigManager::CacheFile)
      .Method("TryLoadingFromCache", &LoadFromCache)
      .Method("SaveToCache", &SaveToCacheFromScript)
      .Method("ParseConfig", &Parse)
      .Method("GetPanel", &FindPanel)
      .Method("DecidePanel", &ConfigManager::DecidePanel)
      .Extension("ApplyPanel", &ApplyMainPanel)
      .Extension("ApplyPanel", &ApplyConfigPanel)
      .Extension("ApplyExtraConfig", &ApplyExtraConfigFromScript)
      .Method("DumpConfig", &ConfigManager::DumpConfig)
      .Method("RunScriptTests", &ConfigManager::RunScriptTests)
      .Method("ScriptDemo", &ConfigManager::ScriptDemo)
      .Constant("FETCH_TIMEOUT", ConfigManager::FETCH_TIMEOUT)
      .Unreachable({"OnConfigLoaded"}, "scripts have no form for C++ events and callbacks")
      .Unreachable({"FetchConfig"}, "a C++ routine that the game starts itself")
      .Unreachable({"CypherKey", "CypherSalt", "Decrypt", "Encrypt", "SetCypher"}, "the configuration's cipher stays out of reach of the scripts that configurations carry")
      .Unreachable({"ReachabilityCheck"}, "wiring of a platform service or its test fake, set from C++")
      .Constant("MAX_CONFIG_BYTES", static_cast<int64_t>(ConfigManager::MAX_CONFIG_BYTES));
}
