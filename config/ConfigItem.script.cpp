// ConfigItem as scripts see it.
#include "config/ConfigItem.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ConfigItem) {
  ZibScript::TypeBuilder<ConfigItem>("ConfigItem")
      .Method("Apply", &ConfigItem::Apply)
      .Method("Dump", &ConfigItem::Dump);
}
