// CustomGUI as scripts see it.
#include "ui/CustomGUI.h"

#include "engine/draw/Texture.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(CustomGUI) {
  using UI::CustomGUI;
  // Texture, Bend, BendReference and Squash are properties, so a script's write runs the setter,
  // which marks the graphic dirty. The plain fields, such as mesh, scaleFactor and vertMax, only
  // store the value; a script that changes one calls UpdateMesh to have the mesh refilled.
  ZibScript::TypeBuilder<CustomGUI>("UI.CustomGUI")
      .Base<engine::Component>()
      .Field("mesh", &CustomGUI::mesh)
      .Field("zThickness", &CustomGUI::zThickness)
      .Field("scaleFactor", &CustomGUI::scaleFactor)
      .Field("autoUpdateMesh", &CustomGUI::autoUpdateMesh)
      .Field("vertMax", &CustomGUI::vertMax)
      .Field("vertMin", &CustomGUI::vertMin)
      .Property("texture", &CustomGUI::texture, &CustomGUI::SetTexture)
      .Property("Bend", &CustomGUI::Bend, &CustomGUI::SetBend)
      .Property("BendReference", &CustomGUI::BendReference, &CustomGUI::SetBendReference)
      .Property("Squash", &CustomGUI::Squash, &CustomGUI::SetSquash)
      .Method("UpdateMesh", &CustomGUI::UpdateMesh)
      .Method("Distort", &CustomGUI::Distort)
      .Unreachable({"SetTexture"}, "the setter of the texture property, reached through it");
}
