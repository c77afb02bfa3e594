/*
 * Builds the reward screen, the single reward display and the chest tooltip object by object, and
 * fills the private fields of each component with the parts just made. BuildRewardDisplay is the
 * shared piece: the other two builders call it with their own size and keep the result as their
 * display template. Templates are parented to the holder, while the reward screen itself goes
 * under the menu.
 */
#include "ui/QuestRewardTemplates.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/VerticalLayoutGroup.h"
#include "engine/canvas/CanvasBatcher.h"
#include "engine/draw/Material.h"
#include "ui/ChestTooltip.h"
#include "ui/QuestRewardDisplay.h"
#include "ui/QuestRewardScreen.h"
#include "ui/TemplateParts.h"
#include "ui/TextFx_Warp.h"
#include "ui/TitleWarpTemplate.h"
#include "ui/UIController.h"
#include "ui/UISmartLayout.h"

namespace UI {

namespace {

using engine::Color;
using namespace TemplateParts;

const Color GOLD = Color::FromHex("#ffe14a");
const Color PALE = Color::FromHex("#ffe9b3");
// Also the height of a row, so a row is exactly as tall as one display.
constexpr float SCREEN_DISPLAY_SIZE = 260.f;
// Tooltip cells hold full-size displays drawn at half their size.
constexpr float TOOLTIP_CELL = 200.f;

// The rewards fly slow at first, fast at the end.
engine::Curve FlightCurve() {
  // The curve leaves 0 with a slope of 0.3 and arrives at 1 with a slope of 2.2; a steady flight
  // would have a slope of 1 throughout.
  return engine::Curve{engine::Keyframe(0.f, 0.f, 0.f, 0.3f), engine::Keyframe(1.f, 1.f, 2.2f, 0.f)};
}

}  // namespace

// Margins, text and badge are fractions of `size`, so the display keeps its proportions at any
// size: a text line is 62.4 high at 260 and 48 at 200.
QuestRewardDisplay* QuestRewardTemplates::BuildRewardDisplay(engine::Transform* holder, float size) {
  engine::RectTransform* root = Placed("QuestRewardDisplay", holder, {0.5f, 0.5f}, {}, {size, size});
  auto* display = root->gameObject()->AddComponent<QuestRewardDisplay>();
  display->_group = root->gameObject()->AddComponent<engine::CanvasGroup>();
  // The glow reaches a quarter of the size past the display on each side, 65 units at 260.
  engine::RectTransform* glow = Stretched("FX", root, {-size * 0.25f, -size * 0.25f}, {size * 0.25f, size * 0.25f});
  AddImage(glow, "ui/Glow", Color{1.f, 0.95f, 0.6f, 0.8f}, false);
  glow->gameObject()->SetActive(false);
  display->_fx = glow->gameObject();
  // Drawn with its colour added: black is the plain picture.
  static engine::Material* addsColour = engine::Material::Create("QuestRewardIcon", engine::CanvasBatcher::ADD_COLOR_SHADER);
  // The larger margin below leaves room for the text line, yet the icon stays square: at 200 it
  // loses 24 left and right, 36 below and 12 above, which leaves 152 by 152.
  display->_icon = AddImage(Stretched("Icon", root, {size * 0.12f, size * 0.18f}, {-size * 0.12f, -size * 0.06f}), "",
                            Color::black, false);
  display->_icon->preserveAspect = true;
  // The material is created on the first call and shared by the displays built here, so a change
  // to the material itself reaches more than one of them. What differs per display belongs in the
  // image's colour.
  display->_icon->material = addsColour;

  const float line = size * 0.24f;
  // The currency line and the item's band further down have the same anchors and offset, so they
  // cover the same strip. Their containers are stored separately, so that one can be shown without
  // the other.
  engine::RectTransform* currency = Anchored("Currency", root, {0.f, 0.f}, {1.f, 0.f}, {0.f, -line * 0.3f}, {0.f, line});
  display->_currencyText = Bold(AddLabel(currency, "0", line * 0.9f, GOLD));
  display->_currencyContainer = currency->gameObject();
  engine::RectTransform* item = Stretched("Item", root);
  display->_itemContainer = item->gameObject();
  // The pivot is the badge's own lower right corner, so the badge grows left and up from the
  // corner of the display.
  engine::RectTransform* quantity = Placed("Quantity", item, {1.f, 0.f}, {0.f, 0.f}, {size * 0.45f, line}, {1.f, 0.f});
  AddImage(quantity, "ui/Badge", Color::white, false);
  display->_quantityText = Bold(AddLabel(Stretched("Text", quantity), "", line * 0.8f));
  display->_quantityObj = quantity->gameObject();
  engine::RectTransform* band = Anchored("Band", item, {0.f, 0.f}, {1.f, 0.f}, {0.f, -line * 0.3f}, {0.f, line});
  display->_bannerImage = AddImage(band, "ui/Pill", Color::white, false);
  display->_timerText = Bold(AddLabel(Stretched("Duration", band), "", line * 0.75f));
  return display;
}

// Only the live parts go under `menu`. The row and the display template go to `holder`, so they
// never count as children of the rows container and take no place in its layout.
QuestRewardScreen* QuestRewardTemplates::BuildQuestRewardScreen(engine::Transform* menu, engine::Transform* holder) {
  engine::RectTransform* root = Stretched("QuestRewardScreen", menu);
  auto* screen = root->gameObject()->AddComponent<QuestRewardScreen>();
  screen->_canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
  screen->_animationCurve = FlightCurve();

  // The whole screen takes the tap that sends the rewards off.
  engine::RectTransform* body = Stretched("Body", root);
  // Has to come before the lines that fetch the body's Image and use it directly: the button
  // helper is what puts that Image there.
  engine::Button* tap = AddButton(body, "", "", 0.f);
  body->GetComponent<engine::Image>()->color = Color{0.f, 0.f, 0.f, 0.82f};
  // A tint transition would recolour the whole dark backdrop with each press.
  tap->transition = engine::Selectable::Transition::None;
  engine::Ref<QuestRewardScreen> self(screen);
  // The screen is looked up through the Ref at the time of the tap, so a tap after it is gone does
  // nothing.
  tap->onClick.Subscribe([self] {
    if (QuestRewardScreen* s = self.Get()) s->Close();
  });
  screen->_body = body->GetComponent<engine::Image>();

  // The title hangs by its top edge: it spans 420 to 620 below the top of the body, and the text
  // under it starts at 640.
  engine::TextLabel* title = Bold(AddLabel(Placed("Title", body, {0.5f, 1.f}, {0.f, -420.f}, {1000.f, 200.f}, {0.5f, 1.f}),
                                           "QUEST COMPLETE!", 92.f, GOLD));
  screen->_titleWarp = TitleWarpTemplate::AddTo(title, false);
  screen->_rewardText = Bold(AddLabel(Placed("RewardText", body, {0.5f, 1.f}, {0.f, -640.f}, {900.f, 90.f}, {0.5f, 1.f}),
                                      "Your rewards", 64.f, PALE));
  screen->_tapToPlayText =
      AddLabel(Placed("TapToPlay", body, {0.5f, 0.f}, {0.f, 260.f}, {900.f, 80.f}, {0.5f, 0.f}), "Tap to continue", 52.f);

  // Rows of rewards, one under the other, each row centred.
  engine::RectTransform* rows = Placed("Rewards", body, {0.5f, 0.5f}, {0.f, -80.f}, {1000.f, 900.f});
  auto* column = rows->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->childAlignment = engine::TextAnchor::MiddleCenter;
  column->spacing = 40.f;
  // Forced expansion would share the spare room out among the rows and pull them apart; without it
  // they stay 40 apart, centred as a block.
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  auto* layout = rows->gameObject()->AddComponent<UISmartLayout>();
  // At their built size three displays fit the width, 3 * 260 + 2 * 60 = 900 of 1000, while a
  // fourth would need 1220.
  engine::RectTransform* rowTemplate = Placed("Row", holder, {0.5f, 0.5f}, {}, {1000.f, SCREEN_DISPLAY_SIZE});
  auto* row = rowTemplate->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  row->spacing = 60.f;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  layout->_subLayout = rowTemplate->gameObject();
  layout->_displayTemplate = BuildRewardDisplay(holder, SCREEN_DISPLAY_SIZE);
  screen->_rewardDisplayParent = layout;
  return screen;
}

// `ui` must not be null, as the finished template is written straight into its field.
ChestTooltip* QuestRewardTemplates::BuildChestTooltip(UIController* ui, engine::Transform* holder) {
  engine::RectTransform* root = Placed("ChestTooltip", holder, {0.5f, 0.5f}, {}, {10.f, 10.f});
  auto* tooltip = root->gameObject()->AddComponent<ChestTooltip>();
  engine::RectTransform* visual = Placed("Visual", root, {0.5f, 0.5f}, {}, {10.f, 10.f});
  tooltip->_visualRoot = visual;
  // Hangs from its anchor, two thirds of it to the right: the part that may run off the screen
  // and is pulled back in.
  engine::RectTransform* container = Placed("Container", visual, {0.5f, 0.5f}, {}, {300.f, 160.f}, {0.34f, 1.f});
  AddImage(container, "ui/Panel", Color::white, false);
  auto* grid = container->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {TOOLTIP_CELL, TOOLTIP_CELL};
  // Neighbouring cells overlap: 200 - 80 puts them 120 apart, and as the rewards are drawn 100
  // wide, a gap of 20 is left between them. With the padding below, two columns make a panel 2 *
  // 200 - 80 - 60 = 260 wide.
  grid->spacing = {-TOOLTIP_CELL * 0.4f, -TOOLTIP_CELL * 0.4f};
  // The cells' empty margins eaten back, so the panel hugs the drawn rewards.
  grid->padding = engine::RectOffset{-30, -30, -30, -30};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->childAlignment = engine::TextAnchor::MiddleCenter;
  tooltip->_container = container;
  tooltip->_gridLayout = grid;
  tooltip->_displayTemplate = BuildRewardDisplay(holder, TOOLTIP_CELL);
  ui->_chestTooltip = tooltip;
  return tooltip;
}

}  // namespace UI
