// ConfigPanel as scripts see it.
#include "config/ConfigPanel.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ConfigPanel) {
  ZibScript::TypeBuilder<ConfigPanel>("ConfigPanel")
      .Field("Name", &ConfigPanel::Name)
      .Field("Odds", &ConfigPanel::Odds)
      .Field("Patches", &ConfigPanel::Patches)
      .Method("Apply", &ConfigPanel::Apply)
      .Method("Dump", &ConfigPanel::Dump)
      .Constructor<>()
      .Constructor<std::string>();
}
