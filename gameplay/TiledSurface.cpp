#include "gameplay/TiledSurface.h"

#include <algorithm>
#include <memory>

#include "engine/CloneMap.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

void TiledSurface::RemapReferences(const engine::CloneMap& map) { map.Remap(_meshFilter); }

void TiledSurface::Awake() {
  _meshFilter = GetComponent<engine::MeshFilter>();
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->sortingOrder = SortingOrder;
}

void TiledSurface::SetGrid(int width, int height, PresenceDelegate isPresent) {
  _width = width;
  _height = height;
  _cellPresence = nullptr;
  _isPresent = isPresent ? std::move(isPresent) : PresenceDelegate(&TiledSurface::DefaultEmpty);
  Refresh();
}

void TiledSurface::SetGrid(int width, int height, CellPresence isPresent) {
  if (!isPresent) {
    SetGrid(width, height, PresenceDelegate());
    return;
  }
  _width = width;
  _height = height;
  _cellPresence = std::move(isPresent);
  // The steps called on their own, outside a refresh, ask it directly.
  _isPresent = [presence = static_cast<const CellPresence&>(_cellPresence)](int x, int y, int, int) {
    return presence(x, y);
  };
  Refresh();
}

void TiledSurface::SetRoundedShape(PresenceDelegate shape) { _roundedShape = std::move(shape); }

bool TiledSurface::DefaultEmpty(int, int, int, int) { return false; }

Vector2 TiledSurface::TileToUv(Vector2Int tile) { return Vector2(0.2f * tile.x, 1.f - 0.2f * tile.y); }

Vector2 TiledSurface::TileToUvInside(Vector2Int tile) {
  return Vector2(static_cast<float>(tile.x) / 6.f, 1.f - static_cast<float>(tile.y) / 6.f);
}

void TiledSurface::Refresh() {
  if (!_meshFilter) _meshFilter = GetComponent<engine::MeshFilter>();
  const std::array<int, 8> settings = {_width, _height, MarginX, MarginY, OutsidePattern, FillInside, FillOutside,
                                       Tesselation};
  // A rounded shape is asked with the tile being built, so only a read presence tells it all.
  const bool read = _cellPresence && !_roundedShape;
  if (_cellPresence) ReadPresence();
  if (read) {
    engine::MeshFilter* filter = _meshFilter.Get();
    const std::shared_ptr<engine::Mesh> built = _builtMesh.lock();
    if (filter && built && filter->sharedMesh == built && settings == _builtSettings &&
        static_cast<const std::vector<char>&>(_presence) == _builtPresence) {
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
  for (int x = -MarginX; x < _width + MarginX; ++x) {
    for (int y = -MarginY; y < _height + MarginY; ++y) {
      if (OutsidePattern)
        AddTileOutside(x, y);
      else
        AddTileInside(x, y);
    }
  }
  _presenceRead = false;
  _lastVertexCount = _vertices.size();
  _lastTriangleCount = _triangles.size();
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = std::move(_vertices);
  mesh->uv = std::move(_uvs);
  mesh->triangles = std::move(_triangles);
  _vertices.clear();
  _uvs.clear();
  _triangles.clear();
  if (read) {
    static_cast<std::vector<char>&>(_builtPresence) = _presence;
    _builtSettings = settings;
    _builtMesh = mesh;
  } else {
    _builtMesh.reset();
  }
  if (engine::MeshFilter* filter = _meshFilter.Get()) filter->sharedMesh = std::move(mesh);
}

void TiledSurface::ReadPresence() {
  // Every position a tile of the refresh looks at: the tiles and one more all round.
  _presenceX = -MarginX - 1;
  _presenceY = -MarginY - 1;
  _presenceColumns = std::max(0, _width + 2 * MarginX + 2);
  _presenceHeight = std::max(0, _height + 2 * MarginY + 2);
  _presence.assign(static_cast<size_t>(_presenceColumns) * static_cast<size_t>(_presenceHeight), 0);
  const CellPresence& presence = _cellPresence;
  size_t k = 0;
  for (int i = 0; i < _presenceColumns; ++i)
    for (int j = 0; j < _presenceHeight; ++j) _presence[k++] = presence(_presenceX + i, _presenceY + j) ? 1 : 0;
  _presenceRead = true;
}

TiledSurface::Neighbourhood TiledSurface::Ask(int x, int y) const {
  Neighbourhood h{};
  if (_presenceRead) {
    const int i = x - _presenceX, j = y - _presenceY;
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
  if (!_isPresent) return h;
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
        AddOutsideQuad(x0, y0, {10, 10});
      } else if (_roundedShape && _roundedShape(x, y, x, y)) {
        // The shape's corner is rounded where it has no neighbour on either side of the quarter.
        const int dx = q.qx ? 1 : -1, dy = q.qy ? 1 : -1;
        if (!_roundedShape(x + dx, y, x, y) && !_roundedShape(x, y + dy, x, y)) AddOutsideQuad(x0, y0, q.roundedCorner);
      }
      continue;
    }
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

void TiledSurface::AddQuad(float x0, float y0, Vector2Int tile, float size) {
  // A tesselation of 0 would divide by zero and give a vertex at no position.
  const int a = std::max(1, Tesselation);
  const int first = static_cast<int>(_vertices.size());
  if (a == 1) {
    // The common quad without the loops: the same corners, worked out the same way.
    constexpr float f[2] = {0.f, 1.f};
    for (float fi : f) {
      for (float fj : f) {
        _vertices.emplace_back(x0 + 0.5f * fi, -(y0 + 0.5f * fj), 0.f);
        _uvs.emplace_back((tile.x + size * fi) / 6.f, 1.f - (tile.y + size * fj) / 6.f);
      }
    }
    _triangles.insert(_triangles.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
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
      const int k = first + c * (a + 1) + r;
      for (int v : {k, k + a + 1, k + 1, k + 1, k + a + 1, k + a + 2}) _triangles.push_back(v);
    }
  }
}
