#pragma once
// The level editor's palette: a tile for every piece kind and then every surface kind that the
// data tables offer, the developer's chosen tile (painted with Space over a cell), and the switch
// in and out of editor mode, which shows or hides the editor's panel around the palette.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/NotCopied.h"
#include "engine/Rect.h"

namespace engine {
class Transform;
}

class EditorPaletteTile;

class EditorPalette : public engine::Component {
  ENGINE_COMPONENT(EditorPalette)

 public:
  // ---- editor data ----
  // Copied once per listed kind.
  engine::Ref<EditorPaletteTile> tileExemple;
  // Parent of the tiles.
  engine::Ref<engine::Transform> ScrollablePanel;

  EditorPalette() = default;
  void RemapReferences(const engine::CloneMap& map) override;
  // Builds the tiles, once.
  void Start() override;

  // The scene's palette: the one recorded, else the first found, hidden ones included. None in
  // a scene without the editor.
  static EditorPalette* Instance();
  EditorPaletteTile* SelectedTile() const { return _selectedTile.Get(); }
  void SelectTile(EditorPaletteTile* tile);
  // Editor mode on when the editor's panel was hidden, off when it was shown.
  void Toggle();
  // The palette's rectangle in screen pixels, origin bottom left.
  engine::Rect GetPaletteArea() const;

  static void ResetStaticsForTests() { _instance.Reset(); }

 private:
  static inline engine::Ref<EditorPalette> _instance;
  engine::NotCopied<engine::Ref<EditorPaletteTile>> _selectedTile;
};
