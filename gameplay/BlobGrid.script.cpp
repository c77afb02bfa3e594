// BlobGrid as scripts see it.
#include "gameplay/BlobGrid.h"

#include "script/interpreter/TypeBuilder.h"

// Registers the class under the script name Grid.BlobGrid. Assigning bounceCount goes through
// SetBounceCount, so a script that writes 3 reads back 4, until LateUpdate derives the count from
// the live waves again.
ZIBSCRIPT_REGISTER(BlobGrid) {
  using Grid::BlobGrid;
  ZibScript::TypeBuilder<BlobGrid>("Grid.BlobGrid")
      .Base<engine::Component>()
      .Constant("MAX_BOUNCES", BlobGrid::MAX_BOUNCES)
      .Method("Bounce", &BlobGrid::Bounce)
      .Property("bounceCount", &BlobGrid::bounceCount, &BlobGrid::SetBounceCount)
      .Method("SetBounceCount", &BlobGrid::SetBounceCount)
      .Method("toVariant", &BlobGrid::toVariant)
      .Property("isDirty", &BlobGrid::isDirty)
      .Unreachable({"BlobMaterial"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet")
      .Unreachable({"Bounces", "nullBounce", "BounceParams"}, "the waves are shared C++ records of the tweens that drive them");
}
