// CellView as scripts see it.
#include "board/CellView.h"

#include "script/interpreter/TypeBuilder.h"

// Scripts get the level record the cell shows and Init; its locks and cluster links are not
// registered here.
ZIBSCRIPT_REGISTER(CellView) {
  ZibScript::TypeBuilder<Grid::CellView>("Grid.CellView")
      .Base<engine::Component>()
      .Field("Cell", &Grid::CellView::Cell)
      .Method("Init", &Grid::CellView::Init);
}
