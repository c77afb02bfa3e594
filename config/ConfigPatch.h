#pragma once
// One assignment line of a configuration, run as a script when applied.

#include <string>

#include "config/ConfigItem.h"

class ConfigPatch : public ConfigItem {
 public:
  ConfigPatch() = default;
  explicit ConfigPatch(std::string patchCode) : PatchCode(std::move(patchCode)) {}

  // The trimmed line as read; aliases are substituted only when applied.
  std::string PatchCode;

  // Substitutes aliases, compiles the line as an assignment and runs it in the global
  // script context; a failure logs "CFG> Failed patching " with the line as written.
  void Apply() override;
  std::string Dump(int tabs) override;
};
