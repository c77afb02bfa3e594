// GridDisplay as scripts see it.
#include "ui/GridDisplay.h"

#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SortingGroup.h"
#include "script/interpreter/TypeBuilder.h"

// Scripts get the display's calls and its plain settings, while the two material members are
// listed as unreachable with the reason. Darkening from a script therefore goes through DimUI and
// Reset. DimUI reads DimmValue when it is called, so a script that sets a new value sees it at the
// next DimUI, not on an interface already dimmed.
ZIBSCRIPT_REGISTER(GridDisplay) {
  ZibScript::TypeBuilder<UI::GridDisplay>("UI.GridDisplay")
      .Base<engine::Component>()
      .Property("Instance", &UI::GridDisplay::Instance)
      .Field("FadeBackground", &UI::GridDisplay::FadeBackground)
      .Field("SortingGroup", &UI::GridDisplay::SortingGroup)
      .Field("DimmValue", &UI::GridDisplay::DimmValue)
      .Method("SetForeground", &UI::GridDisplay::SetForeground)
      .Method("DimUI", &UI::GridDisplay::DimUI)
      .Method("Reset", &UI::GridDisplay::Reset)
      .Constant("DIM_DURATION", UI::GridDisplay::DIM_DURATION)
      .Constant("BACKGROUND_ALPHA", UI::GridDisplay::BACKGROUND_ALPHA)
      .Constant("DIMM_COLOR_PROPERTY", UI::GridDisplay::DIMM_COLOR_PROPERTY)
      .Unreachable({"DimmableUIMaterial", "DimmableTextMaterials"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet");
}
