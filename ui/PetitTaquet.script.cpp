// PetitTaquet as scripts see it.
#include "ui/PetitTaquet.h"

#include "engine/draw/Sprite.h"
#include "script/interpreter/TypeBuilder.h"

// Exposes the tick to scripts. Highlight is writable through SetHighlight, so assigning it also
// plays the matching animation, while Value is a bare field.
ZIBSCRIPT_REGISTER(PetitTaquet) {
  ZibScript::TypeBuilder<UI::PetitTaquet>("UI.PetitTaquet")
      .Base<engine::Component>()
      .Field("Value", &UI::PetitTaquet::Value)
      .Property("Highlight", &UI::PetitTaquet::Highlight, &UI::PetitTaquet::SetHighlight)
      .Method("Init", &UI::PetitTaquet::Init)
      .Method("Activate", &UI::PetitTaquet::Activate);
}
