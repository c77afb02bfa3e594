/*
 * Keeps an assignment line as text and builds a fresh script from it at each Apply, so aliases
 * defined after the line was read still count.
 */
#include "config/ConfigPatch.h"

#include "config/ReflectionPatcher.h"
#include "engine/Log.h"
#include "script/interpreter/CallLogged.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"

void ConfigPatch::Apply() {
  ZibScript::CallLogged(
      [this] {
        // Substitution belongs inside the guarded call because it can throw length_error when
        // aliases expand too far.
        ZibScript::Script script(ReflectionPatcher::SubstitutesAliases(PatchCode, true), ZibScript::Script::Assignment);
        script.Run(&ZibScript::ScriptContext::GlobalContext());
      },
      "CFG> Failed patching " + PatchCode + "\n");
}

std::string ConfigPatch::Dump(int tabs) { return Indent(tabs) + PatchCode + "\n"; }
