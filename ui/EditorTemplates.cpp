#include "ui/EditorTemplates.h"

#include "board/EditorPalette.h"
#include "board/EditorPaletteTile.h"
#include "board/EditorPlay.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "ui/TemplateParts.h"

namespace UI {

namespace {

using engine::Color;
using namespace TemplateParts;

// A tile: its picture is the button, the selection frame lies over it.
EditorPaletteTile* BuildTile(const char* name, engine::Transform* parent, const char* sprite) {
  engine::RectTransform* rt = Placed(name, parent, {0.f, 1.f}, {}, {EditorTemplates::TILE_SIZE, EditorTemplates::TILE_SIZE});
  engine::Button* button = AddButton(rt, sprite, "", 0.f);
  static_cast<engine::Image*>(button->targetGraphic.Get())->preserveAspect = true;
  auto* tile = rt->gameObject()->AddComponent<EditorPaletteTile>();
  engine::RectTransform* cursor = Stretched("SelectedCursor", rt, {-6.f, -6.f}, {6.f, 6.f});
  AddImage(cursor, "ui/PaletteCursor", Color::white, false);
  cursor->gameObject()->SetActive(false);
  tile->SelectedCursor = cursor->gameObject();
  return tile;
}

}  // namespace

EditorPalette* EditorTemplates::Build(engine::Transform* parent) {
  engine::RectTransform* root = Anchored("LevelEditor", parent, {0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, HEIGHT});
  root->gameObject()->AddComponent<EditorPlay>();

  engine::RectTransform* body = Stretched("EditorPalette", root);
  AddImage(body, "", Color{0.08f, 0.1f, 0.18f, 0.88f});
  // Built while inactive, so that its start (which lists the kinds) waits for the first showing.
  root->gameObject()->SetActive(false);
  auto* palette = body->gameObject()->AddComponent<EditorPalette>();

  engine::RectTransform* header = Anchored("Header", body, {0.f, 1.f}, {1.f, 1.f}, {24.f, -HEADER_HEIGHT}, {-90.f, 0.f});
  AddLabel(header, "LEVEL EDITOR   Space: paint the chosen tile on a cell", 28.f,
           Color::FromHex("#ffe9b3"), engine::TextAlignment::Left);
  engine::RectTransform* close = Placed("CloseButton", body, {1.f, 1.f}, {-14.f, -6.f}, {48.f, 48.f}, {1.f, 1.f});
  engine::Button* closeButton = AddButton(close, "ui/Close", "", 0.f);
  engine::Ref<EditorPalette> self(palette);
  closeButton->onClick.Subscribe([self] {
    if (EditorPalette* p = self.Get()) p->Toggle();
  });

  engine::RectTransform* grid =
      Anchored("ScrollablePanel", body, {0.f, 0.f}, {1.f, 1.f}, {0.f, 12.f}, {0.f, -HEADER_HEIGHT - 4.f});
  auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = {TILE_SIZE, TILE_SIZE};
  layout->spacing = {TILE_SPACING, TILE_SPACING};
  layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = COLUMNS;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  palette->ScrollablePanel = grid;

  // Laid out first: the tile that paints no kind, which leaves a cell without a start piece.
  BuildTile("Empty", grid, "ui/PaletteEmpty");

  // The template lies beside the grid, so that the layout leaves it out.
  EditorPaletteTile* exemple = BuildTile("TileExemple", body, "");
  exemple->gameObject()->SetActive(false);
  palette->tileExemple = exemple;
  return palette;
}

}  // namespace UI
