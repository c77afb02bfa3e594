// ConfigSet as scripts see it.
#include "config/ConfigSet.h"

#include "script/interpreter/TypeBuilder.h"

// A script that changes Patches while the set is being applied affects the next Apply, not the
// running one.
ZIBSCRIPT_REGISTER(ConfigSet) {
  ZibScript::TypeBuilder<ConfigSet>("ConfigSet")
      .Base<ConfigItem>()
      .Field("Name", &ConfigSet::Name)
      .Field("Patches", &ConfigSet::Patches)
      .Constructor<>()
      .Constructor<std::string>();
}
