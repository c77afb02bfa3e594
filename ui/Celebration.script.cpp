// Celebration as scripts see it.
#include "ui/Celebration.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "script/interpreter/TypeBuilder.h"

// Registers the celebration with the script interpreter as UI.Celebration, giving scripts its
// effects object and the two methods that start and stop it.
ZIBSCRIPT_REGISTER(Celebration) {
  ZibScript::TypeBuilder<UI::Celebration>("UI.Celebration")
      .Base<engine::Component>()
      .Field("_celebrationFXs", &UI::Celebration::_celebrationFXs)
      .Method("Celebrate", &UI::Celebration::Celebrate)
      .Method("StopCelebrate", &UI::Celebration::StopCelebrate);
}
