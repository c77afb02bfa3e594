/*
 * Builds the board's parts in code and stores them on the LevelView and the GameManager.
 * BuildBoard is the entry point; the local helpers it calls create an object, set it up and return
 * the part that the caller keeps. Control runs from the cell and piece templates to the colour
 * visuals, the tiled surfaces and the path line, and ends with the builders for gameplay elements
 * and power-ups. What covers what is decided by sorting layers and orders spread over the helpers,
 * so compare a changed order with the others on its layer.
 */
#include "scenes/BoardTemplates.h"

#include <string>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "board/PipeVisual.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Transform.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "gameplay/SpriteVisual.h"
#include "gameplay/SpriteVisualBuilder.h"
#include "gameplay/TiledSurface.h"
#include "scenes/GPETemplates.h"
#include "scenes/PowerUpTemplates.h"
#include "ui/FlyToUITemplates.h"

namespace Grid {

// The private templates of the board are the scene's to set.
struct BoardSceneSetup {
  static void SetTemplates(LevelView& board, CellView* cellTemplate, Item* itemTemplate) {
    board._scene._cellTemplate = cellTemplate;
    board._scene._itemTemplate = itemTemplate;
  }
  static void SetPathLine(LevelView& board, engine::LineRenderer* line) { board._path._lineRenderer = line; }
};

}  // namespace Grid

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

// An empty sprite name skips the library lookup and leaves the renderer without a picture, ready
// for one to be assigned later.
engine::SpriteRenderer* SpriteChild(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                    const std::string& layer, int order) {
  auto* renderer = GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite.empty() ? nullptr : engine::SpriteLibrary::Get(sprite);
  renderer->sortingLayerName = layer;
  renderer->sortingOrder = order;
  return renderer;
}

// The root is switched off before its first component is added and is returned that way, so the
// template itself does not show as a cell.
Grid::CellView* BuildCellTemplate() {
  GameObject* root = GameObject::Create("Cell");
  root->SetActive(false);
  root->layer = engine::LayerMask::NameToLayer("Cell");
  root->AddComponent<engine::BoxCollider2D>();
  auto* cell = root->AddComponent<Grid::CellView>();
  engine::Transform* t = root->transform();
  // Lower orders are drawn first within a layer: this picture at -2000000 lies under the surface
  // at -1000000, and both lie under SurfaceBack and the glow at 0.
  cell->BgRendrer = SpriteChild("Bg", t, "board/Cell", "Board", -2000000);
  // Grass is drawn on the board's layer: its tuft in front of a piece comes from the order.
  cell->SurfaceRenderer = SpriteChild("Surface", t, "", "Board", -1000000);
  cell->SurfaceFrontRenderer = SpriteChild("SurfaceFront", t, "", "Default", 0);
  cell->SurfaceBackRenderer = SpriteChild("SurfaceBack", t, "", "Board", 0);
  // The arrows and the start previews share order -100001 on the Default layer, which keeps them
  // under SurfaceFront at 0.
  cell->InArrow = SpriteChild("InArrow", t, "", "Default", -100001);
  cell->OutArrow = SpriteChild("OutArrow", t, "", "Default", -100001);
  cell->StartItemPreview = SpriteChild("StartItemPreview", t, "", "Default", -100001);
  cell->StartSurfacePreview = SpriteChild("StartSurfacePreview", t, "", "Default", -100001);
  cell->OnpathGlow = SpriteChild("OnpathGlow", t, "pieces/Glow", "Board", 0);

  GameObject* pipeObject = GameObject::Create("Pipe", t);
  auto* pipe = pipeObject->AddComponent<Grid::PipeVisual>();
  pipe->Straight = SpriteChild("Straight", pipeObject->transform(), "board/PipeStraight", "Pipes", 0)->gameObject();
  pipe->Corner = SpriteChild("Corner", pipeObject->transform(), "board/PipeCorner", "Pipes", 0)->gameObject();
  // A positive z angle turns counter-clockwise, so the unturned sprite is the Up cap and -90 turns
  // it to Right. The index here is also the index in Caps: i = 1 gives the child Cap1, the angle
  // -90 and Caps[1], so both must keep the same order of directions.
  const float capAngles[4] = {0.f, -90.f, 180.f, 90.f};  // Up, Right, Down, Left
  for (int i = 0; i < 4; ++i) {
    // Order 1 puts the caps over the straight and corner pictures, which are at 0 on the same
    // layer.
    auto* cap = SpriteChild("Cap" + std::to_string(i), pipeObject->transform(), "board/PipeCap", "Pipes", 1);
    cap->transform()->SetLocalEulerAngles(Vector3(0.f, 0.f, capAngles[i]));
    pipe->Caps[static_cast<size_t>(i)] = cap->gameObject();
  }
  cell->PipeVisual = pipe;
  return cell;
}

Grid::Item* BuildItemTemplate() {
  GameObject* root = GameObject::Create("Item");
  root->SetActive(false);
  auto* item = root->AddComponent<Grid::Item>();
  // Left without a picture of its own: a kind's visual is a separate template, kept in the item
  // table.
  item->_visualRoot = GameObject::Create("Visual", root->transform());
  GameObject* counter = GameObject::Create("LifePoints", root->transform());
  auto* label = counter->AddComponent<engine::TextMesh>();
  label->fontSize = 28;
  label->bold = true;
  // 28-pixel glyphs, 0.28 units tall.
  label->characterSize = 0.1f;
  label->anchor = engine::TextAnchor::MiddleCenter;
  label->alignment = engine::TextMesh::Alignment::Center;
  label->sortingLayerName = "FrontItems";
  label->sortingOrder = 10;
  item->_lifepointsCounterRoot = counter->transform();
  item->_lifepointsCounter = label;
  // Switched off on its own, so activating the piece does not bring up the counter; that has to be
  // activated separately.
  counter->SetActive(false);
  return item;
}

// A material that shows one atlas sprite across a mesh's 0..1 texture coordinates.
engine::Material* AtlasMaterial(const std::string& name, const std::string& sprite, engine::Color tint) {
  engine::Material* material = engine::Material::Create(name);
  // When the library has no such sprite, the material is still returned with its tint, but without
  // a texture or a mapping.
  if (engine::Sprite* s = engine::SpriteLibrary::Get(sprite)) {
    const engine::Rect uv = s->uvRect();
    material->SetMainTexture(s->texture);
    // Scale goes first and offset second: a mesh coordinate u becomes u * uv.width + uv.x. For a
    // sprite 0.25 wide that starts at 0.5, u = 0 reads the texture at 0.5 and u = 1 reads it at
    // 0.75, so the mesh shows its own sprite and not its atlas neighbours.
    material->SetVector(engine::Material::MAIN_TEX_ST, engine::Vector4(uv.width, uv.height, uv.x, uv.y));
  }
  material->SetColor(tint);
  return material;
}

// The object stays inactive until material, layer, pattern and order are set, so whatever
// TiledSurface does on activation finds them in place. The layer is set on the renderer but the
// order on the surface.
TiledSurface* Surface(const std::string& name, engine::Transform* parent, engine::Material* material,
                      const std::string& layer, int order, bool outside) {
  GameObject* object = GameObject::Create(name, parent);
  object->SetActive(false);
  object->AddComponent<engine::MeshFilter>();
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(material);
  renderer->sortingLayerName = layer;
  auto* surface = object->AddComponent<TiledSurface>();
  surface->OutsidePattern = outside;
  surface->SortingOrder = order;
  object->SetActive(true);
  return surface;
}

// Cells of mask beyond the board's edge on every side.
constexpr int TUTO_MASK_MARGIN = 12;

}  // namespace

// Run it once per board: a second call would create a second set of children and replace the
// stored pointers. game.Items must already have its entries, because the loop below fills existing
// ones and adds none.
void BuildBoard(Grid::LevelView& board, GameManager& game) {
  Grid::BoardSceneSetup::SetTemplates(board, BuildCellTemplate(), BuildItemTemplate());

  // The six colours wear faces; every other kind shows its own sprite on the default visual.
  // Destroyed colours and coins fly to their goal tile as an icon of their sprite.
  GameObject* flights = GameObject::Create("PieceFlightTemplates");
  // The flying icons are parented here, and the inactive parent keeps them out of sight without
  // touching their own active flags.
  flights->SetActive(false);
  using TileItem = Grid::Level::Cell::TileItem;
  for (TileItem kind : {TileItem::Purple, TileItem::Green, TileItem::Yellow, TileItem::Orange, TileItem::Pink,
                        TileItem::Blue, TileItem::Coin}) {
    const size_t index = static_cast<size_t>(kind);
    // The enum value is the table index. With 5 entries, a kind of value 5 or more is skipped
    // before its visual is built, which prevents a write past the end.
    if (index >= game.Items.size()) continue;
    SpriteVisual* visual = SpriteVisualBuilder::BuildForItem(kind);
    visual->FlyVisual = UI::FlyToUITemplates::BuildFlyingIcon(flights->transform(), "pieces/" + Grid::ToString(kind));
    game.Items[index].Template = visual->gameObject();
  }
  game.DefaultSpriteVisualTemplate = SpriteVisualBuilder::BuildDefault()->gameObject();

  engine::Transform* t = board.transform();
  TiledSurface* background =
      Surface("Background", t, AtlasMaterial("BoardBackground", "board/BoardAtlas", engine::Color(1.f, 1.f, 1.f, 1.f)),
              "Board", -90000, false);
  board.BGSurface = background;
  board.BGMeshFilter = background->meshFilter();

  // The border is the background's own mesh, drawn as a shadow below and behind it (the board
  // puts it at order -100000, under the background's -90000).
  GameObject* border = GameObject::Create("Border", t);
  border->transform()->SetLocalPosition(Vector3(0.05f, -0.1f, 0.f));
  board.BorderMeshFilter = border->AddComponent<engine::MeshFilter>();
  auto* borderRenderer = border->AddComponent<engine::MeshRenderer>();
  borderRenderer->SetSharedMaterial(
      AtlasMaterial("BoardBorder", "board/BoardAtlas", engine::Color(0.05f, 0.12f, 0.3f, 0.45f)));
  borderRenderer->sortingLayerName = "Board";

  // On FrontItems, -1 puts this surface and the next one under the life counter at 10 and over the
  // path line at -10000000.
  board.AboveSurface = Surface("AboveSurface", t,
                               AtlasMaterial("AboveSurface", "surfaces/AboveAtlas", engine::Color(1.f, 1.f, 1.f, 1.f)),
                               "FrontItems", -1, false);
  board.AbovePUSurface = Surface(
      "AbovePUSurface", t, AtlasMaterial("AbovePUSurface", "surfaces/AboveIceAtlas", engine::Color(1.f, 1.f, 1.f, 1.f)),
      "FrontItems", -1, false);
  // Alpha 0 keeps the highlight invisible although its object is active; it shows once the tint's
  // alpha is raised. Order -80000 places it just over the background at -90000.
  board.PathHighlight = Surface("PathHighlight", t,
                                AtlasMaterial("PathHighlight", "board/BoardAtlas", engine::Color(1.f, 0.9f, 0.4f, 0.f)),
                                "Board", -80000, false);
  engine::Material* mask = AtlasMaterial("TutoMask", "board/MaskAtlas", engine::Color(1.f, 1.f, 1.f, 0.f));
  TiledSurface* tutoMask = Surface("TutoMask", t, mask, "Pipes", 0, true);
  // With the margin set below, a board 9 cells wide gets a mask 12 + 9 + 12 = 33 cells wide.
  tutoMask->FillOutside = true;
  // Far enough around the largest board to dim the whole screen, not a frame around the board.
  tutoMask->MarginX = tutoMask->MarginY = TUTO_MASK_MARGIN;
  board.TutoMaskSortingGroup = tutoMask->gameObject()->AddComponent<engine::SortingGroup>();
  // Surface returns its object active, so the mask has to be switched off again here. Its material
  // also starts at alpha 0: activating the object alone does not dim the screen.
  tutoMask->gameObject()->SetActive(false);
  board.TutoMask = tutoMask;
  board.TutoMaskMaterial = mask;

  GameObject* quad = GameObject::Create("BGQuad", t);
  auto* sky = quad->AddComponent<engine::SpriteRenderer>();
  sky->sprite = engine::SpriteLibrary::Get("board/BackgroundQuad");
  sky->sortingLayerName = "Board";
  // Below the cell picture's -2000000 on the same layer, so the quad stays behind the cells.
  sky->sortingOrder = -4000000;
  board.BGQuad = quad->transform();

  // The drawn path: under the pieces it links, above the rest of the board.
  auto* line = GameObject::Create("PathLine", t)->AddComponent<engine::LineRenderer>();
  line->startWidth = line->endWidth = 0.18f;
  line->startColor = line->endColor = engine::Color(0.95f, 0.65f, 0.2f, 0.9f);
  line->sortingLayerName = "FrontItems";
  line->sortingOrder = -10000000;
  Grid::BoardSceneSetup::SetPathLine(board, line);

  // These builders run last, so what they read from the board or the item table has already been
  // filled in above.
  BuildGameplayElements(board, game);
  BuildPowerUps(game);
  board.FXPowerUpAppear = BuildPowerUpAppear();
  BuildSurfaceBursts(game);
}

}  // namespace scenes
