// CelebrationEffect as scripts see it.
#include "ui/CelebrationEffect.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "script/interpreter/TypeBuilder.h"

// Registers the effect with the script interpreter as UI.CelebrationEffect; a script that calls
// Play must have put at least three entries in fxs.
ZIBSCRIPT_REGISTER(CelebrationEffect) {
  ZibScript::TypeBuilder<UI::CelebrationEffect>("UI.CelebrationEffect")
      .Base<engine::Component>()
      .Field("fxs", &UI::CelebrationEffect::fxs)
      .Method("Play", &UI::CelebrationEffect::Play)
      .Method("Stop", &UI::CelebrationEffect::Stop);
}
