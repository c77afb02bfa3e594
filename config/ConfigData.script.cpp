// ConfigData as scripts see it.
#include "config/ConfigData.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ConfigData) {
  ZibScript::TypeBuilder<ConfigData>("ConfigData")
      .Field("Panels", &ConfigData::Panels)
      .Field("ConfigSets", &ConfigData::ConfigSets)
      .Field("GlobalSet", &ConfigData::GlobalSet)
      .Constructor<>();
}
