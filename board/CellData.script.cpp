// CellData as scripts see it: a value record, copied.
#include "board/CellData.h"

#include "board/CellView.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(CellData) {
  using SnapshotSystem::CellData;
  // A script can build an empty record, or capture a live cell with the second constructor, which
  // takes the piece anchored there or still arriving, the surface and the alternance.
  ZibScript::TypeBuilder<CellData>("SnapshotSystem.CellData", ZibScript::TypeKind::Struct)
      .Field("Position", &CellData::Position)
      .Field("ItemData", &CellData::ItemData)
      .Field("SurfaceData", &CellData::SurfaceData)
      .Field("AlternanceState", &CellData::AlternanceState)
      .Field("JoinedToTopMostCell", &CellData::JoinedToTopMostCell)
      .Constructor<>()
      .Constructor<const Grid::CellView&>();
}
