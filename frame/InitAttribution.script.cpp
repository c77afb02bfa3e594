// InitAttribution as scripts see it.
#include "frame/InitAttribution.h"

#include "script/interpreter/TypeBuilder.h"

// Registers InitAttribution with the script interpreter as an engine component, so that scripts
// can call two of its methods by name.
ZIBSCRIPT_REGISTER(InitAttribution) {
  ZibScript::TypeBuilder<InitAttribution>("InitAttribution")
      .Base<engine::Component>()
      .Method("AttributionConnect", &InitAttribution::AttributionConnect)
      .Method("ParseMultiplePointVersion", &InitAttribution::ParseMultiplePointVersion);
}
