/*
 * Builds the objects that dim the game around a tutorial step: an overlay of mat pieces around a
 * window with a caption, setters that hold places for both, and a GridDisplay with a fade quad.
 * Build joins one overlay and two setters under a manager. BuildGridDisplay also hands shared
 * materials to the header, footer, objective and boost graphics, so that they can dim together.
 * The mat and the quad start at alpha 0, so they darken nothing until their colour is changed.
 */
#include "ui/TutoOverlayTemplates.h"

#include "ui/TemplateParts.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SortingGroup.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "ui/BoostPanel.h"
#include "ui/GridDisplay.h"
#include "ui/IngameScreen.h"
#include "ui/ObjectiveDisplay.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/UIController.h"
#include "ui/UIMarieLouise.h"
#include "ui/UITemplates.h"
#include "ui/UITutoSetter.h"

namespace UI {

namespace {

using engine::Vector2;
using TemplateParts::Anchored;
using TemplateParts::NewRect;
using TemplateParts::Placed;

// One side of the mat: black, catching the pointer.
engine::Image* MatSide(const std::string& name, engine::RectTransform* window, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 offsetMin, Vector2 offsetMax) {
  // The anchors lie on the window's edges and the offsets reach outwards, so a side stays attached
  // when the window moves or changes size.
  engine::RectTransform* rt = Anchored(name, window, anchorMin, anchorMax, offsetMin, offsetMax);
  auto* image = rt->gameObject()->AddComponent<engine::Image>();
  image->color = engine::Color(0.f, 0.f, 0.f, 0.f);
  image->raycastTarget = true;
  auto* button = rt->gameObject()->AddComponent<engine::Button>();
  // With no transition the button leaves the image's colour alone, so a press does not disturb the
  // mat's shade.
  button->transition = engine::Selectable::Transition::None;
  button->targetGraphic = image;
  return image;
}

// A graphic the player taps, or that lies on something tapped, keeps its look when the rest dims.
bool OnAButton(const engine::Component* graphic) {
  return graphic->GetComponentInParent<engine::Button>(true) != nullptr;
}

void GiveDimmableMaterials(engine::GameObject* root, engine::Material* image, engine::Material* text) {
  if (!root) return;
  for (engine::Graphic* graphic : root->GetComponentsInChildren<engine::Graphic>(true)) {
    // A graphic that already has a material keeps it, so a second pass over the same tree changes
    // nothing.
    if (graphic->material || OnAButton(graphic)) continue;
    // Labels need a material of their own because their dimming colour is set through
    // DIMM_COLOR_PROPERTY, while the image material uses its main colour.
    graphic->material = dynamic_cast<engine::TextLabel*>(graphic) ? text : image;
    graphic->SetMaterialDirty();
  }
}

}  // namespace

UIMarieLouise* TutoOverlayTemplates::BuildOverlay(engine::Transform* holder) {
  engine::RectTransform* root = Anchored("UIMarieLouise", holder, {0.f, 0.f}, {1.f, 1.f}, {}, {});
  // Switched off before the components are added, so the overlay is not active while its fields
  // are still empty.
  root->gameObject()->SetActive(false);
  auto* overlay = root->gameObject()->AddComponent<UIMarieLouise>();
  overlay->_uiCanvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();

  engine::RectTransform* window = Placed("Window", root, {0.5f, 0.5f}, {}, {WINDOW_SIZE, WINDOW_SIZE});
  overlay->_uiMaskRT = window;
  // Four sides around the window, the top and bottom ones spanning the corners.
  const float r = MAT_REACH;
  // The top and bottom sides run r past the window on both ends, while the left and right ones are
  // only as tall as the window. No two sides overlap, so a half-transparent mat shows no darker
  // strips. The top side is kept in bgImage and the other pieces in _matParts; code that shades
  // the mat has to cover both.
  overlay->bgImage = MatSide("MatTop", window, {0.f, 1.f}, {1.f, 1.f}, {-r, 0.f}, {r, r});
  overlay->_matParts.emplace_back(MatSide("MatBottom", window, {0.f, 0.f}, {1.f, 0.f}, {-r, -r}, {r, 0.f}));
  overlay->_matParts.emplace_back(MatSide("MatLeft", window, {0.f, 0.f}, {0.f, 1.f}, {-r, 0.f}, {0.f, 0.f}));
  overlay->_matParts.emplace_back(MatSide("MatRight", window, {1.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {r, 0.f}));
  // The mat reaches into the window's corners, so a rounded frame in it shows nothing undimmed
  // around its corners. One quarter shape, turned for each corner; taps go through to the window.
  const float c = WINDOW_CORNER;
  const struct {
    const char* name;
    Vector2 anchor;
    float turn;
  } corners[] = {{"MatCornerTL", {0.f, 1.f}, 0.f},
                 {"MatCornerTR", {1.f, 1.f}, -90.f},
                 {"MatCornerBR", {1.f, 0.f}, 180.f},
                 {"MatCornerBL", {0.f, 0.f}, 90.f}};
  for (const auto& corner : corners) {
    // Points from the corner towards the middle of the window: anchor (1, 1) gives (-c/2, -c/2)
    // and anchor (0, 1) gives (c/2, -c/2). Half of c is how far the centre of a c by c piece lies
    // from its edges.
    const Vector2 inward{corner.anchor.x > 0.5f ? -c * 0.5f : c * 0.5f, corner.anchor.y > 0.5f ? -c * 0.5f : c * 0.5f};
    engine::RectTransform* rt = Placed(corner.name, window, corner.anchor, inward, {c, c});
    rt->SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, corner.turn));
    overlay->_matParts.emplace_back(TemplateParts::AddImage(rt, "ui/MatCorner", engine::Color(0.f, 0.f, 0.f, 0.f), false));
  }

  // A child of the root, not of the window, so the caption can be placed without regard to the
  // window's position and size.
  engine::RectTransform* box = Placed("TextContainer", root, {0.5f, 0.5f}, {0.f, 500.f}, {900.f, 260.f});
  overlay->_uiTextContainerRT = box;
  // Stretched over the whole box with no margins, so resizing the box resizes the caption's area.
  engine::RectTransform* captionRT = Anchored("Caption", box, {0.f, 0.f}, {1.f, 1.f}, {}, {});
  auto* caption = captionRT->gameObject()->AddComponent<engine::TextLabel>();
  caption->fontSize = 56.f;
  caption->color = engine::Color::white;
  caption->alignment = engine::TextAlignment::Center;
  caption->richText = true;
  caption->raycastTarget = false;
  overlay->_captionText = caption;
  return overlay;
}

UITutoSetter* TutoOverlayTemplates::BuildSetter(const char* name, engine::Transform* parent) {
  engine::RectTransform* root = Anchored(name, parent, {0.f, 0.f}, {1.f, 1.f}, {}, {});
  auto* setter = root->gameObject()->AddComponent<UITutoSetter>();
  // The setter gets no graphic; its two rects only mark places. They start with the same sizes as
  // the overlay's window and caption box.
  setter->_focusRT = Placed("Focus", root, {0.5f, 0.5f}, {}, {WINDOW_SIZE, WINDOW_SIZE});
  setter->_textRT = Placed("Text", root, {0.5f, 0.5f}, {}, {900.f, 260.f});
  return setter;
}

RuzizAdodedIvoriva* TutoOverlayTemplates::Build(engine::Transform* ingameScreen, engine::Transform* holder) {
  auto* manager = engine::GameObject::Create("TutoOverlay")->AddComponent<RuzizAdodedIvoriva>();
  // The overlay goes under the holder and the setters under the in-game screen, while the manager
  // sits on an object of its own.
  manager->_uIMarieLouiseBase = BuildOverlay(holder);

  // Over the board: the window on the board area, the caption above it (moved onto the
  // board's top line when shown).
  UITutoSetter* gpe = BuildSetter("GPETutoSetter", ingameScreen);
  // Replaces the default window size. The focus is centred, so its top edge is 500 above the
  // middle, and the caption's centre at 560 lies 60 above that edge.
  gpe->FocusRT()->SetSizeDelta({1000.f, 1000.f});
  gpe->TextRT()->SetAnchoredPosition({0.f, 560.f});
  manager->_gpeTutoSetter = gpe;

  // At the boost bar, above the footer; the caption just over it (moved above the board when
  // shown).
  UITutoSetter* boost = BuildSetter("BoostTutoSetter", ingameScreen);
  engine::RectTransform* focus = boost->FocusRT();
  // With both anchors at the bottom centre, positions count upwards from the parent's bottom edge.
  // The focus, 240 high and centred at 360, spans 240 to 480.
  focus->SetAnchorMin({0.5f, 0.f});
  focus->SetAnchorMax({0.5f, 0.f});
  focus->SetSizeDelta({1040.f, 240.f});
  focus->SetAnchoredPosition({0.f, 360.f});
  engine::RectTransform* text = boost->TextRT();
  // Uses the same anchors as the focus so that the two heights compare directly: a 260 high box
  // centred at 640 spans 510 to 770, 30 above the focus.
  text->SetAnchorMin({0.5f, 0.f});
  text->SetAnchorMax({0.5f, 0.f});
  text->SetAnchoredPosition({0.f, 640.f});
  manager->_boostTutoSetter = boost;
  return manager;
}

GridDisplay* TutoOverlayTemplates::BuildGridDisplay(UIController* ui) {
  engine::GameObject* root = engine::GameObject::Create("GridDisplay");
  auto* display = root->AddComponent<GridDisplay>();
  auto* group = root->AddComponent<engine::SortingGroup>();
  // At rest on "Default" the quad stays below every piece there.
  group->sortingOrder = -5000000;
  display->SortingGroup = group;

  engine::GameObject* quad = engine::GameObject::Create("FadeBackground", root->transform());
  auto mesh = std::make_shared<engine::Mesh>();
  const float r = FADE_REACH;
  // A square centred on the object, 2r on a side. The vertex order is bottom left, bottom right,
  // top left, top right, and the UVs follow it.
  mesh->vertices = {{-r, -r, 0.f}, {r, -r, 0.f}, {-r, r, 0.f}, {r, r, 0.f}};
  mesh->uv = {{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}};
  // The triangles share the edge between vertices 1 and 2 and wind the same way, clockwise with x
  // to the right and y up. Reversing one would make it face the other way.
  mesh->triangles = {0, 2, 1, 2, 3, 1};
  quad->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
  auto* renderer = quad->AddComponent<engine::MeshRenderer>();
  engine::Material* fade = engine::Material::Create("GridFade");
  fade->SetColor(engine::Color(0.f, 0.f, 0.f, 0.f));
  renderer->SetSharedMaterial(fade);
  display->FadeBackground = renderer;

  // One image material and one text material serve all the graphics below, so changing a
  // material's colour affects its whole group at once.
  display->DimmableUIMaterial = engine::Material::Create("DimmableUI");
  display->DimmableUIMaterial->SetColor(engine::Color::white);
  engine::Material* text = engine::Material::Create("DimmableText");
  text->SetColor(GridDisplay::DIMM_COLOR_PROPERTY, engine::Color::white);
  display->DimmableTextMaterials = {text};
  display->DimmValue = DIMM_VALUE;

  // Without a controller the display still has its quad and its materials; only handing them out
  // is skipped.
  if (ui) {
    // A missing bar becomes a null root, which GiveDimmableMaterials ignores, so one bar can be
    // absent without affecting the other.
    for (engine::RectTransform* bar : {ui->_headerRect.Get(), ui->_footerRect.Get()}) {
      GiveDimmableMaterials(bar ? bar->gameObject() : nullptr, display->DimmableUIMaterial, text);
    }
    // The goal tiles are copied from these while a level plays.
    Objectives::ObjectiveDisplay* tile = ui->_objectiveDisplay.Get();
    GiveDimmableMaterials(tile ? tile->gameObject() : nullptr, display->DimmableUIMaterial, text);
    GiveDimmableMaterials(ui->_objectiveBGLeft.Get(), display->DimmableUIMaterial, text);
    GiveDimmableMaterials(ui->_objectiveBGRight.Get(), display->DimmableUIMaterial, text);
    IngameScreen* screen = ui->InGameScreen();
    // Boost buttons need a call of their own because GiveDimmableMaterials passes over graphics on
    // a button. A missing screen or panel skips the call.
    if (BoostPanel* boosts = screen ? screen->BoostPanel.Get() : nullptr)
      UITemplates::GiveBoostButtonsDimming(*boosts, display->DimmableUIMaterial, text);
  }
  return display;
}

}  // namespace UI
