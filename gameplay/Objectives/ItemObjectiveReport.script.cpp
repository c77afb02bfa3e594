// ItemObjectiveReport as scripts see it.
#include "gameplay/Objectives/ItemObjectiveReport.h"

#include "script/interpreter/TypeBuilder.h"

// The constructor takes the amount first and the item second; the amount is stored by the
// ObjectiveReport base.
ZIBSCRIPT_REGISTER(ItemObjectiveReport) {
  using Objectives::ItemObjectiveReport;
  ZibScript::TypeBuilder<ItemObjectiveReport>("Objectives.ItemObjectiveReport")
      .Base<Objectives::ObjectiveReport>()
      .Field("Item", &ItemObjectiveReport::Item)
      .Constructor<int, Grid::Level::Cell::TileItem>();
}
