/*
 * Assembles the remote configuration settings from three layers and passes them to the components
 * that use them. ReadLayer() overwrites just the members a JSON text names, so running it on the
 * resource and then on the local file gives the later one precedence; environment variables are
 * applied last. The `fail` callback decides whether a problem stops the load or is only reported.
 */
#include "scenes/LiveOpsSettings.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

#include "config/ConfigManager.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "frame/GameManager.h"

namespace scenes {

namespace {

using Field = std::pair<const char*, std::string LiveOpsSettings::*>;
// Maps JSON names to members. A setting missing from this table is reported as unknown, so a new
// member needs a row here as well.
const Field FIELDS[] = {{"ConfigUrl", &LiveOpsSettings::ConfigUrl},
                        {"ConfigCacheFile", &LiveOpsSettings::ConfigCacheFile},
                        {"ConfigKey", &LiveOpsSettings::ConfigKey},
                        {"ConfigSalt", &LiveOpsSettings::ConfigSalt}};

// Overrides the settings named in `text`. Problems go to `fail`, which throws for the shipped
// file and warns for the player's; a value is never part of a message, since two of them are
// secrets.
void ReadLayer(const std::string& text, const std::string& where, LiveOpsSettings& settings,
               const std::function<void(const std::string&)>& fail) {
  // Malformed text gives a discarded value instead of an exception, so it meets the same check as
  // valid JSON of another type.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    fail(where + " is not a JSON object; it is ignored");
    // Reached only when `fail` returns, as the warning callback does; the throwing one has already
    // left the function.
    return;
  }
  for (const auto& [name, value] : doc.items()) {
    const Field* field = nullptr;
    for (const Field& f : FIELDS)
      if (name == f.first) field = &f;
    if (!field) {
      fail(where + ": unknown setting \"" + name + "\"");
      // With the warning callback, one bad entry is skipped and the rest of the file still
      // applies.
      continue;
    }
    if (!value.is_string()) {
      fail(where + ": \"" + name + "\" must be a text; it is ignored");
      continue;
    }
    settings.*(field->second) = value.get<std::string>();
  }
}

}  // namespace

LiveOpsSettings LoadLiveOpsSettings(const std::string& resourceName) {
  LiveOpsSettings settings;
  std::optional<std::string> shipped = engine::Resources::LoadText(resourceName);
  if (!shipped) throw std::runtime_error("Bad live operations settings: no resource " + resourceName);
  ReadLayer(*shipped, "The resource " + resourceName, settings,
            [](const std::string& why) { throw std::runtime_error("Bad live operations settings: " + why); });

  const std::filesystem::path local =
      std::filesystem::path(engine::Platform::PersistentDataPath()) / LIVE_OPS_SETTINGS_FILE;
  // The error code keeps exists() from throwing; a path that cannot be examined counts as absent.
  std::error_code ec;
  if (std::filesystem::exists(local, ec)) {
    if (std::optional<std::string> text = engine::Platform::ReadFile(local)) {
      ReadLayer(*text, local.string(), settings, [](const std::string& why) { engine::Log::Warning(why); });
    } else {
      engine::Log::Warning("Cannot read " + local.string() + "; it is ignored");
    }
  }

  // A variable that is set wins even when empty: TOLLAMER_CONFIG_URL= turns the download off.
  const std::pair<const char*, std::string LiveOpsSettings::*> ENVIRONMENT[] = {
      {"TOLLAMER_CONFIG_URL", &LiveOpsSettings::ConfigUrl},
      {"TOLLAMER_CONFIG_KEY", &LiveOpsSettings::ConfigKey},
      {"TOLLAMER_CONFIG_SALT", &LiveOpsSettings::ConfigSalt}};
  for (const auto& [variable, member] : ENVIRONMENT)
    if (const char* value = std::getenv(variable)) settings.*member = value;
  return settings;
}

// An empty address is copied like any other; here it only changes the log line.
void ApplyLiveOpsSettings(const LiveOpsSettings& settings, GameManager& game, ConfigManager& config) {
  game.ConfigUrl = settings.ConfigUrl;
  game.ConfigCacheFile = settings.ConfigCacheFile;
  config.CypherKey = settings.ConfigKey;
  config.CypherSalt = settings.ConfigSalt;
  if (settings.ConfigUrl.empty())
    engine::Log::Info("CFG> No configuration address: the cached configuration only");
  else
    engine::Log::Info("CFG> Configuration address " + settings.ConfigUrl);
}

}  // namespace scenes
