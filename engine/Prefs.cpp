/*
 * Keeps the preferences as one JSON object in memory and mirrors it to a file. Access goes through
 * Get(), which loads the file on first use and again when the data folder has changed. Setters
 * change the object and then call Write(), which rewrites the whole file; getters check the stored
 * type and give the caller's fallback when it does not fit.
 */
#include "engine/Prefs.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/JsonDepth.h"
#include "engine/Log.h"
#include "engine/Platform.h"

namespace engine {

namespace {

struct Store {
  bool loaded = false;
  std::string folder;
  nlohmann::json values = nlohmann::json::object();
};

Store& Get() {
  static Store store;
  std::string folder = Platform::PersistentDataPath();
  if (!store.loaded || store.folder != folder) {
    // Marked as loaded before the read, so a missing or rejected file is not read again on every
    // access.
    store.loaded = true;
    store.folder = folder;
    store.values = nlohmann::json::object();
    if (auto text = Platform::ReadFile(std::filesystem::path(folder) / "prefs.json")) {
      // The false turns off exceptions: broken text gives a discarded value, which is no object
      // and ends in the last branch, as does a valid file holding [1, 2].
      auto parsed = nlohmann::json::parse(*text, nullptr, false);
      if (parsed.is_object() && NestedDeeperThan(parsed, MAX_JSON_DEPTH)) {
        Log::Warning("Preferences file is nested too deeply; starting with empty preferences");
      } else if (parsed.is_object()) {
        store.values = std::move(parsed);
      } else {
        Log::Warning("Preferences file is unreadable; starting with empty preferences");
      }
    }
  }
  return store;
}

void Write() {
  Store& store = Get();
  // Texts that are not UTF-8 are written with replacement characters, never refused.
  Platform::WriteFileAtomic(std::filesystem::path(store.folder) / "prefs.json",
                            store.values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

bool Prefs::HasKey(const std::string& key) { return Get().values.contains(key); }

int Prefs::GetInt(const std::string& key, int fallback) {
  auto& v = Get().values;
  auto it = v.find(key);
  // A stored 2.5 gives the fallback, not 2.
  return it != v.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
  auto& v = Get().values;
  auto it = v.find(key);
  // Any number is accepted here, so a value stored by SetInt can be read as a float.
  return it != v.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  auto& v = Get().values;
  auto it = v.find(key);
  return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
  Get().values[key] = value;
  Write();
}

void Prefs::SetFloat(const std::string& key, float value) {
  Get().values[key] = value;
  Write();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  Get().values[key] = value;
  Write();
}

void Prefs::DeleteKey(const std::string& key) {
  // An absent key erases nothing and costs no file write.
  if (Get().values.erase(key) > 0) Write();
}

void Prefs::DeleteAll() {
  Get().values = nlohmann::json::object();
  Write();
}

void Prefs::Save() { Write(); }

void Prefs::Reload() { Get().loaded = false; }

}  // namespace engine
