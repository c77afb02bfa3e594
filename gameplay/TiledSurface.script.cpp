/*
 * Binds TiledSurface for scripts: settings as fields, the refresh and its tile-building steps as
 * methods, and the grid size and mesh filter as properties bound to getters alone. Settings are
 * bound straight to the public members, so writing one runs no code of the class.
 */
#include "gameplay/TiledSurface.h"

#include "engine/draw/MeshFilter.h"

#include "script/interpreter/TypeBuilder.h"

// SetGrid and SetRoundedShape take C++ presence tests: scripts redraw a surface with Refresh instead.
ZIBSCRIPT_REGISTER(TiledSurface) {
  // AddTileOutside, AddTileInside and AddQuad append to the lists of a rebuild in progress;
  // Refresh is the entry point for a whole redraw.
  ZibScript::TypeBuilder<TiledSurface>("TiledSurface")
      .Base<engine::Component>()
      .Field("OutsidePattern", &TiledSurface::OutsidePattern)
      .Field("FillInside", &TiledSurface::FillInside)
      .Field("FillOutside", &TiledSurface::FillOutside)
      .Field("SortingOrder", &TiledSurface::SortingOrder)
      .Field("MarginX", &TiledSurface::MarginX)
      .Field("MarginY", &TiledSurface::MarginY)
      .Field("Tesselation", &TiledSurface::Tesselation)
      .Method("Refresh", &TiledSurface::Refresh)
      .Method("DefaultEmpty", &TiledSurface::DefaultEmpty)
      .Method("TileToUv", &TiledSurface::TileToUv)
      .Method("TileToUvInside", &TiledSurface::TileToUvInside)
      .Method("AddTileOutside", &TiledSurface::AddTileOutside)
      .Method("AddTileInside", &TiledSurface::AddTileInside)
      .Method("AddQuad", &TiledSurface::AddQuad)
      .Property("width", &TiledSurface::width)
      .Property("height", &TiledSurface::height)
      .Property("meshFilter", &TiledSurface::meshFilter)
      .Unreachable({"SetGrid", "SetRoundedShape"}, "scripts have no form for C++ events and callbacks");
}
