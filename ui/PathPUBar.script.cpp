// PathPUBar as scripts see it.
#include "ui/PathPUBar.h"

#include "script/interpreter/TypeBuilder.h"
#include "ui/PetitTaquet.h"

// Opens the bar to scripts, both the handler the board's event feeds and the separate steps behind
// it. A script that calls the steps itself has to keep their order: highest threshold, then ticks,
// and fill before highlight.
ZIBSCRIPT_REGISTER(PathPUBar) {
  // PetitTaquets, HighestMatchCount and IsBlinking have getters only.
  ZibScript::TypeBuilder<UI::PathPUBar>("UI.PathPUBar")
      .Base<engine::Component>()
      .Method("OnPathCountChanged", &UI::PathPUBar::OnPathCountChanged)
      .Method("OnHide", &UI::PathPUBar::OnHide)
      .Method("RefreshHighestMatchCount", &UI::PathPUBar::RefreshHighestMatchCount)
      .Method("InitPetitTaquets", &UI::PathPUBar::InitPetitTaquets)
      .Method("ClearPetitTaquets", &UI::PathPUBar::ClearPetitTaquets)
      .Method("SetFillBarProgression", &UI::PathPUBar::SetFillBarProgression)
      .Method("HighlightPetitTaquet", &UI::PathPUBar::HighlightPetitTaquet)
      .Method("ComputePetitTaquetX", &UI::PathPUBar::ComputePetitTaquetX)
      .Field("petitTaquetTemplate", &UI::PathPUBar::petitTaquetTemplate)
      .Property("PetitTaquets", &UI::PathPUBar::PetitTaquets)
      .Property("HighestMatchCount", &UI::PathPUBar::HighestMatchCount)
      .Property("IsBlinking", &UI::PathPUBar::IsBlinking);
}
