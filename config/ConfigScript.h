#pragma once
// A "#script" ... "#endscript" block. An unnamed block runs when applied; a named one is
// stored by name when applied and runs from a "run" line of the same apply pass.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "config/ConfigItem.h"
#include "script/interpreter/Script.h"

class ConfigScript : public ConfigItem {
 public:
  // The script is compiled on its first run.
  explicit ConfigScript(std::string code, std::optional<std::string> scriptName = std::nullopt);

  void Apply() override;
  std::string Dump(int tabs) override;

  // Runs the block in the global script context; any failure is logged.
  void Run();

  const std::optional<std::string>& ScriptName() const { return _scriptName; }
  // The block's code until its first run compiles it.
  const std::optional<std::string>& SourceCode() const { return _script.SourceCode(); }

  // Runs the block stored under that name, or logs "CFG> Missing script " + name.
  static void RunNamedScript(const std::string& name);
  static void ClearNamedScripts();
  static bool HasNamedScript(const std::string& name);

 private:
  ZibScript::Script _script;
  std::optional<std::string> _scriptName;

  // Shared by every configuration; lives for one apply pass.
  static std::map<std::string, std::shared_ptr<ConfigScript>> _namedScripts;
};
