// UIEffects as scripts see it.
#include "ui/UIEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "script/interpreter/TypeBuilder.h"

// Lets scripts reach the default parent and the common pop effect as fields, and spawn effects
// with all four arguments.
ZIBSCRIPT_REGISTER(UIEffects) {
  using UI::UIEffects;
  ZibScript::TypeBuilder<UIEffects>("UI.UIEffects")
      .Base<engine::Component>()
      .Field("Root", &UIEffects::Root)
      .Field("PopOutFX", &UIEffects::PopOutFX)
      .Method("SpawnFX", &UIEffects::SpawnFX);
}
