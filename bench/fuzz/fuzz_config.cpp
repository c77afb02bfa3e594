// The configuration parser with its comment scanner and alias substitution: the text is
// downloaded and cached before it is applied.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "FuzzSupport.h"
#include "config/ConfigData.h"
#include "config/ConfigParser.h"
#include "config/ConfigPatch.h"
#include "config/ConfigScript.h"
#include "config/ReflectionPatcher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietFuzzing();
  const std::string text(reinterpret_cast<const char*>(data), size);
  ConfigData config;
  try {
    ConfigParser::ParseConfig(text, config);
    // What applying does to the text, without running it.
    for (const auto& entry : config.GlobalSet->Patches) {
      if (auto patch = std::dynamic_pointer_cast<ConfigPatch>(entry))
        (void)ReflectionPatcher::SubstitutesAliases(patch->PatchCode, true);
    }
    (void)config.GlobalSet->Dump(0);
  } catch (const std::exception&) {
    // A configuration refused with a message is the expected outcome for most inputs.
  }
  ReflectionPatcher::ClearAliases();
  ConfigScript::ClearNamedScripts();
  return 0;
}
