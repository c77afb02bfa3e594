// Format as scripts see it.
#include "engine/Format.h"

#include "frame/GameManager.h"
#include "script/interpreter/TypeBuilder.h"

// The strings are the names scripts use, and the member pointers tie them to the C++ side.
// Renaming a C++ member breaks the build here, but changing a string breaks only the scripts that
// use it.
ZIBSCRIPT_REGISTER(GameDataTables) {
  // The member names come from the table kept with the enum, so they are not repeated here.
  ZibScript::TypeBuilder<Grid::DestroyMode>("Grid.DestroyMode").EnumMembers(Grid::DESTROY_MODE_NAMES);
  // These are the entries GetItemData returns. A field added to the struct stays unknown to
  // scripts until it is listed here. The empty Constructor lets a script create an entry without
  // arguments, so the struct must keep a default constructor.
  ZibScript::TypeBuilder<Grid::ItemTypeData>("Grid.ItemTypeData")
      .Field("Name", &Grid::ItemTypeData::Name)
      .Field("Image", &Grid::ItemTypeData::Image)
      .Field("Template", &Grid::ItemTypeData::Template)
      .Field("Matchable", &Grid::ItemTypeData::Matchable)
      .Field("Movable", &Grid::ItemTypeData::Movable)
      .Field("PassThrough", &Grid::ItemTypeData::PassThrough)
      .Field("Destroyable", &Grid::ItemTypeData::Destroyable)
      .Field("DestroyInto", &Grid::ItemTypeData::DestroyInto)
      .Field("SingleHit", &Grid::ItemTypeData::SingleHit)
      .Field("LifePoints", &Grid::ItemTypeData::LifePoints)
      .Field("Width", &Grid::ItemTypeData::Width)
      .Field("Height", &Grid::ItemTypeData::Height)
      .Field("ShowInPalette", &Grid::ItemTypeData::ShowInPalette)
      .Field("ShowLifePoints", &Grid::ItemTypeData::ShowLifePoints)
      .Constructor<>();
  // The entries of GetSurfaceData. DestroyMode holds a value of the enum registered above, and
  // DestroyableBy is registered as a method because it is a function of the struct, not stored
  // data.
  ZibScript::TypeBuilder<Grid::SurfaceTypeData>("Grid.SurfaceTypeData")
      .Field("Name", &Grid::SurfaceTypeData::Name)
      .Field("Image", &Grid::SurfaceTypeData::Image)
      .Field("Front", &Grid::SurfaceTypeData::Front)
      .Field("FXOnDestroy", &Grid::SurfaceTypeData::FXOnDestroy)
      .Field("SurfaceOverride", &Grid::SurfaceTypeData::SurfaceOverride)
      .Field("SurfaceFrontOverride", &Grid::SurfaceTypeData::SurfaceFrontOverride)
      .Field("Under", &Grid::SurfaceTypeData::Under)
      .Field("SlideableOn", &Grid::SurfaceTypeData::SlideableOn)
      .Field("CollapseOn", &Grid::SurfaceTypeData::CollapseOn)
      .Field("MatchableOn", &Grid::SurfaceTypeData::MatchableOn)
      .Field("DestroyMode", &Grid::SurfaceTypeData::DestroyMode)
      .Field("DestroyInto", &Grid::SurfaceTypeData::DestroyInto)
      .Field("ShowInPalette", &Grid::SurfaceTypeData::ShowInPalette)
      .Method("DestroyableBy", &Grid::SurfaceTypeData::DestroyableBy)
      .Constructor<>();
  // GetCombo matches A and B in either order, so a script needs to add a pair only once.
  ZibScript::TypeBuilder<Grid::ComboItemData>("Grid.ComboItemData")
      .Field("A", &Grid::ComboItemData::A)
      .Field("B", &Grid::ComboItemData::B)
      .Field("ComboTemplate", &Grid::ComboItemData::ComboTemplate)
      .Constructor<>();
}
