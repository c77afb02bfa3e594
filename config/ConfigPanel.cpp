#include "config/ConfigPanel.h"

#include "config/ConfigApplyPass.h"

void ConfigPanel::Apply() {
  const ConfigApplyPass level("panel " + Name);
  if (!level.Allowed()) return;
  const std::vector<std::shared_ptr<ConfigItem>> entries = Patches;
  for (const auto& entry : entries)
    if (entry) entry->Apply();
}

std::string ConfigPanel::Dump(int tabs) {
  std::string text = std::string(tabs > 0 ? static_cast<size_t>(tabs) * 2 : 0, ' ') + "panel " + Name + ":\n";
  for (const auto& entry : Patches)
    if (entry) text += entry->Dump(tabs + 1);
  return text;
}
