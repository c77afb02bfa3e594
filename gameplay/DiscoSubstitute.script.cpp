// DiscoSubstitute as scripts see it.
#include "gameplay/DiscoSubstitute.h"

#include "gameplay/ItemVisual.h"
#include "script/interpreter/TypeBuilder.h"

// Lets scripts reach SubstituteItems, the component's one field, on top of the engine::Component
// binding.
ZIBSCRIPT_REGISTER(DiscoSubstitute) {
  ZibScript::TypeBuilder<DiscoSubstitute>("DiscoSubstitute")
      .Base<engine::Component>()
      .Field("SubstituteItems", &DiscoSubstitute::SubstituteItems);
}
