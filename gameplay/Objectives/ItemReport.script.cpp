// ItemReport as scripts see it.
#include "gameplay/Objectives/ItemReport.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ItemReport) {
  // Scripts construct it without arguments and then fill in the item and the amount.
  ZibScript::TypeBuilder<ItemReport>("ItemReport")
      .Field("Item", &ItemReport::Item)
      .Field("Amount", &ItemReport::Amount)
      .Constructor<>();
}
