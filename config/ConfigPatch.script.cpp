// ConfigPatch as scripts see it.
#include "config/ConfigPatch.h"

#include "script/interpreter/TypeBuilder.h"

// With the empty constructor a script can create a patch first and set PatchCode before it is
// applied.
ZIBSCRIPT_REGISTER(ConfigPatch) {
  ZibScript::TypeBuilder<ConfigPatch>("ConfigPatch")
      .Base<ConfigItem>()
      .Field("PatchCode", &ConfigPatch::PatchCode)
      .Constructor<>()
      .Constructor<std::string>();
}
