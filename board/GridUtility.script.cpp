// GridUtility as scripts see it.
#include "board/GridUtility.h"

#include "script/interpreter/TypeBuilder.h"

// The functions are static, so scripts call them on the type name, with the enclosing namespace as
// a prefix.
ZIBSCRIPT_REGISTER(GridUtility) {
  using Grid::GridUtility;
  ZibScript::TypeBuilder<GridUtility>("Grid.GridUtility")
      .Method("ToVector2Int", &GridUtility::ToVector2Int)
      .Method("Opposite", &GridUtility::Opposite)
      .Method("ToVector3", &GridUtility::ToVector3);
}
