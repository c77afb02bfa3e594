// The main menu as an editor would have laid it out: the coin counter and settings at the
// top, the title and its pimbos, the quest bar, the level to play and the play button, and the
// flyers of the report (a coin, a quest icon) with the points they fly between.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Slider.h"
#include "engine/draw/SpriteLibrary.h"
#include "ui/CoinPanel.h"
#include "ui/CustomGUI.h"
#include "ui/MainMenuScreen.h"
#include "ui/QuestRewardDisplay.h"
#include "ui/QuestRewardScreen.h"
#include "ui/QuestRewardTemplates.h"
#include "ui/QuestRoadHUD.h"
#include "ui/TemplateParts.h"
#include "ui/TitleTemplates.h"
#include "ui/UIController.h"
#include "ui/UITemplates.h"

namespace UI {

namespace {

using engine::Color;
using namespace TemplateParts;

}  // namespace

// Builds the menu's object tree in code and stores the parts that the screen needs in its fields.
// Children added later are drawn over earlier ones, so the order of the blocks is also the drawing
// order. The quest bar comes from BuildQuestRoadHUD, whose objective icon then becomes the end
// point for flying quest items. Tap handlers hold a Ref and look the target up at the moment of
// the tap, so a destroyed target makes the tap do nothing. The flyers hang under the holder,
// outside the menu's own tree.
MainMenuScreen* UITemplates::BuildMainMenuScreen(engine::Transform* parent, engine::Transform* holder,
                                                 UIController* ui) {
  engine::RectTransform* root = Stretched("MainMenuScreen", parent);
  // Switched off before any component or child is added, so the menu is not active while its
  // fields are still empty.
  root->gameObject()->SetActive(false);
  auto* screen = root->gameObject()->AddComponent<MainMenuScreen>();
  AddImage(Stretched("Background", root), "ui/MenuBackground", Color::white, false);
  engine::Ref<UIController> controller(ui);

  // The balance, top left.
  engine::RectTransform* coins = Placed("CoinPanel", root, {0.f, 1.f}, {40.f, -50.f}, {360.f, 110.f}, {0.f, 1.f});
  AddImage(coins, "ui/Pill", Color::white, false);
  // The icon starts at 6 and is 110 wide, so it ends at 116; the amount label starts at 120.
  // Widening the icon means moving the label's left inset too.
  engine::RectTransform* coinIcon = Placed("CoinIcon", coins, {0.f, 0.5f}, {6.f, 0.f}, {110.f, 110.f}, {0.f, 0.5f});
  AddImage(coinIcon, "pieces/Coin", Color::white, false);
  auto* coinPanel = coins->gameObject()->AddComponent<CoinPanel>();
  coinPanel->isShown = true;
  coinPanel->CoinText =
      Bold(AddLabel(Anchored("Amount", coins, {0.f, 0.f}, {1.f, 1.f}, {120.f, 0.f}, {-24.f, 0.f}), "0", 58.f));
  screen->CoinPanel = coinPanel;
  // The counter's own icon doubles as the point the flying coins head for, so moving the panel
  // moves the target with it.
  screen->CoinTarget = coinIcon;

  engine::Button* settings = AddButton(Placed("SettingsButton", root, {1.f, 1.f}, {-40.f, -46.f}, {120.f, 120.f},
                                              {1.f, 1.f}),
                                       "ui/Settings", "", 10.f);
  settings->onClick.Subscribe([controller] {
    if (UIController* c = controller.Get()) c->OpenSettings(true);
  });

  // The bendable title; a tap on it squashes it.
  engine::RectTransform* title = Placed("Title", root, {0.5f, 1.f}, {0.f, -300.f}, {1000.f, 220.f}, {0.5f, 1.f});
  screen->gameTitle = TitleTemplates::BuildGameTitle(title, 960.f);
  engine::Button* titleTap = AddButton(Stretched("Tap", title), "", "", 0.f);
  // Alpha 0 hides the button's image but leaves the button in place over the whole title.
  titleTap->GetComponent<engine::Image>()->color = Color{0.f, 0.f, 0.f, 0.f};
  // Without a transition the button shows no pressed state of its own; the title's animation is
  // the only response.
  titleTap->transition = engine::Selectable::Transition::None;
  engine::Ref<MainMenuScreen> menu(screen);
  titleTap->onClick.Subscribe([menu] {
    if (MainMenuScreen* m = menu.Get()) m->TitleAnim();
  });

  // Three pimbos greeting the player.
  engine::RectTransform* pimbos = Placed("Pimbos", root, {0.5f, 0.5f}, {0.f, 120.f}, {900.f, 360.f});
  // Added before the pimbos so that it glows behind them.
  AddImage(Placed("Glow", pimbos, {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 620.f}), "ui/Glow", Color{1.f, 1.f, 1.f, 0.7f},
           false);
  const char* kinds[] = {"pieces/Green", "pieces/Pink", "pieces/Orange"};
  for (int i = 0; i < 3; ++i) {
    // The middle pimbo is the large one. Centres are 270 apart and the half widths are 150 and
    // 110, which leaves a gap of 10 between neighbours.
    const float size = i == 1 ? 300.f : 220.f;
    // The offset runs -270, 0, 270 for i = 0, 1, 2, and the middle one stands 70 higher than the
    // other two.
    engine::RectTransform* pimbo = Placed(std::string("Pimbo") + std::to_string(i), pimbos, {0.5f, 0.5f},
                                          {(static_cast<float>(i) - 1.f) * 270.f, i == 1 ? 30.f : -40.f}, {size, size});
    AddImage(pimbo, kinds[i], Color::white, false)->preserveAspect = true;
    // Stretched over its pimbo, so the same face fits both sizes.
    AddImage(Stretched("Face", pimbo), "ui/FaceHappy", Color::white, false);
  }

  // The quest bar, shown by the quest chain once a quest runs.
  screen->QuestRoadHUD = BuildQuestRoadHUD(root, holder);
  // Relies on the builder having filled in _objectiveIcon before it returns, so this must follow
  // the call above.
  screen->QuestTarget = screen->QuestRoadHUD->_objectiveIcon->transform();

  engine::RectTransform* ribbon = Placed("LevelRibbon", root, {0.5f, 0.f}, {0.f, 500.f}, {760.f, 190.f}, {0.5f, 0.f});
  AddImage(ribbon, "ui/Ribbon", Color::white, false);
  // The insets leave a text area of 520 by 130 inside the 760 by 190 ribbon, set 10 above its
  // middle.
  screen->levelText =
      Bold(AddLabel(Anchored("LevelText", ribbon, {0.f, 0.f}, {1.f, 1.f}, {120.f, 40.f}, {-120.f, -20.f}), "LEVEL 1", 76.f));

  // AddButton hands the caption label back through its last argument, so that it can be made bold
  // afterwards.
  engine::TextLabel* playCaption = nullptr;
  engine::RectTransform* playRect = Placed("PlayButton", root, {0.5f, 0.f}, {0.f, 260.f}, {620.f, 210.f}, {0.5f, 0.f});
  engine::Button* play = AddButton(playRect, "ui/Button", "PLAY", 96.f, &playCaption);
  Bold(playCaption);
  play->onClick.Subscribe([controller] {
    if (UIController* c = controller.Get()) c->PlayLevel();
  });
  screen->playButton = playRect;

  // The report's flyers burst from the pimbos and fly over everything else.
  engine::RectTransform* spawn = Placed("CoinSpawn", root, {0.5f, 0.5f}, {0.f, 120.f}, {10.f, 10.f});
  // Coins and quest items share one starting point, at the same position as the centre of the
  // pimbo group.
  screen->CoinSpawn = spawn;
  screen->QuestSpawn = spawn;
  screen->CoinAddText = Bold(AddLabel(Placed("CoinAddText", root, {0.5f, 0.5f}, {0.f, 170.f}, {400.f, 130.f}), "+0",
                                      110.f, Color::FromHex("#ffe14a")));

  // Parented to the holder and not to the root, so showing or hiding the menu does not touch this
  // coin. The quest icon below is kept the same way.
  engine::RectTransform* coin = Placed("FlyingCoin", holder, {0.5f, 0.5f}, {}, {90.f, 90.f});
  AddImage(coin, "pieces/Coin", Color::white, false);
  screen->CoinTemplate = coin->gameObject();
  engine::RectTransform* questIcon = Placed("FlyingQuestIcon", holder, {0.5f, 0.5f}, {}, {100.f, 100.f});
  auto* view = questIcon->gameObject()->AddComponent<QuestRewardView>();
  view->_icon = AddImage(questIcon, "", Color::white, false);
  // Quest icons may differ in proportions; this fits them into the 100 by 100 square without
  // distortion.
  view->_icon->preserveAspect = true;
  screen->QuestIconTemplate = view;
  // Last, so that it covers the whole menu when it shows.
  screen->QuestRewardScreen = QuestRewardTemplates::BuildQuestRewardScreen(root, holder);
  // The screen is returned still inactive; showing it is left to the caller.
  return screen;
}

// Builds the quest bar and returns it inactive. From left to right it holds the objective icon,
// the progress bar with caption and timer, and the reward. The reward area stacks several
// alternative views in the same place, each with its own object stored in a field so that it can
// be switched separately.
QuestRoadHUD* UITemplates::BuildQuestRoadHUD(engine::Transform* parent, engine::Transform* /*holder*/) {
  engine::RectTransform* root = Placed("QuestRoadHUD", parent, {0.5f, 0.f}, {0.f, 760.f}, {940.f, 190.f}, {0.5f, 0.f});
  root->gameObject()->SetActive(false);
  auto* hud = root->gameObject()->AddComponent<QuestRoadHUD>();
  AddImage(root, "ui/Header", Color::white, false);

  engine::RectTransform* icon = Placed("ObjectiveIcon", root, {0.f, 0.5f}, {20.f, 0.f}, {150.f, 150.f}, {0.f, 0.5f});
  hud->_objectiveIcon = AddImage(icon, "", Color::white, false);
  hud->_objectiveIcon->preserveAspect = true;

  // The objective icon ends at 170 and the reward starts at 750, so the bar runs from 190 to 740
  // of the 940 width. Changing either neighbour's size means changing these insets.
  engine::RectTransform* bar = Anchored("Bar", root, {0.f, 0.5f}, {1.f, 0.5f}, {190.f, -30.f}, {-200.f, 40.f});
  AddImage(bar, "ui/BarBack", Color::white, false);
  // Leaves a border of 6 around the fill, so the back of the bar stays visible as a frame.
  engine::RectTransform* area = Stretched("FillArea", bar, {6.f, 6.f}, {-6.f, -6.f});
  engine::RectTransform* fill = Stretched("Fill", area);
  AddImage(fill, "ui/BarFill", Color::white, false);
  auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
  slider->fillRect = fill;
  slider->transition = engine::Selectable::Transition::None;
  // The slider only displays progress, so the player must not be able to drag it.
  slider->SetInteractable(false);
  hud->_fillBar = slider;
  // Added after the fill area, so the count stays readable on top of the fill.
  hud->_countText = Bold(AddLabel(Stretched("Count", bar, {0.f, 2.f}), "0/0", 42.f));
  AddLabel(Anchored("Caption", root, {0.f, 1.f}, {1.f, 1.f}, {190.f, -60.f}, {-200.f, -8.f}), "Quest", 38.f,
           Color::FromHex("#ffe9b3"), engine::TextAlignment::Left);

  // Spans 8 to 56 from the bottom, just under the bar, whose lower edge is at 65.
  engine::RectTransform* timer = Anchored("Timer", root, {0.f, 0.f}, {1.f, 0.f}, {190.f, 8.f}, {-200.f, 56.f});
  hud->_timerText = AddLabel(timer, "", 34.f, Color::FromHex("#ffe9b3"));
  hud->_timerRoot = timer->gameObject();

  // The reward: its icon and what it gives, or a chest for several rewards.
  engine::RectTransform* reward = Placed("Reward", root, {1.f, 0.5f}, {-20.f, 0.f}, {170.f, 170.f}, {1.f, 0.5f});
  // The chest tooltip hangs from under the reward, drawn in toward the screen's middle.
  hud->_rewardRoot = Placed("TooltipAnchor", reward, {0.5f, 0.f}, {-140.f, 0.f}, {10.f, 10.f});
  auto* display = reward->gameObject()->AddComponent<QuestRewardDisplay>();
  // The insets leave a 130 by 130 square, shifted up to make room for the caption strip along the
  // bottom.
  display->_icon = AddImage(Stretched("Icon", reward, {20.f, 30.f}, {-20.f, -10.f}), "", Color::white, false);
  display->_icon->preserveAspect = true;
  // This strip, the quantity and the band all cover the same area from -6 to 54, so showing more
  // than one of them at once would overlap their texts.
  engine::RectTransform* currency = Anchored("Currency", reward, {0.f, 0.f}, {1.f, 0.f}, {0.f, -6.f}, {0.f, 54.f});
  display->_currencyText = Bold(AddLabel(currency, "0", 42.f));
  display->_currencyContainer = currency->gameObject();
  // Groups the quantity and the duration band, so both can be hidden with one object.
  engine::RectTransform* item = Stretched("Item", reward);
  display->_itemContainer = item->gameObject();
  engine::RectTransform* quantity = Anchored("Quantity", item, {0.f, 0.f}, {1.f, 0.f}, {0.f, -6.f}, {0.f, 54.f});
  display->_quantityText = Bold(AddLabel(quantity, "", 42.f));
  display->_quantityObj = quantity->gameObject();
  engine::RectTransform* band = Anchored("Band", item, {0.f, 0.f}, {1.f, 0.f}, {0.f, -6.f}, {0.f, 54.f});
  display->_bannerImage = AddImage(band, "ui/Pill", Color::white, false);
  display->_timerText = Bold(AddLabel(Stretched("Duration", band), "", 36.f));

  hud->_questRewardDisplay = display;

  // Covers the whole reward area and comes after the other views, so while active it is drawn over
  // them and takes the taps.
  engine::RectTransform* chest = Stretched("ChestInfo", reward);
  engine::Button* chestButton = AddButton(chest, "ui/Chest", "", 10.f);
  engine::Ref<QuestRoadHUD> self(hud);
  chestButton->onClick.Subscribe([self] {
    if (QuestRoadHUD* h = self.Get()) h->OpenChestInfo();
  });
  hud->_chestInfo = chest->gameObject();
  return hud;
}

}  // namespace UI
