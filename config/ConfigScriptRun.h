#pragma once
// A "run NAME" line: runs the named script block stored earlier in the same apply pass.

#include <string>

#include "config/ConfigItem.h"

class ConfigScriptRun : public ConfigItem {
 public:
  explicit ConfigScriptRun(std::string scriptName) : _scriptName(std::move(scriptName)) {}

  void Apply() override;
  std::string Dump(int tabs) override;

  const std::string& ScriptName() const { return _scriptName; }

 private:
  std::string _scriptName;
};
