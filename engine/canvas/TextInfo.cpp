/*
 * Reorders a mesh's quads and reads back which glyph a quad shows. SortQuads moves positions, UVs
 * and colours together, so GlyphSlotOfQuad still finds the right glyph afterwards.
 */
#include "engine/canvas/TextInfo.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void TextMeshInfo::SortQuads(const std::vector<int>& fullOrder) {
  const int quads = quadCount();
  // One order built over the characters of every material may name quads this mesh does not
  // have; those entries are left out and the rest keep their sequence.
  std::vector<int> order;
  for (int q : fullOrder)
    if (q >= 0 && q < quads) order.push_back(q);
  // Too few entries fail here, repeated ones in the loop: with 2 quads, {5, 1, 0} becomes {1, 0}
  // and passes, while {0, 0} throws below.
  if (static_cast<int>(order.size()) != quads) throw std::invalid_argument("Quad order does not match the mesh");
  // Filled aside and moved in at the end, so a throw leaves the mesh unchanged.
  std::vector<Vector3> v(vertices.size());
  std::vector<Vector2> uv(uvs0.size());
  std::vector<Color32> c(colors32.size());
  std::vector<bool> used(static_cast<std::size_t>(quads), false);
  for (int j = 0; j < quads; ++j) {
    int from = order[static_cast<std::size_t>(j)];
    if (from < 0 || from >= quads || used[static_cast<std::size_t>(from)])
      throw std::invalid_argument("Quad order is not a permutation");
    used[static_cast<std::size_t>(from)] = true;
    for (int k = 0; k < 4; ++k) {
      auto dst = static_cast<std::size_t>(j * 4 + k), src = static_cast<std::size_t>(from * 4 + k);
      v[dst] = vertices[src];
      if (src < uvs0.size()) uv[dst] = uvs0[src];
      if (src < colors32.size()) c[dst] = colors32[src];
    }
  }
  vertices = std::move(v);
  uvs0 = std::move(uv);
  colors32 = std::move(c);
}

int TextMeshInfo::GlyphSlotOfQuad(int quad) const {
  auto base = static_cast<std::size_t>(quad * 4);
  if (quad < 0 || base + 3 >= uvs0.size()) return -1;
  // The mean u lies mid-slot whatever the corner order: slot 3 gives (3 + 3 + 4 + 4) / 4 = 3.5,
  // floored to 3.
  float sum = uvs0[base].x + uvs0[base + 1].x + uvs0[base + 2].x + uvs0[base + 3].x;
  return static_cast<int>(std::floor(sum / 4.f));
}

}  // namespace engine
