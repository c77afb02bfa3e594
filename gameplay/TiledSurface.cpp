/*
 * Builds one mesh for a grid of present and absent tiles, choosing atlas pictures that join up
 * with the neighbours. SetGrid stores the question to ask about a tile and calls Refresh, which
 * walks the tiles and their margins and lets AddTileOutside or AddTileInside append quads. With a
 * plain cell presence the answers are first read into a table, so that an unchanged surface keeps
 * its mesh and unchanged tiles are copied from the last build. That reuse is valid because a
 * tile's quads depend on nothing but its nine answers, its position and the settings.
 */
#include "gameplay/TiledSurface.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/CloneMap.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

void TiledSurface::RemapReferences(const engine::CloneMap& map) { map.Remap(_meshFilter); }

void TiledSurface::Awake() {
  // Both components are looked up on the surface's own object; a missing renderer is accepted and
  // just leaves the sorting order unset.
  _meshFilter = GetComponent<engine::MeshFilter>();
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->sortingOrder = SortingOrder;
}

void TiledSurface::SetGrid(int width, int height, PresenceDelegate isPresent) {
  _width = width;
  _height = height;
  // Clearing the cell presence sends Refresh down its full rebuild: a delegate may answer
  // differently for each asking tile, so one table could not hold its answers.
  _cellPresence = nullptr;
  _isPresent = isPresent ? std::move(isPresent) : PresenceDelegate(&TiledSurface::DefaultEmpty);
  Refresh();
}

void TiledSurface::SetGrid(int width, int height, CellPresence isPresent) {
  if (!isPresent) {
    // The empty delegate is spelled out to choose the other overload, which turns it into a
    // surface without tiles.
    SetGrid(width, height, PresenceDelegate());
    return;
  }
  _width = width;
  _height = height;
  _cellPresence = std::move(isPresent);
  // The steps called on their own, outside a refresh, ask it directly.
  _isPresent = [presence = static_cast<const CellPresence&>(_cellPresence), width, height](int x, int y, int, int) {
    return x >= 0 && y >= 0 && x < width && y < height && presence(x, y);
  };
  Refresh();
}

// The shape shows from the next Refresh on. While one is set, the surface is rebuilt in full each
// time.
void TiledSurface::SetRoundedShape(PresenceDelegate shape) { _roundedShape = std::move(shape); }

bool TiledSurface::DefaultEmpty(int, int, int, int) { return false; }

// The outside atlas is 5 by 5 with row 0 at the top, while v grows upwards, hence the flip: tile
// (3, 1) starts at (0.6, 0.8).
Vector2 TiledSurface::TileToUv(Vector2Int tile) { return Vector2(0.2f * tile.x, 1.f - 0.2f * tile.y); }

// The inside atlas is 6 by 6, flipped in the same way: tile (3, 3) starts at (0.5, 0.5).
Vector2 TiledSurface::TileToUvInside(Vector2Int tile) {
  return Vector2(static_cast<float>(tile.x) / 6.f, 1.f - static_cast<float>(tile.y) / 6.f);
}

// Ends in one of three ways: the mesh is kept because nothing changed, it is rebuilt with
// unchanged tiles copied over, or it is built wholly anew. A changed tile count or setting rules
// out the first two.
void TiledSurface::Refresh() {
  if (!_meshFilter) _meshFilter = GetComponent<engine::MeshFilter>();
  // These values, with the presence, decide the geometry. A new setting that alters the quads has
  // to join this list, or a change to it would leave the old mesh in place.
  const std::array<int, 8> settings = {_width, _height, MarginX, MarginY, OutsidePattern, FillInside, FillOutside,
                                       Tesselation};
  // A rounded shape is asked with the tile being built, so only a read presence tells it all.
  const bool read = _cellPresence && !_roundedShape;
  if (_cellPresence) ReadPresence();
  if (read) {
    engine::MeshFilter* filter = _meshFilter.Get();
    const std::shared_ptr<engine::Mesh> built = _builtMesh.lock();
    // The filter must still hold the very mesh built here. If another was put in its place, or the
    // mesh is gone, the surface is built again even with equal answers.
    if (filter && built && filter->sharedMesh == built && settings == _builtSettings &&
        static_cast<const std::vector<char>&>(_presence) == _builtPresence) {
      // The table is valid during a refresh alone; with the flag down, Ask goes back to the
      // delegate.
      _presenceRead = false;
      return;
    }
  }
  // The lists move into the mesh, so they start empty: a rebuild (every gate opening) is
  // about as large as the last one.
  _vertices.clear();
  _uvs.clear();
  _triangles.clear();
  _vertices.reserve(_lastVertexCount);
  _uvs.reserve(_lastVertexCount);
  _triangles.reserve(_lastTriangleCount);
  // A grid of 3 by 2 with margins of 1 has 5 * 4 = 20 tiles. The max keeps a negative size from
  // turning into a huge unsigned one.
  const size_t tiles = static_cast<size_t>(std::max(0, _width + 2 * MarginX)) *
                       static_cast<size_t>(std::max(0, _height + 2 * MarginY));
  // Equal settings include the grid size and margins, so index t stands for the same position in
  // both builds.
  const bool reuse = read && settings == _builtSettings && _builtHoods.size() == tiles;
  std::vector<unsigned short>& hoods = _tileHoods;
  std::vector<int>& vertexStarts = _tileVertexStarts;
  std::vector<int>& triangleStarts = _tileTriangleStarts;
  if (read) {
    hoods.resize(tiles);
    vertexStarts.resize(tiles + 1);
    triangleStarts.resize(tiles + 1);
  }
  // Unchanged tiles are copied a run at a time: where the run starts, or none open.
  size_t run = tiles;
  // Copies the old tiles from run up to, but not including, end. Each tile's start is also the end
  // of the tile before, which is why the start lists have one entry more than there are tiles.
  // With no run open, run equals tiles and the first check returns.
  auto copyRun = [&](size_t end) {
    if (run >= end) return;
    const int v0 = _builtVertexStarts[run], v1 = _builtVertexStarts[end];
    const int t0 = _builtTriangleStarts[run], t1 = _builtTriangleStarts[end];
    const int shift = static_cast<int>(_vertices.size()) - v0;
    _vertices.insert(_vertices.end(), _builtVertices.begin() + v0, _builtVertices.begin() + v1);
    _uvs.insert(_uvs.end(), _builtUvs.begin() + v0, _builtUvs.begin() + v1);
    const size_t first = _triangles.size();
    _triangles.insert(_triangles.end(), _builtTriangles.begin() + t0, _builtTriangles.begin() + t1);
    int* moved = _triangles.data() + first;
    // Triangles hold vertex numbers, so they move with their vertices: a run that began at vertex
    // 40 and now begins at 48 has 8 added to each number.
    for (int i = 0, n = t1 - t0; i < n; ++i) moved[i] += shift;
    // Where each copied tile starts now.
    const int triangleShift = static_cast<int>(first) - t0;
    for (size_t k = run; k < end; ++k) {
      vertexStarts[k] = _builtVertexStarts[k] + shift;
      triangleStarts[k] = _builtTriangleStarts[k] + triangleShift;
    }
    run = tiles;
  };
  // t counts in the order of the two loops, column by column, and has to advance even for tiles
  // that are skipped by continue.
  size_t t = 0;
  for (int x = -MarginX; x < _width + MarginX; ++x) {
    for (int y = -MarginY; y < _height + MarginY; ++y, ++t) {
      unsigned hood = 0;
      if (read) {
        hood = ReadHood(x, y);
        hoods[t] = static_cast<unsigned short>(hood);
      }
      // The nine answers are unchanged, so the tile's old quads still fit; it joins the open run
      // or starts one.
      if (reuse && _builtHoods[t] == hood) {
        if (run == tiles) run = t;
        continue;
      }
      // The waiting run has to be written before this tile adds its own quads. Otherwise the
      // geometry would leave tile order and the start lists would no longer mark where a tile
      // ends.
      copyRun(t);
      if (read) {
        vertexStarts[t] = static_cast<int>(_vertices.size());
        triangleStarts[t] = static_cast<int>(_triangles.size());
      }
      if (OutsidePattern)
        AddTileOutside(x, y);
      else
        AddTileInside(x, y);
    }
  }
  // A run that reaches the last tile has no changed tile after it to close it. This must come
  // before the counts and the final start entries are taken.
  copyRun(tiles);
  _presenceRead = false;
  _lastVertexCount = _vertices.size();
  _lastTriangleCount = _triangles.size();
  auto mesh = std::make_shared<engine::Mesh>();
  if (read) {
    vertexStarts[tiles] = static_cast<int>(_vertices.size());
    triangleStarts[tiles] = static_cast<int>(_triangles.size());
    // The mesh gets copies here, because the lists themselves are kept as the source for the next
    // build. Swapping them also keeps the memory of both sets in use.
    mesh->vertices = _vertices;
    mesh->uv = _uvs;
    mesh->triangles = _triangles;
    std::swap(static_cast<std::vector<Vector3>&>(_vertices), static_cast<std::vector<Vector3>&>(_builtVertices));
    std::swap(static_cast<std::vector<Vector2>&>(_uvs), static_cast<std::vector<Vector2>&>(_builtUvs));
    std::swap(static_cast<std::vector<int>&>(_triangles), static_cast<std::vector<int>&>(_builtTriangles));
    std::swap(hoods, static_cast<std::vector<unsigned short>&>(_builtHoods));
    std::swap(vertexStarts, static_cast<std::vector<int>&>(_builtVertexStarts));
    std::swap(triangleStarts, static_cast<std::vector<int>&>(_builtTriangleStarts));
    static_cast<std::vector<char>&>(_builtPresence) = _presence;
    _builtSettings = settings;
    _builtMesh = mesh;
  } else {
    mesh->vertices = std::move(_vertices);
    mesh->uv = std::move(_uvs);
    mesh->triangles = std::move(_triangles);
    // The kept lists no longer describe the mesh shown, so the early return must not match. They
    // still agree with one another, and a later refresh may copy tiles from them.
    _builtMesh.reset();
  }
  _vertices.clear();
  _uvs.clear();
  _triangles.clear();
  if (engine::MeshFilter* filter = _meshFilter.Get()) filter->sharedMesh = std::move(mesh);
}

// The border exists so that a tile at the edge can look at all its neighbours without a range
// check. A width of 3 with a margin of 1 gives 7 columns, x from -2 to 4. Positions outside the
// grid stay 0 and the presence is not asked about them.
void TiledSurface::ReadPresence() {
  // Every position a tile of the refresh looks at: the tiles and one more all round.
  _presenceX = -MarginX - 1;
  _presenceY = -MarginY - 1;
  _presenceColumns = std::max(0, _width + 2 * MarginX + 2);
  _presenceHeight = std::max(0, _height + 2 * MarginY + 2);
  _presence.assign(static_cast<size_t>(_presenceColumns) * static_cast<size_t>(_presenceHeight), 0);
  const CellPresence& presence = _cellPresence;
  size_t k = 0;
  for (int i = 0; i < _presenceColumns; ++i) {
    const int x = _presenceX + i;
    for (int j = 0; j < _presenceHeight; ++j, ++k) {
      const int y = _presenceY + j;
      if (x >= 0 && y >= 0 && x < _width && y < _height) _presence[k] = presence(x, y) ? 1 : 0;
    }
  }
  _presenceRead = true;
}

// Packs the nine answers into bits 0 to 8: the tile itself, north, south, west, east, north-east,
// south-east, north-west, south-west. A present tile whose one neighbour lies to the east gives 1
// + 16 = 17. The table must hold 0 or 1, as a larger value would spill into other bits.
unsigned TiledSurface::ReadHood(int x, int y) const {
  // Every tile lies inside the read table, one position in from its edge.
  const char* column = _presence.data() +
                       static_cast<size_t>(x - _presenceX) * static_cast<size_t>(_presenceHeight) +
                       static_cast<size_t>(y - _presenceY);
  const size_t step = static_cast<size_t>(_presenceHeight);
  const char* west = column - step;
  const char* east = column + step;
  return static_cast<unsigned>(column[0]) | static_cast<unsigned>(column[-1]) << 1 |
         static_cast<unsigned>(column[1]) << 2 | static_cast<unsigned>(west[0]) << 3 |
         static_cast<unsigned>(east[0]) << 4 | static_cast<unsigned>(east[-1]) << 5 |
         static_cast<unsigned>(east[1]) << 6 | static_cast<unsigned>(west[-1]) << 7 |
         static_cast<unsigned>(west[1]) << 8;
}

TiledSurface::Neighbourhood TiledSurface::Ask(int x, int y) const {
  Neighbourhood h{};
  if (_presenceRead) {
    const int i = x - _presenceX, j = y - _presenceY;
    // The table is used if the position and its eight neighbours all lie in it. Columns are stored
    // one after another, so a step of 1 moves south and a step of _presenceHeight moves east.
    if (i >= 1 && j >= 1 && i + 1 < _presenceColumns && j + 1 < _presenceHeight) {
      const char* column = _presence.data() + static_cast<size_t>(i) * static_cast<size_t>(_presenceHeight) + j;
      const int step = _presenceHeight;
      h.c = column[0];
      h.n = column[-1];
      h.s = column[1];
      h.w = column[-step];
      h.e = column[step];
      h.ne = column[step - 1];
      h.se = column[step + 1];
      h.nw = column[-step - 1];
      h.sw = column[-step + 1];
      return h;
    }
  }
  // Before a grid has been set there is nobody to ask, and all nine answers stay false.
  if (!_isPresent) return h;
  // The last two arguments name the tile being built, so the delegate can answer a position
  // differently depending on who asks.
  h.c = _isPresent(x, y, x, y);
  h.n = _isPresent(x, y - 1, x, y);
  h.s = _isPresent(x, y + 1, x, y);
  h.w = _isPresent(x - 1, y, x, y);
  h.e = _isPresent(x + 1, y, x, y);
  h.ne = _isPresent(x + 1, y - 1, x, y);
  h.se = _isPresent(x + 1, y + 1, x, y);
  h.nw = _isPresent(x - 1, y - 1, x, y);
  h.sw = _isPresent(x - 1, y + 1, x, y);
  return h;
}

// Adds a quad half a tile wide that shows one whole atlas tile. Grid y runs downwards and mesh y
// upwards, so y is negated; the corners go clockwise from the top left, and both triangles keep
// that direction.
void TiledSurface::AddOutsideQuad(float x0, float y0, Vector2Int tile) {
  const int first = static_cast<int>(_vertices.size());
  _vertices.emplace_back(x0, -y0, 0.f);
  _vertices.emplace_back(x0 + 0.5f, -y0, 0.f);
  _vertices.emplace_back(x0 + 0.5f, -(y0 + 0.5f), 0.f);
  _vertices.emplace_back(x0, -(y0 + 0.5f), 0.f);
  const float u0 = 0.2f * tile.x, u1 = 0.2f * (tile.x + 1);
  const float v0 = 1.f - 0.2f * tile.y, v1 = 1.f - 0.2f * (tile.y + 1);
  _uvs.emplace_back(u0, v0);
  _uvs.emplace_back(u1, v0);
  _uvs.emplace_back(u1, v1);
  _uvs.emplace_back(u0, v1);
  for (int i : {0, 1, 3, 1, 2, 3}) _triangles.push_back(first + i);
}

// Draws the border into the empty tiles around the present ones. A tile is split into quarters,
// and each looks at the two sides and the corner it touches. An empty tile with a present
// neighbour to the north alone gets {1, 3} in both upper quarters, and nothing below unless
// FillOutside is set.
void TiledSurface::AddTileOutside(int x, int y) {
  const Neighbourhood h = Ask(x, y);
  struct Quarter {
    int qx, qy;
    bool vertical, horizontal, diagonal;
    Vector2Int both, horizontalOnly, verticalOnly, diagonalOnly, roundedCorner;
  };
  const Quarter quarters[4] = {
      {0, 0, h.n, h.w, h.nw, {3, 3}, {3, 1}, {1, 3}, {3, 4}, {4, 0}},
      {0, 1, h.s, h.w, h.sw, {3, 2}, {3, 1}, {1, 2}, {3, 0}, {4, 1}},
      {1, 0, h.n, h.e, h.ne, {2, 3}, {2, 1}, {1, 3}, {0, 3}, {4, 2}},
      {1, 1, h.s, h.e, h.se, {2, 2}, {2, 1}, {1, 2}, {2, 0}, {4, 3}},
  };
  for (const Quarter& q : quarters) {
    const float x0 = x - 0.5f + 0.5f * q.qx, y0 = y - 0.5f + 0.5f * q.qy;
    if (h.c) {
      if (FillInside) {
        // Tile {10, 10} lies beyond the 5 by 5 atlas: u runs from 2 to 2.2 and v from -1 to -1.2,
        // so the picture depends on how the texture wraps.
        AddOutsideQuad(x0, y0, {10, 10});
      } else if (_roundedShape && _roundedShape(x, y, x, y)) {
        // The shape's corner is rounded where it has no neighbour on either side of the quarter.
        const int dx = q.qx ? 1 : -1, dy = q.qy ? 1 : -1;
        if (!_roundedShape(x + dx, y, x, y) && !_roundedShape(x, y + dy, x, y)) AddOutsideQuad(x0, y0, q.roundedCorner);
      }
      continue;
    }
    // Side neighbours come before the corner: a diagonal neighbour counts when neither side is
    // present.
    if (q.vertical && q.horizontal)
      AddOutsideQuad(x0, y0, q.both);
    else if (q.horizontal)
      AddOutsideQuad(x0, y0, q.horizontalOnly);
    else if (q.vertical)
      AddOutsideQuad(x0, y0, q.verticalOnly);
    else if (q.diagonal)
      AddOutsideQuad(x0, y0, q.diagonalOnly);
    else if (FillOutside)
      AddOutsideQuad(x0, y0, {0, 0});
  }
}

// Draws the surface into the present tiles themselves, with the edge inside them. A tile standing
// alone gets the four atlas corners {0, 0}, {0, 5}, {5, 0} and {5, 5}.
void TiledSurface::AddTileInside(int x, int y) {
  const Neighbourhood h = Ask(x, y);
  if (!(h.c || h.n || h.s || h.w || h.e || h.ne || h.se || h.nw || h.sw)) return;
  struct Quarter {
    int qx, qy;
    bool vertical, horizontal, diagonal;
    Vector2Int neither, verticalD, vertical0, horizontalD, horizontal0, both0, outside;
  };
  const Quarter quarters[4] = {
      {0, 0, h.n, h.w, h.nw, {0, 0}, {4, 2}, {0, 2}, {2, 4}, {2, 0}, {4, 4}, {2, 2}},
      {0, 1, h.s, h.w, h.sw, {0, 5}, {4, 3}, {0, 3}, {2, 1}, {2, 5}, {4, 1}, {2, 3}},
      {1, 0, h.n, h.e, h.ne, {5, 0}, {1, 2}, {5, 2}, {3, 4}, {3, 0}, {1, 4}, {3, 2}},
      {1, 1, h.s, h.e, h.se, {5, 5}, {1, 3}, {5, 3}, {3, 1}, {3, 5}, {1, 1}, {3, 3}},
  };
  for (const Quarter& q : quarters) {
    const float x0 = x - 0.5f + 0.5f * q.qx, y0 = y - 0.5f + 0.5f * q.qy;
    if (!h.c) {
      // An empty tile is drawn in just those quarters where both sides and the corner are present,
      // which fills the inner corner of a bend.
      if (q.vertical && q.horizontal && q.diagonal) AddQuad(x0, y0, q.outside, 1.f);
      continue;
    }
    if (!q.vertical && !q.horizontal)
      AddQuad(x0, y0, q.neither, 1.f);
    else if (q.vertical && !q.horizontal)
      AddQuad(x0, y0, q.diagonal ? q.verticalD : q.vertical0, 1.f);
    else if (!q.vertical && q.horizontal)
      AddQuad(x0, y0, q.diagonal ? q.horizontalD : q.horizontal0, 1.f);
    else if (q.diagonal)
      AddQuad(x0, y0, {1, 1}, 0.f);
    else
      AddQuad(x0, y0, q.both0, 1.f);
  }
}

// Splits a half-tile quad into a by a cells. A size of 1 spreads one atlas tile over it; a size of
// 0, used for quarters surrounded on all sides, gives each vertex the same uv and so one flat
// colour.
void TiledSurface::AddQuad(float x0, float y0, Vector2Int tile, float size) {
  // A tesselation of 0 would divide by zero and give a vertex at no position.
  const int a = std::max(1, Tesselation);
  const int first = static_cast<int>(_vertices.size());
  if (a == 1) {
    // The common quad without the loops: the same corners, worked out the same way.
    const float xa = x0 + 0.5f * 0.f, xb = x0 + 0.5f * 1.f;
    const float ya = -(y0 + 0.5f * 0.f), yb = -(y0 + 0.5f * 1.f);
    const float ua = (tile.x + size * 0.f) / 6.f, ub = (tile.x + size * 1.f) / 6.f;
    const float va = 1.f - (tile.y + size * 0.f) / 6.f, vb = 1.f - (tile.y + size * 1.f) / 6.f;
    _vertices.emplace_back(xa, ya, 0.f);
    _vertices.emplace_back(xa, yb, 0.f);
    _vertices.emplace_back(xb, ya, 0.f);
    _vertices.emplace_back(xb, yb, 0.f);
    _uvs.emplace_back(ua, va);
    _uvs.emplace_back(ua, vb);
    _uvs.emplace_back(ub, va);
    _uvs.emplace_back(ub, vb);
    for (int v : {first, first + 2, first + 1, first + 1, first + 2, first + 3}) _triangles.push_back(v);
    return;
  }
  for (int i = 0; i <= a; ++i) {
    for (int j = 0; j <= a; ++j) {
      const float fi = static_cast<float>(i) / a, fj = static_cast<float>(j) / a;
      _vertices.emplace_back(x0 + 0.5f * fi, -(y0 + 0.5f * fj), 0.f);
      _uvs.emplace_back((tile.x + size * fi) / 6.f, 1.f - (tile.y + size * fj) / 6.f);
    }
  }
  for (int r = 0; r < a; ++r) {
    for (int c = 0; c < a; ++c) {
      // Vertices were added with y as the inner loop, so the next column is a + 1 further on. With
      // a = 2 there are 9 vertices, and the cell at c = 1, r = 0 has the triangles 3, 6, 4 and 4,
      // 6, 7, counted from first.
      const int k = first + c * (a + 1) + r;
      for (int v : {k, k + a + 1, k + 1, k + 1, k + a + 1, k + a + 2}) _triangles.push_back(v);
    }
  }
}
