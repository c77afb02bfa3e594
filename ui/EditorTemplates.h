#pragma once
// The level editor's panel, as an editor would have laid it out: a strip along the bottom of the
// in-level screen with its caption, its close button and the palette's grid of tiles.

namespace engine {
class Transform;
}

class EditorPalette;

namespace UI {

class EditorTemplates {
 public:
  static constexpr int COLUMNS = 13;
  static constexpr float TILE_SIZE = 76.f;
  static constexpr float TILE_SPACING = 6.f;
  static constexpr float HEADER_HEIGHT = 56.f;
  // Room for four rows: every piece and surface kind of the tables and the empty tile.
  static constexpr float HEIGHT = HEADER_HEIGHT + 4 * TILE_SIZE + 3 * TILE_SPACING + 24.f;

  // The editor's root panel under `parent` (hidden: editor mode is off) and its palette.
  static EditorPalette* Build(engine::Transform* parent);
};

}  // namespace UI
