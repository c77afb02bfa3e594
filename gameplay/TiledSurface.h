#pragma once
// A region of the board drawn as one mesh whose edges and corners are picked from a texture
// atlas by looking at each position's eight neighbours. The region is not stored: the owner
// hands over a presence test that every refresh asks about each position.
//
// Two patterns: the outside one frames the region (5 x 5 atlas), the inside one fills it with
// rounded edges and corners (6 x 6 atlas).

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/NotCopied.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

class TiledSurface : public engine::Component {
  ENGINE_COMPONENT(TiledSurface)

 public:
  // Is the region present at (x, y), asked while tiling (fromX, fromY)? False off the board.
  using PresenceDelegate = std::function<bool(int x, int y, int fromX, int fromY)>;
  // Is the region present at (x, y), whatever the tile being built? A refresh then asks once
  // about each position instead of once for each tile around it. Off the grid nothing is
  // present, and it is not asked.
  using CellPresence = std::function<bool(int x, int y)>;

  bool OutsidePattern = false;
  bool FillInside = false;
  bool FillOutside = false;
  int SortingOrder = 0;
  int MarginX = 1;
  int MarginY = 1;
  // Inside pattern: each quarter quad split into Tesselation x Tesselation squares.
  int Tesselation = 1;

  TiledSurface() = default;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void SetGrid(int width, int height, PresenceDelegate isPresent);
  void SetGrid(int width, int height, CellPresence isPresent);
  // Outside pattern: the shape drawn under the region, whose outer corners are rounded as the
  // inside pattern rounds them. A present position on one of those corners gets the corner's
  // outside covered, so the region never opens onto what lies beyond the shape. None: square.
  void SetRoundedShape(PresenceDelegate shape);
  void Refresh();
  static bool DefaultEmpty(int x, int y, int fromX, int fromY);
  static engine::Vector2 TileToUv(engine::Vector2Int tile);
  static engine::Vector2 TileToUvInside(engine::Vector2Int tile);

  // The per-position steps of Refresh, appending to the lists being built.
  void AddTileOutside(int x, int y);
  void AddTileInside(int x, int y);
  void AddQuad(float x0, float y0, engine::Vector2Int tile, float size);

  int width() const { return _width; }
  int height() const { return _height; }
  engine::MeshFilter* meshFilter() const { return _meshFilter.Get(); }

 private:
  // The nine answers about a position, in the order they are asked.
  struct Neighbourhood {
    bool c, n, s, w, e, ne, se, nw, sw;
  };
  Neighbourhood Ask(int x, int y) const;
  // The nine answers about a tile from the read presence, one bit each.
  unsigned ReadHood(int x, int y) const;
  void ReadPresence();
  void AddOutsideQuad(float x0, float y0, engine::Vector2Int tile);

  engine::NotCopied<int> _width{0};
  engine::NotCopied<int> _height{0};
  // None until SetGrid (a copy has none either): nothing is present.
  engine::NotCopied<PresenceDelegate> _isPresent;
  engine::NotCopied<PresenceDelegate> _roundedShape;
  engine::NotCopied<CellPresence> _cellPresence;
  // While a refresh runs on a CellPresence: its answers over the tiles and their neighbours,
  // column by column from (_presenceX, _presenceY).
  engine::NotCopied<std::vector<char>> _presence;
  engine::NotCopied<bool> _presenceRead{false};
  engine::NotCopied<int> _presenceX{0};
  engine::NotCopied<int> _presenceY{0};
  engine::NotCopied<int> _presenceColumns{0};
  engine::NotCopied<int> _presenceHeight{0};
  // What the last rebuild from a read presence was made of, and the mesh it gave: a refresh
  // that reads the same, with the same settings and that mesh still in place, keeps it.
  engine::NotCopied<std::vector<char>> _builtPresence;
  engine::NotCopied<std::array<int, 8>> _builtSettings;
  engine::NotCopied<std::weak_ptr<engine::Mesh>> _builtMesh;
  // A tile's quads depend only on its place, its nine answers and the settings: the last
  // rebuild from a read presence keeps each tile's answers and where its quads start in its own
  // copy of the lists, so the next one with the same settings copies every tile that reads the
  // same (an opened gate changes a few tiles of the board).
  engine::NotCopied<std::vector<unsigned short>> _tileHoods;
  engine::NotCopied<std::vector<int>> _tileVertexStarts;
  engine::NotCopied<std::vector<int>> _tileTriangleStarts;
  engine::NotCopied<std::vector<unsigned short>> _builtHoods;
  engine::NotCopied<std::vector<int>> _builtVertexStarts;
  engine::NotCopied<std::vector<int>> _builtTriangleStarts;
  engine::NotCopied<std::vector<engine::Vector3>> _builtVertices;
  engine::NotCopied<std::vector<engine::Vector2>> _builtUvs;
  engine::NotCopied<std::vector<int>> _builtTriangles;
  engine::NotCopied<engine::Ref<engine::MeshFilter>> _meshFilter;
  engine::NotCopied<std::vector<engine::Vector3>> _vertices;
  engine::NotCopied<std::vector<engine::Vector2>> _uvs;
  engine::NotCopied<std::vector<int>> _triangles;
  engine::NotCopied<size_t> _lastVertexCount{0};
  engine::NotCopied<size_t> _lastTriangleCount{0};
};
