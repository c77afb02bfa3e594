/*
 * Runs script blocks at once or keeps them by name in one static table. Apply chooses: without a
 * name, or with an empty one, the block runs right away; any other name only stores it. A block
 * must therefore be applied before RunNamedScript asks for it. Both ways end in Run, where
 * ConfigApplyPass may refuse the run.
 */
#include "config/ConfigScript.h"

#include <algorithm>
#include <cctype>

#include "config/ConfigApplyPass.h"
#include "engine/Log.h"
#include "engine/TestReset.h"
#include "script/interpreter/CallLogged.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"

std::map<std::string, std::shared_ptr<ConfigScript>> ConfigScript::_namedScripts;

ConfigScript::ConfigScript(std::string code, std::optional<std::string> scriptName)
    : _script(std::move(code), ZibScript::Script::LastMinute), _scriptName(std::move(scriptName)) {}

void ConfigScript::Apply() {
  if (!_scriptName || _scriptName->empty()) {
    Run();
    return;
  }
  // A later block with the same name replaces the earlier one. The block must already be owned by
  // a shared_ptr for shared_from_this to work.
  _namedScripts[*_scriptName] = std::static_pointer_cast<ConfigScript>(shared_from_this());
}

std::string ConfigScript::Dump(int tabs) {
  // all_of is true for an empty name, so unset, empty and all-space names all print as "<Script>".
  // The unsigned char parameter matters because isspace is undefined for negative values.
  const bool blank = !_scriptName || std::all_of(_scriptName->begin(), _scriptName->end(),
                                                 [](unsigned char c) { return std::isspace(c) != 0; });
  return Indent(tabs) + (blank ? std::string("<Script>") : "<Script " + *_scriptName + ">") + "\n";
}

void ConfigScript::Run() {
  // A named local, so it lasts until the script has finished running.
  const ConfigApplyPass level("script " + _scriptName.value_or(""));
  if (!level.Allowed()) return;
  ZibScript::CallLogged([this] { _script.Run(&ZibScript::ScriptContext::GlobalContext()); });
}

void ConfigScript::RunNamedScript(const std::string& name) {
  auto found = _namedScripts.find(name);
  if (found == _namedScripts.end()) {
    engine::Log::Error("CFG> Missing script " + name);
    return;
  }
  std::shared_ptr<ConfigScript> script = found->second;  // the run may empty the table
  script->Run();
}

void ConfigScript::ClearNamedScripts() { _namedScripts.clear(); }

bool ConfigScript::HasNamedScript(const std::string& name) { return _namedScripts.count(name) != 0; }

ENGINE_RESET_FOR_TESTS(ConfigScript) { ConfigScript::ClearNamedScripts(); }
