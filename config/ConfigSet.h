#pragma once
// A list of entries: the global set of a configuration, or a named set ("config" block)
// that panels and other sets include by name.

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigItem.h"

class ConfigSet : public ConfigItem {
 public:
  ConfigSet() = default;
  explicit ConfigSet(std::string name) : Name(std::move(name)) {}

  std::string Name;
  std::vector<std::shared_ptr<ConfigItem>> Patches;

  // Applies the entries in order. A set reached again while it is being applied (it includes
  // itself) is refused with an error instead of recursing without end.
  void Apply() override;
  std::string Dump(int tabs) override;

 private:
  bool _applying = false;
  bool _dumping = false;
};
