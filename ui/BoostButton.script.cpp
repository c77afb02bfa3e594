// BoostButton as scripts see it.
#include "ui/BoostButton.h"

#include "engine/GameObject.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "script/interpreter/TypeBuilder.h"

// Registers the boost button with the script interpreter as UI.BoostButton, on top of the engine's
// component type. Scripts get the display references, the state methods and the tap guard's
// length. Interactable and IsFree can be written through their setters, so a script cannot make a
// locked or empty button interactable that way, while the lock, the selection and the boost are
// read-only. The two badge sprites and the click event are listed as unreachable, each with its
// reason.
ZIBSCRIPT_REGISTER(BoostButton) {
  using B = UI::BoostButton;
  ZibScript::TypeBuilder<B>("UI.BoostButton")
      .Base<engine::Component>()
      .Constant("CLICK_GUARD", B::CLICK_GUARD)
      .Field("numberText", &B::numberText)
      .Field("numberPanel", &B::numberPanel)
      .Field("boostImage", &B::boostImage)
      .Field("NumberImage", &B::NumberImage)
      .Method("Init", &B::Init)
      .Method("UpdateButton", &B::UpdateButton)
      .Method("SelectVisually", &B::SelectVisually)
      .Method("UnselectVisually", &B::UnselectVisually)
      .Method("Unselect", &B::Unselect)
      .Method("Enable", &B::Enable)
      .Method("TryEnable", &B::TryEnable)
      .Method("ShowFree", &B::ShowFree)
      .Method("CheckUnusedFree", &B::CheckUnusedFree)
      .Property("Interactable", &B::Interactable, &B::SetInteractable)
      .Property("IsFree", &B::IsFree, &B::SetIsFree)
      .Property("IsUnlocked", &B::IsUnlocked)
      .Property("IsSelected", &B::IsSelected)
      .Property("Boost", &B::Boost)
      .Unreachable({"EnabledSprite", "DisabledSprite"},
                   "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet")
      .Unreachable({"OnClick"}, "scripts have no form for C++ events and callbacks");
}
