#include "config/ConfigSet.h"

#include "config/ConfigApplyPass.h"
#include "engine/Log.h"

void ConfigSet::Apply() {
  if (_applying) {
    engine::Log::Error("CFG> Config set [" + Name + "] includes itself");
    return;
  }
  const ConfigApplyPass level("set " + Name);
  if (!level.Allowed()) return;
  _applying = true;
  // Entries applied here may change the list (scripts reach it); walk a snapshot.
  const std::vector<std::shared_ptr<ConfigItem>> entries = Patches;
  try {
    for (const auto& entry : entries)
      if (entry) entry->Apply();
  } catch (...) {
    _applying = false;
    throw;
  }
  _applying = false;
}

std::string ConfigSet::Dump(int tabs) {
  std::string text = Indent(tabs) + "config " + Name + ":\n";
  if (_dumping) return text;  // a set that includes itself dumps its header once more
  _dumping = true;
  for (const auto& entry : Patches)
    if (entry) text += entry->Dump(tabs + 1);
  _dumping = false;
  return text;
}
