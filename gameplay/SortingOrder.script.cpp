// SortingOrder as scripts see it.
#include "gameplay/SortingOrder.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(SortingOrder) {
  // Changing a field alone does not reach the renderer after Start; SetOrder stores both values
  // and applies them.
  ZibScript::TypeBuilder<SortingOrder>("SortingOrder")
      .Base<engine::Component>()
      .Field("sortingOrder", &SortingOrder::sortingOrder)
      .Field("SortingLayerName", &SortingOrder::SortingLayerName)
      .Method("SetOrder", &SortingOrder::SetOrder);
}
