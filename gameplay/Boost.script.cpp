// Boost as scripts see it.
#include "gameplay/Boost.h"

#include "board/CellView.h"
#include "gameplay/ItemVisual.h"
#include "script/interpreter/TypeBuilder.h"

// Registers Boost for scripts with its name field, its three actions and UsesCell as a property
// without a setter. Boost has no base class, so none is declared.
ZIBSCRIPT_REGISTER(Boost) {
  ZibScript::TypeBuilder<Boost>("Boost")
      .Field("BoostName", &Boost::BoostName)
      .Method("Use", &Boost::Use)
      .Method("Select", &Boost::Select)
      .Method("Cancel", &Boost::Cancel)
      .Property("UsesCell", &Boost::UsesCell)
      .Unreachable({"Image"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet");
}
