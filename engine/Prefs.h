#pragma once
// The key-value preferences store: "prefs.json" in the data folder, written atomically on
// every change so that nothing set is lost.

#include <string>

namespace engine {

class Prefs {
 public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  // Forgets what was read, so the next access reads the file of the current data folder.
  static void Reload();
};

}  // namespace engine
