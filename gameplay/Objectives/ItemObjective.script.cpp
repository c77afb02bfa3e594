// ItemObjective as scripts see it.
#include "gameplay/Objectives/ItemObjective.h"

#include "script/interpreter/TypeBuilder.h"

// The three constructors let scripts make an empty objective, one with a target and item, or a
// copy. CheckReportValidity accepts a report only when its item equals this one.
ZIBSCRIPT_REGISTER(ItemObjective) {
  using Objectives::ItemObjective;
  ZibScript::TypeBuilder<ItemObjective>("Objectives.ItemObjective")
      .Base<Objectives::ObjectiveBase>()
      .Field("Item", &ItemObjective::Item)
      .Method("CheckReportValidity", &ItemObjective::CheckReportValidity)
      .Constructor<>()
      .Constructor<int, Grid::Level::Cell::TileItem>()
      .Constructor<const ItemObjective&>()
      .ToString(&ItemObjective::ToString)
      .Unreachable({"AsItemObjective"}, "a C++ type test; scripts test an object's type themselves");
}
