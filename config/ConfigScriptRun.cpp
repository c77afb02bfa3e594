/*
 * Looks the name up only when applied, so a missing block is logged then.
 */
#include "config/ConfigScriptRun.h"

#include "config/ConfigScript.h"

void ConfigScriptRun::Apply() { ConfigScript::RunNamedScript(_scriptName); }

std::string ConfigScriptRun::Dump(int tabs) { return Indent(tabs) + "run " + _scriptName + "\n"; }
