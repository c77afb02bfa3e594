#include "config/ConfigManager.h"

#include <filesystem>
#include <stdexcept>

#include "config/ConfigApplyPass.h"
#include "config/ConfigData.h"
#include "config/ConfigParser.h"
#include "config/ConfigScript.h"
#include "config/ScriptConsoleCommands.h"
#include "engine/Console.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "frame/GameManager.h"
#include "frame/Save.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"

namespace fs = std::filesystem;

engine::Ref<ConfigManager> ConfigManager::_instance;
engine::Crypto::Key ConfigManager::key{};
engine::Crypto::Iv ConfigManager::salt{};
bool ConfigManager::_hasCypher = false;

namespace {

constexpr const char* NOT_SET_PANEL = "NotSet";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string WithoutByteOrderMark(std::string text) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

// A server on this machine answers whether or not a network is up.
bool IsLoopbackAddress(const std::string& address) {
  const size_t scheme = address.find("://");
  if (scheme == std::string::npos) return false;
  std::string authority = address.substr(scheme + 3, address.find_first_of("/?#", scheme + 3) - (scheme + 3));
  if (const size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  std::string host = authority;
  if (!host.empty() && host[0] == '[') {
    host = host.substr(1, host.find(']') - 1);
  } else if (const size_t colon = host.find(':'); colon != std::string::npos) {
    host.erase(colon);
  }
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

bool SixteenAscii(const std::string& text) {
  if (text.size() != 16) return false;
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// Aborts a transfer still running when the fetch routine is stopped with its object.
struct RequestRelease {
  std::shared_ptr<engine::HttpRequest> request;
  ~RequestRelease() {
    if (request && !request->isDone()) request->Abort();
  }
};

}  // namespace

ConfigManager::ConfigManager() : _mainConfig(std::make_shared<ConfigData>()) {}

ConfigManager* ConfigManager::Instance() {
  if (ConfigManager* current = _instance.Get()) return current;
  _instance.Reset(engine::FindObjectOfType<ConfigManager>());
  return _instance.Get();
}

void ConfigManager::Awake() {
  _instance.Reset(this);
  ScriptConsoleCommands::Register(this);
}

void ConfigManager::Start() {
  // Read here rather than at creation, so that the scene may fill the settings first.
  if (!CypherKey.empty() || !CypherSalt.empty()) SetCypher(CypherKey, CypherSalt);

  GameManager* game = GameManager::Instance();
  const std::string address = game ? game->ConfigUrl : std::string();
  const bool reachable = ReachabilityCheck ? ReachabilityCheck()
                         : IsLoopbackAddress(address) || engine::Platform::InternetReachable();
  if (!address.empty() && reachable) {
    StartRoutine(FetchConfig(address, _mainConfig, MainCacheFile(), [this](bool) { _isLoaded = true; }));
    return;
  }
  if (!TryLoadingFromCache(*_mainConfig, MainCacheFile())) engine::Log::Info("No configuration loaded");
  _isLoaded = true;
}

void ConfigManager::OnDestroy() {
  engine::Console::UnregisterOwner(this);
  if (_instance.Unchecked() == this) _instance.Reset();
}

// ---- cipher and cache ----

void ConfigManager::SetCypher(const std::string& cypherKey, const std::string& cypherSalt) {
  if (!SixteenAscii(cypherKey) || !SixteenAscii(cypherSalt)) {
    _hasCypher = false;
    engine::Log::Error("CFG> The configuration key and salt must be 16 ASCII characters each");
    return;
  }
  std::copy(cypherKey.begin(), cypherKey.end(), key.begin());
  std::copy(cypherSalt.begin(), cypherSalt.end(), salt.begin());
  _hasCypher = true;
}

std::string ConfigManager::Decrypt(const std::string& bytes) {
  if (!_hasCypher) throw std::runtime_error("No configuration key is set");
  std::optional<std::string> plain = engine::Crypto::AesDecrypt(bytes, key, salt);
  if (!plain) throw std::runtime_error("Configuration data does not decrypt");
  return WithoutByteOrderMark(std::move(*plain));
}

std::string ConfigManager::Encrypt(const std::string& text) {
  if (!_hasCypher) throw std::runtime_error("No configuration key is set");
  return engine::Crypto::AesEncrypt(text, key, salt);
}

std::string ConfigManager::MainCacheFile() {
  GameManager* game = GameManager::Instance();
  return CacheFile(game ? game->ConfigCacheFile : std::string());
}

std::string ConfigManager::CacheFile(const std::string& fileName) {
  // Extra configurations name their cache after their address: keep it inside the folder.
  if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string::npos ||
      fileName.find('\\') != std::string::npos || fileName.find('\0') != std::string::npos) {
    return std::string();
  }
  return (fs::path(engine::Platform::PersistentDataPath()) / "config" / fileName).string();
}

bool ConfigManager::TryLoadingFromCache(ConfigData& target, const std::string& cacheFile) {
  std::error_code error;
  if (cacheFile.empty() || !fs::is_regular_file(cacheFile, error)) return false;
  try {
    engine::Log::Info("Loading config from cyphered cache");
    std::optional<std::string> bytes = engine::Platform::ReadFile(cacheFile);
    if (!bytes) throw std::runtime_error("Cannot read the configuration cache " + cacheFile);
    ParseConfig(Decrypt(*bytes), target);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    return false;
  }
}

void ConfigManager::SaveToCache(const std::string& text, const std::string& cacheFile) {
  try {
    if (cacheFile.empty()) throw std::runtime_error("No cache file for this configuration");
    fs::create_directories(fs::path(cacheFile).parent_path());
    if (!engine::Platform::WriteFileAtomic(cacheFile, Encrypt(text))) {
      throw std::runtime_error("Cannot write the configuration cache " + cacheFile);
    }
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

// ---- download ----

engine::Routine ConfigManager::FetchConfig(std::string address, std::shared_ptr<ConfigData> target,
                                           std::string cacheFile, std::function<void(bool)> completion) {
  const std::string request = address + (address.find('?') != std::string::npos ? "&" : "?") + "cb=" +
                              std::to_string(engine::Random::Range(0, 99999));
  RequestRelease held{engine::Http::Get(request, FETCH_TIMEOUT, MAX_CONFIG_BYTES)};
  const double start = engine::Time::timeAsDouble();
  bool timedOut = false;
  while (!held.request->isDone()) {
    if (engine::Time::timeAsDouble() - start > FETCH_TIMEOUT) {
      held.request->Abort();
      timedOut = true;
      break;
    }
    co_await engine::WaitEndOfFrame{};
  }

  const bool done = held.request->isDone();
  if (timedOut || !done || held.request->result() != engine::HttpRequest::Result::Success) {
    std::string reason = timedOut ? "Timeout Abortion" : (done ? held.request->error() : std::string());
    if (reason.empty()) reason = "Error unknown";
    engine::Log::Error("Error loading config : " + reason);
    const bool cached = TryLoadingFromCache(*target, cacheFile);
    if (completion) completion(cached);
    co_return;
  }

  bool parsed = false;
  try {
    const std::string text =
        EndsWith(address, ".bin") ? Decrypt(held.request->text()) : WithoutByteOrderMark(held.request->text());
    ParseConfig(text, *target);
    parsed = true;
    SaveToCache(text, cacheFile);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Failed parsing web config : ") + e.what());
  }
  if (parsed) {
    if (completion) completion(true);
  } else {
    const bool cached = TryLoadingFromCache(*target, cacheFile);
    if (completion) completion(cached);
  }
}

void ConfigManager::ApplyExtraConfig(const std::string& address, std::function<void(bool)> completion,
                                     const std::string& panel) {
  if (!completion) throw std::invalid_argument("ApplyExtraConfig needs a completion callback");
  if (extraConfigs.count(address) != 0) {
    completion(true);
    return;
  }
  auto data = std::make_shared<ConfigData>();
  const size_t slash = address.rfind('/');
  const std::string cacheFile = CacheFile(slash == std::string::npos ? address : address.substr(slash + 1));
  StartRoutine(FetchConfig(address, data, cacheFile, [this, address, data, panel, completion](bool success) {
    if (!success) {
      completion(false);
      return;
    }
    extraConfigs.insert(address);
    ApplyPanel(*data, panel);
    completion(true);
  }));
}

void ConfigManager::ParseConfig(const std::string& text, ConfigData& target) {
  ConfigParser::ParseConfig(text, target);
}

// ---- panels ----

ConfigPanel* ConfigManager::GetPanel(ConfigData& config, const std::string& name) {
  for (const auto& panel : config.Panels)
    if (panel && panel->Name == name) return panel.get();
  return nullptr;
}

std::string ConfigManager::DecidePanel(const std::string& saved) {
  ConfigData& config = *_mainConfig;
  if (config.Panels.empty() || GetPanel(config, saved)) return saved;
  if (saved != NOT_SET_PANEL) return config.Panels.front()->Name;

  float total = 0.f;
  for (const auto& panel : config.Panels) total += panel->Odds;
  const float draw = engine::Random::Range(0.f, total);
  float sum = 0.f;
  for (const auto& panel : config.Panels) {
    sum += panel->Odds;
    if (sum > draw) return panel->Name;
  }
  return config.Panels.back()->Name;
}

void ConfigManager::ApplyPanel(ConfigData& config, const std::string& name) {
  // The global set and the panel share one pass and its budget.
  const ConfigApplyPass pass("configuration panel " + name, false);
  if (!pass.Allowed()) return;
  // Held here: a script of the configuration may replace the data's members while they run.
  std::shared_ptr<ConfigSet> global = config.GlobalSet;
  if (global) global->Apply();
  std::shared_ptr<ConfigPanel> panel;
  for (const auto& candidate : config.Panels) {
    if (candidate && candidate->Name == name) {
      panel = candidate;
      break;
    }
  }
  if (panel) panel->Apply();
  ConfigScript::ClearNamedScripts();
}

void ConfigManager::ApplyPanel(const std::string& name) {
  std::shared_ptr<ConfigData> config = _mainConfig;
  ApplyPanel(*config, name);
  OnConfigLoaded.Invoke();
}

void ConfigManager::DumpConfig(bool allPanels) {
  ConfigData& config = *_mainConfig;
  std::string text;
  if (config.GlobalSet) text += config.GlobalSet->Dump(0);
  if (allPanels) {
    for (const auto& panel : config.Panels)
      if (panel) text += panel->Dump(0);
  } else if (GameManager* game = GameManager::Instance()) {
    if (ConfigPanel* panel = GetPanel(config, game->Save()->ABTestPanel)) text += panel->Dump(0);
  }
  engine::Log::Info(text);
}

// ---- console ----

void ConfigManager::RunScriptTests() { ScriptConsoleCommands::RunScriptTests(); }

void ConfigManager::ScriptDemo() { ScriptConsoleCommands::ScriptDemo(); }
