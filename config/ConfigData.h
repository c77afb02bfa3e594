#pragma once
// One parsed configuration: the global set, the named sets and the A/B panels.
// Filled by ConfigParser::ParseConfig; applying it is up to its owner
// (global set first, then one panel, then ConfigScript::ClearNamedScripts).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigPanel.h"
#include "config/ConfigSet.h"

class ConfigData {
 public:
  // Panels in the order of the text.
  std::vector<std::shared_ptr<ConfigPanel>> Panels;
  // Named sets that passed their tags, by exact name.
  std::map<std::string, std::shared_ptr<ConfigSet>> ConfigSets;
  // Entries outside any panel or named set: named "global" after a parse, unnamed when fresh.
  std::shared_ptr<ConfigSet> GlobalSet = std::make_shared<ConfigSet>();
};
