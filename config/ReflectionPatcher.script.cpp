// ReflectionPatcher as scripts see it.
#include "config/ReflectionPatcher.h"

#include "script/interpreter/TypeBuilder.h"

// Aliases builds a new list at each read, so editing that list leaves the table alone. Changes go
// through AddAlias or ClearAliases, which also drop the cached pattern.
ZIBSCRIPT_REGISTER(ReflectionPatcher) {
  ZibScript::TypeBuilder<ReflectionPatcher>("ReflectionPatcher")
      .Method("AddAlias", &ReflectionPatcher::AddAlias)
      .Method("ClearAliases", &ReflectionPatcher::ClearAliases)
      .Method("SubstitutesAliases", &ReflectionPatcher::SubstitutesAliases)
      .Property("Aliases", &ReflectionPatcher::Aliases)
      .Method("ReplacementOf", &ReflectionPatcher::ReplacementOf);
}
