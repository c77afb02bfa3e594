#include "config/ConfigPatch.h"

#include "config/ReflectionPatcher.h"
#include "engine/Log.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"

void ConfigPatch::Apply() {
  try {
    ZibScript::Script script(ReflectionPatcher::SubstitutesAliases(PatchCode, true), ZibScript::Script::Assignment);
    script.Run(&ZibScript::ScriptContext::GlobalContext());
  } catch (const ZibScript::ScriptError& e) {
    engine::Log::Error("CFG> Failed patching " + PatchCode + "\n" + e.FullMessage());
  } catch (const std::exception& e) {
    engine::Log::Error("CFG> Failed patching " + PatchCode + "\n" + e.what());
  }
}

std::string ConfigPatch::Dump(int tabs) { return Indent(tabs) + PatchCode + "\n"; }
