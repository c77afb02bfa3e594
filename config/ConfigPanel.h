#pragma once
// An A/B panel: a named list of entries with a weight in the panel draw.

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigItem.h"

class ConfigPanel {
 public:
  ConfigPanel() = default;
  explicit ConfigPanel(std::string name) : Name(std::move(name)) {}

  std::string Name;
  // Weight in the draw; 0 when a platform or version tag failed.
  float Odds = 100.0f;
  std::vector<std::shared_ptr<ConfigItem>> Patches;

  // Applies the entries in order.
  void Apply();
  std::string Dump(int tabs);
};
