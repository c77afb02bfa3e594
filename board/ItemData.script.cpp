// ItemData as scripts see it: a value record, copied.
#include "board/ItemData.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ItemData) {
  using SnapshotSystem::ItemData;
  ZibScript::TypeBuilder<ItemData>("SnapshotSystem.ItemData", ZibScript::TypeKind::Struct)
      .Field("Item", &ItemData::Item)
      .Field("MoveIndex", &ItemData::MoveIndex)
      .Field("PVs", &ItemData::PVs)
      .Field("State", &ItemData::State)
      .Constructor<>();
}
