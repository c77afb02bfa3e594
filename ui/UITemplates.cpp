/*
 * Builds the game's interface in code: five canvases stacked by sorting order, the screens on the
 * lowest one, and copyable templates under a holder that stays inactive. BuildUserInterface drives
 * the work, calling the other builders and storing what they return in the controller.
 * BuildIngameScreen also writes straight into the controller, so its header, footer and text
 * references exist only once it has run. The order of calls matters: the goal tile comes before
 * the popup that takes it, and the footer before the boost introduction is placed on it. The
 * canvas carrying the controller is switched on last.
 */
#include "ui/UITemplates.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasBatcher.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Material.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/FlyToUITemplates.h"
#include "ui/QuestRewardTemplates.h"
#include "ui/IngameScreen.h"
#include "ui/LevelTopPanel.h"
#include "ui/MainMenuScreen.h"
#include "ui/ObjectiveDisplay.h"
#include "ui/PathPUBar.h"
#include "ui/PetitTaquet.h"
#include "ui/PopUpInfo.h"
#include "ui/PopUpSettings.h"
#include "ui/TextFx_Warp.h"
#include "ui/SettingsTemplates.h"
#include "ui/TemplateParts.h"
#include "ui/TitleWarpTemplate.h"
#include "ui/TutoHandTemplates.h"
#include "ui/TutoOverlayTemplates.h"
#include "ui/UIBlocker.h"
#include "ui/UIController.h"
#include "ui/UIEffects.h"
#include "ui/BoostPanel.h"
#include "ui/Celebration.h"
#include "ui/DynamicSafeAreaContainer.h"
#include "ui/EditorTemplates.h"
#include "ui/LevelCompletePanel.h"
#include "ui/LevelFailedPanel.h"
#include "ui/PopUpBoostUnlocked.h"
#include "ui/PopUpLevelObjective.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/TutoHand.h"
#include "ui/UITutoSetter.h"
#include "ui/WellDonePanel.h"

namespace UI {

namespace {

using engine::Color;
using engine::Vector2;
using namespace TemplateParts;

const Color MENU_BACKGROUND = Color::FromHex("#5fb8e6");

// Gives every canvas the same reference size, so sizes and offsets mean the same on all five. A
// higher sortingOrder draws on top: screens 0, tutorial hand 5, popups 10, click blocker 100,
// capture finger 1000. The scaler is returned because the controller keeps the scalers, and the
// match value set here is only a starting one.
engine::CanvasScaler* AddCanvas(engine::GameObject* go, int sortingOrder) {
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  auto* scaler = go->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {UITemplates::REFERENCE_WIDTH, UITemplates::REFERENCE_HEIGHT};
  scaler->matchWidthOrHeight = 1.f;
  return scaler;
}

// The boost introduction's window is the boost bar itself, wherever the banner's room puts it;
// its caption starts just above the bar and moves above the board when shown.
void PlaceBoostTutoSetter(UITutoSetter* setter, engine::RectTransform* footer) {
  // With either one missing, the setter simply stays where its own builder put it.
  if (!setter || !footer) return;
  setter->transform()->SetParent(footer, false);
  engine::RectTransform* focus = setter->FocusRT();
  focus->SetAnchorMin({0.5f, 0.5f});
  focus->SetAnchorMax({0.5f, 0.5f});
  // The bar's frame: the footer less the bar's margins (20 at the sides and bottom, 10 on top).
  focus->SetSizeDelta({1040.f, 210.f});
  // The footer is 240 tall, so the frame runs from 20 to 230 above its bottom edge. Its centre is
  // then at 125, which is 5 above the footer's centre at 120. The width is 1080 - 2 * 20 = 1040 at
  // the reference width. Change these numbers together with the footer's height or the bar's
  // margins.
  focus->SetAnchoredPosition({0.f, 5.f});
  engine::RectTransform* text = setter->TextRT();
  text->SetAnchorMin({0.5f, 1.f});
  text->SetAnchorMax({0.5f, 1.f});
  // Measured from the footer's top edge, because both anchors sit there.
  text->SetAnchoredPosition({0.f, 200.f});
}

}  // namespace

UIController* UITemplates::BuildUserInterface() {
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

  // Filled while inactive, so the controller's creation step sees its references.
  engine::GameObject* screensObject = engine::GameObject::CreateWith<engine::RectTransform>("UICanvas");
  screensObject->SetActive(false);
  engine::CanvasScaler* screensScaler = AddCanvas(screensObject, 0);
  auto* ui = screensObject->AddComponent<UIController>();
  ui->ScreensCanvas = screensObject->GetComponent<engine::Canvas>();

  engine::GameObject* popupObject = engine::GameObject::CreateWith<engine::RectTransform>("PopUpCanvas");
  engine::CanvasScaler* popupScaler = AddCanvas(popupObject, 10);
  engine::GameObject* blockerObject = engine::GameObject::CreateWith<engine::RectTransform>("BlockerCanvas");
  engine::CanvasScaler* blockerScaler = AddCanvas(blockerObject, 100);
  // The tutorial hand shows over the screens and their overlays, under the popups; the capture
  // finger over everything.
  engine::GameObject* handObject = engine::GameObject::CreateWith<engine::RectTransform>("TutoHandCanvas");
  engine::CanvasScaler* handScaler = AddCanvas(handObject, 5);
  engine::GameObject* fingerObject = engine::GameObject::CreateWith<engine::RectTransform>("UAHandCanvas");
  engine::CanvasScaler* fingerScaler = AddCanvas(fingerObject, 1000);
  ui->_canvasScalers = {screensScaler, popupScaler, blockerScaler, handScaler, fingerScaler};
  ui->_tutoHand = TutoHandTemplates::BuildHand(handObject->transform());
  TutoHandTemplates::BuildFinger(fingerObject->transform());
  // Popups are parented to a canvas of their own, so they cover the screens and the tutorial hand
  // but stay below the click blocker.
  ui->_popupRoot = popupScaler;

  engine::GameObject* holder = engine::GameObject::Create("UITemplates");
  // Whatever hangs under this holder is inactive through its parent, even with its own flag on.
  // That is why builders such as BuildPopUpInfo never switch their root off: a copy placed under
  // an active parent shows at once.
  holder->SetActive(false);
  // Built before the popups, because the level objective popup is given this same tile further
  // down.
  ui->_objectiveDisplay = BuildObjectiveDisplay(holder->transform());
  ui->_objectiveBGLeft = BuildObjectiveEnd(holder->transform(), false);
  ui->_objectiveBGRight = BuildObjectiveEnd(holder->transform(), true);

  ui->_mainMenuScreen = BuildMainMenuScreen(screensObject->transform(), holder->transform(), ui);
  // Must run before the boost introduction is placed, since it is what fills _footerRect. The
  // pointer is also kept in a local because the tutorial overlay is parented to this screen.
  auto* ingame = BuildIngameScreen(screensObject->transform(), holder->transform(), ui);
  ui->_ingameScreen = ingame;

  // Added after both screens, so it is drawn over whichever one is showing. It is a strip 1040
  // wide and 44 tall, starting 8 above the bottom edge.
  engine::RectTransform* info = Placed("LevelInfo", screensObject->transform(), {0.5f, 0.f}, {0.f, 8.f},
                                       {REFERENCE_WIDTH - 40.f, 44.f}, {0.5f, 0.f});
  ui->_levelInfoText = AddLabel(info, "", 30.f, Color::white, engine::TextAlignment::BottomLeft);

  ui->_blockClickOnScreen = BuildClickBlocker(blockerObject->transform());

  ui->_popups = {BuildPopUpInfo(holder->transform()),
                 BuildPopUpLevelObjective(holder->transform(), ui->_objectiveDisplay.Get()),
                 SettingsTemplates::BuildPopUpSettings(holder->transform()),
                 BuildPopUpBoostUnlocked(holder->transform())};
  ui->_uiEffects = BuildUIEffects(screensObject->transform(), holder->transform());
  FlyToUITemplates::Build(ui, popupObject->transform(), holder->transform());
  QuestRewardTemplates::BuildChestTooltip(ui, holder->transform());
  TutoOverlayTemplates::Build(ingame->transform(), holder->transform());
  // Looked up only after TutoOverlayTemplates::Build has run. If Instance() gives null, the
  // in-level screen keeps both setters unassigned and nothing is moved onto the footer.
  if (RuzizAdodedIvoriva* overlay = RuzizAdodedIvoriva::Instance()) {
    ingame->_gpeTutoSetter = overlay->GPETutoSetter();
    ingame->_boostTutoSetter = overlay->BoostTutoSetter();
    PlaceBoostTutoSetter(overlay->BoostTutoSetter(), ui->_footerRect.Get());
  }

  // Has to stay after all the assignments above. The in-level screen does not appear with it,
  // because its root has its own flag off.
  screensObject->SetActive(true);
  return ui;
}

// Builds the in-level screen from back to front: the safe area with header and footer first, then
// the panels that cover them. References are split between three owners: the screen, its
// LevelTopPanel and the controller, which gets the moves and goal texts, the goal row, the header
// and the footer. `ui` must not be null, as its fields are written without a check. `holder` is
// only passed on to the level failed panel.
IngameScreen* UITemplates::BuildIngameScreen(engine::Transform* parent, engine::Transform* holder, UIController* ui) {
  engine::RectTransform* root = Stretched("IngameScreen", parent);
  // Switched off before the component is added, so the screen is not live while it is half filled,
  // and it stays hidden when the canvas above it is activated.
  root->gameObject()->SetActive(false);
  auto* screen = root->gameObject()->AddComponent<IngameScreen>();

  // The bars stay inside the safe area, whose bottom margin keeps room for the ad banner.
  engine::RectTransform* safe = Stretched("SafeArea", root);
  screen->_safeArea = safe->gameObject()->AddComponent<DynamicSafeAreaContainer>();

  // Both anchors lie on the top edge, so the offsets give a full-width strip 300 tall. The body
  // inside it loses 20 on each side and is 260 tall.
  engine::RectTransform* header = Anchored("Header", safe, {0.f, 1.f}, {1.f, 1.f}, {0.f, -300.f}, {0.f, 0.f});
  ui->_headerRect = header;
  engine::RectTransform* topObject = Stretched("LevelTopPanel", header);
  auto* top = topObject->gameObject()->AddComponent<LevelTopPanel>();
  screen->levelTopPanel = top;
  engine::RectTransform* body = Anchored("Body", topObject, {0.f, 0.f}, {1.f, 1.f}, {20.f, 20.f}, {-20.f, -20.f});
  top->panel = body->gameObject();
  AddImage(body, "ui/Header");

  // Anchor and pivot are both on the left edge at mid-height, so the 220-high tile is centred in
  // the 260-high body with 20 left above and below.
  engine::RectTransform* movesTitle = Placed("MoveTitle", body, {0.f, 0.5f}, {30.f, 0.f}, {220.f, 220.f}, {0.f, 0.5f});
  AddImage(movesTitle, "ui/GoalTile", Color::FromHex("#ffe9b3"), false);
  AddLabel(Anchored("MovesCaption", movesTitle, {0.f, 1.f}, {1.f, 1.f}, {0.f, -70.f}, {0.f, -10.f}), "MOVES", 34.f,
           TEXT_DARK);
  ui->_movesText = AddLabel(Anchored("Moves", movesTitle, {0.f, 0.f}, {1.f, 1.f}, {0.f, 10.f}, {0.f, -60.f}), "0", 96.f,
                            TEXT_DARK);
  // The number itself: the last-moves bonus counts it down and starts its trails there.
  top->_moveTitleTransform = ui->_movesText->transform();

  // The moves tile covers x from 30 to 250, so starting at 270 leaves a gap of 20. Widening the
  // tile means moving this offset too.
  engine::RectTransform* goals = Anchored("Goals", body, {0.f, 0.f}, {1.f, 1.f}, {270.f, 10.f}, {-20.f, -10.f});
  ui->_goalsText = AddLabel(Anchored("GoalsCaption", goals, {0.f, 1.f}, {1.f, 1.f}, {0.f, -56.f}, {0.f, -6.f}), "GOAL",
                            34.f);
  // Height left for the tiles: 260 for the body, less 20 for the insets of "Goals", less 70 here,
  // gives 170. The goal tile template is 150 tall, so it fits with 20 to spare.
  engine::RectTransform* row = Anchored("GoalRow", goals, {0.f, 0.f}, {1.f, 1.f}, {0.f, 10.f}, {0.f, -60.f});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->spacing = 8.f;
  // With forced expansion off, the tiles keep together in the middle, 8 apart, instead of being
  // spread over the whole row.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  ui->_objectiveDisplayParent = row;
  // The same row is held twice: the controller has it as the parent for goal tiles, the top panel
  // as an object it can hide.
  top->_objectiveContainer = row->gameObject();

  // Shown in place of the goal row during the last-moves bonus.
  engine::RectTransform* coins = Stretched("Coins", goals);
  coins->gameObject()->SetActive(false);
  engine::RectTransform* coin = Placed("CoinIcon", coins, {0.5f, 0.5f}, {-60.f, -20.f}, {110.f, 110.f});
  AddImage(coin, "pieces/Coin", Color::white, false)->preserveAspect = true;
  top->_coinTransform = coin;
  top->_coinContainer = coins->gameObject();
  top->_pieceText = AddLabel(Placed("CoinCount", coins, {0.5f, 0.5f}, {90.f, -20.f}, {200.f, 110.f}), "0", 80.f);
  // Parented to the coin icon, so the burst follows the icon and is hidden along with it.
  top->_fxCoin = AddBurst("CoinFX", coin, Color::FromHex("#ffd84a"), 8);

  engine::RectTransform* settings = Placed("SettingsButton", body, {1.f, 1.f}, {-16.f, -16.f}, {96.f, 96.f}, {1.f, 1.f});
  top->settingsButton = AddButton(settings, "ui/Settings", "", 10.f);
  screen->settingsButton = top->settingsButton;
  // The click handler can outlive the controller, so it captures a Ref instead of the raw pointer.
  // Once the controller is gone, Get() gives null and a click does nothing.
  engine::Ref<UIController> controller(ui);
  top->settingsButton->onClick.Subscribe([controller] {
    if (UIController* c = controller.Get()) c->OpenSettings(false);
  });
  top->_pathPUBar = BuildPathPUBar(body);

  // A full-width strip 240 tall on the bottom of the safe area. PlaceBoostTutoSetter counts on
  // this height.
  engine::RectTransform* footer = Anchored("Footer", safe, {0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 240.f});
  ui->_footerRect = footer;
  screen->BoostPanel = BuildBoostPanel(footer);
  // Over the footer, under the panels that end a level.
  EditorTemplates::Build(safe);

  // These four hang from the root and not from the safe area, so its margins do not inset them and
  // they can cover the whole screen.
  screen->celebration = BuildCelebration(root);
  screen->WellDoneRoot = BuildWellDonePanel(root);
  screen->levelCompletePanel = BuildLevelCompletePanel(root);
  screen->levelFailedPanel = BuildLevelFailedPanel(root, holder);
  return screen;
}

// The bar is a Slider used purely as a gauge: its value sizes the fill, while PathPUBar holds the
// sprites, counter, burst and tick template needed to restyle it. The root is the parent of all
// the parts, so ticks and counter move with the bar.
PathPUBar* UITemplates::BuildPathPUBar(engine::Transform* parent) {
  // Hangs under the top bar, centred.
  engine::RectTransform* root = Placed("PathPUBar", parent, {0.5f, 0.f}, {0.f, -12.f}, {600.f, 56.f}, {0.5f, 1.f});
  auto* bar = root->gameObject()->AddComponent<PathPUBar>();
  AddImage(root, "", Color{0.f, 0.f, 0.f, 0.35f}, false);
  engine::RectTransform* minimum = Placed("MinimumBG", root, {0.f, 0.5f}, {4.f, 0.f}, {100.f, 43.f}, {0.f, 0.5f});
  AddImage(minimum, "", Color{1.f, 1.f, 1.f, 0.25f}, false);
  bar->_mininmumBarBG = minimum;

  // Insets the fill by 4 at the sides and 6 above and below, so in a 600 by 56 bar a full gauge is
  // 592 by 44 and the dark backing shows as a border.
  engine::RectTransform* area = Anchored("FillArea", root, {0.f, 0.f}, {1.f, 1.f}, {4.f, 6.f}, {-4.f, -6.f});
  engine::RectTransform* fill = Stretched("Fill", area);
  engine::Image* fillImage = AddImage(fill, "ui/ButtonGrey", Color::black, false);
  // Drawn with its colour added: black is the plain sprite, and the blink lightens it.
  static engine::Material* addsColour = engine::Material::Create("PathPUBarFill", engine::CanvasBatcher::ADD_COLOR_SHADER);
  fillImage->material = addsColour;
  bar->_fillImage = fillImage;
  auto* slider = root->gameObject()->AddComponent<engine::Slider>();
  slider->fillRect = fill;
  // No transition and no interaction: the pointer cannot drag the gauge, and the slider does not
  // tint the fill, whose colour and sprite are left to PathPUBar.
  slider->transition = engine::Selectable::Transition::None;
  slider->SetInteractable(false);
  bar->_fillBar = slider;
  // The fill was created with this same sprite, so a new bar already has its "not enough" look
  // before anything updates it.
  bar->_notEnoughSprite = engine::SpriteLibrary::Get("ui/ButtonGrey");
  bar->_normalSprite = engine::SpriteLibrary::Get("ui/Button");
  bar->_fullSprite = engine::SpriteLibrary::Get("ui/GoalTile");

  bar->_barRT = Stretched("Ticks", root);
  // The pivot is on the label's right edge, so the counter ends 14 to the left of the bar and a
  // change of its text does not push it over the fill.
  bar->_counter = AddLabel(Placed("Counter", root, {0.f, 0.5f}, {-14.f, 0.f}, {90.f, 56.f}, {1.f, 0.5f}), "0", 44.f);
  bar->_particle = AddBurst("FullFX", root, Color::FromHex("#fff2a8"), 20);

  // The tick template, copied for each threshold under "Ticks".
  engine::RectTransform* tickRoot = Placed("PetitTaquet", root, {0.5f, 0.5f}, {}, {56.f, 56.f});
  // This template sits inside the live bar and not under the inactive holder, so it needs its own
  // flag off. Its copies start inactive too and have to be switched on.
  tickRoot->gameObject()->SetActive(false);
  auto* tick = tickRoot->gameObject()->AddComponent<PetitTaquet>();
  tick->_taquet = AddImage(Placed("Taquet", tickRoot, {0.5f, 1.f}, {0.f, 20.f}, {6.f, 50.f}, {0.5f, 1.f}), "",
                           Color::white, false);
  tick->_powerUpImage = AddImage(Placed("PowerUp", tickRoot, {0.5f, 0.5f}, {0.f, -10.f}, {52.f, 52.f}), "",
                                 Color::white, false);
  tick->_powerUpImage->preserveAspect = true;
  // Same centre as the icon but 64 wide against 52, and with an alpha of 0, so nothing of it shows
  // until its colour is changed.
  tick->_powerUpImage2 = AddImage(Placed("PowerUpGlow", tickRoot, {0.5f, 0.5f}, {0.f, -10.f}, {64.f, 64.f}), "",
                                  Color{1.f, 1.f, 1.f, 0.f}, false);
  tick->_powerUpImage2->preserveAspect = true;
  auto* anim = tickRoot->gameObject()->AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "PetitTaquet";
  engine::AnimatorControllerLayer layer;
  layer.name = "Base";
  layer.states = {{"Off", nullptr, 1.f}, {"On", nullptr, 1.f}, {"Activate", nullptr, 1.f}};
  // Has to be one of the names listed above. It is the state in which a copied tick starts.
  layer.defaultState = "Off";
  controller->layers.push_back(std::move(layer));
  anim->runtimeAnimatorController = controller;
  tick->_anim = anim;
  bar->petitTaquetTemplate = tick;
  return bar;
}

// The effects root lives on the screens canvas, while its burst is kept under the inactive holder
// as a template to copy.
UIEffects* UITemplates::BuildUIEffects(engine::Transform* parent, engine::Transform* holder) {
  auto* effects = Stretched("UIEffects", parent)->gameObject()->AddComponent<UIEffects>();
  effects->Root = effects->transform();
  effects->PopOutFX = AddBurst("PopOutFX", holder, Color::FromHex("#fff2a8"), 14);
  return effects;
}

UIBlocker* UITemplates::BuildClickBlocker(engine::Transform* parent) {
  engine::RectTransform* rt = Stretched("ClickBlocker", parent);
  // Invisible, but it catches the pointer; shown from the start until start-up releases it.
  engine::Image* image = AddImage(rt, "", Color{0.f, 0.f, 0.f, 0.f});
  // The button has no click handler. It is there to take the click, and without a transition it
  // gives no visible response. On the canvas with order 100 it sits in front of the screens and
  // the popups alike.
  auto* button = rt->gameObject()->AddComponent<engine::Button>();
  button->transition = engine::Selectable::Transition::None;
  auto* blocker = rt->gameObject()->AddComponent<UIBlocker>();
  blocker->_bgImage = image;
  return blocker;
}

// Lays out a dimmed full-screen backing with an 880 by 700 panel over it. Measured from the top,
// the title takes 40 to 150 and the description 170 to 470. The buttons take 490 to 650, which
// leaves gaps of 20 between the three. All texts are empty here and are filled through the popup's
// fields.
PopUpInfo* UITemplates::BuildPopUpInfo(engine::Transform* holder) {
  engine::RectTransform* root = Stretched("PopUpInfo", holder);
  auto* popup = root->gameObject()->AddComponent<PopUpInfo>();
  popup->background = AddImage(Stretched("Background", root), "", Color{0.f, 0.f, 0.f, 0.5f});

  engine::RectTransform* panel = Placed("Panel", root, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 700.f});
  popup->panel = panel;
  AddImage(panel, "ui/Panel");
  popup->TitleText = AddLabel(Anchored("Title", panel, {0.f, 1.f}, {1.f, 1.f}, {40.f, -150.f}, {-40.f, -40.f}), "",
                              68.f, TEXT_DARK);
  // Needs the title label to exist, so it has to follow the line that creates it.
  popup->_titleWarp = TitleWarpTemplate::AddTo(popup->TitleText.Get());
  popup->DescriptionText = AddLabel(Anchored("Description", panel, {0.f, 0.f}, {1.f, 1.f}, {60.f, 230.f}, {-60.f, -170.f}),
                                    "", 44.f, TEXT_DARK);

  engine::RectTransform* buttons = Anchored("Buttons", panel, {0.f, 0.f}, {1.f, 0.f}, {40.f, 50.f}, {-40.f, 210.f});
  auto* layout = buttons->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->spacing = 40.f;
  // Two buttons of 340 with 40 between them need 720 of the strip's 800. As nothing is stretched,
  // a button left alone keeps its width and sits in the centre.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  // AddButton hands the caption label back through its last argument, so each label is caught in a
  // local and then stored on the popup.
  engine::TextLabel* declineLabel = nullptr;
  popup->DeclineButton = AddButton(Placed("DeclineButton", buttons, {0.5f, 0.5f}, {}, {340.f, 150.f}), "ui/ButtonGrey",
                                   "", 52.f, &declineLabel);
  popup->DeclineButtonText = declineLabel;
  engine::TextLabel* acceptLabel = nullptr;
  popup->AcceptButton = AddButton(Placed("AcceptButton", buttons, {0.5f, 0.5f}, {}, {340.f, 150.f}), "ui/Button", "",
                                  52.f, &acceptLabel);
  popup->AcceptButtonText = acceptLabel;
  return popup;
}

// One tile serves two users: the controller keeps it as its template and the level objective popup
// is built with it. The parts are added back to front: background, icon, count, then the marks.
Objectives::ObjectiveDisplay* UITemplates::BuildObjectiveDisplay(engine::Transform* holder) {
  engine::RectTransform* root = Placed("ObjectiveDisplay", holder, {0.5f, 0.5f}, {}, {150.f, 150.f});
  AddImage(root, "ui/GoalTile", Color::white, false);
  auto* tile = root->gameObject()->AddComponent<Objectives::ObjectiveDisplay>();
  engine::Image* icon = AddImage(Anchored("Icon", root, {0.f, 0.f}, {1.f, 1.f}, {18.f, 26.f}, {-18.f, -14.f}), "",
                                 Color::white, false);
  icon->preserveAspect = true;
  tile->_image = icon;
  tile->_text = AddLabel(Anchored("Count", root, {0.f, 0.f}, {1.f, 0.f}, {0.f, 12.f}, {-16.f, 68.f}), "0", 46.f,
                         TEXT_DARK, engine::TextAlignment::BottomRight);
  // The marks pop over the count's corner.
  engine::RectTransform* tick = Placed("Tick", root, {1.f, 0.f}, {8.f, -8.f}, {64.f, 64.f}, {1.f, 0.f});
  AddImage(tick, "ui/Tick", Color::white, false);
  // Tick and cross share exactly the same rectangle and both start hidden. With both shown, the
  // cross would cover the tick.
  tick->gameObject()->SetActive(false);
  tile->_tickImage = tick->gameObject();
  engine::RectTransform* cross = Placed("Cross", root, {1.f, 0.f}, {8.f, -8.f}, {64.f, 64.f}, {1.f, 0.f});
  AddImage(cross, "ui/Cross", Color::white, false);
  cross->gameObject()->SetActive(false);
  tile->_crossImage = cross->gameObject();
  return tile;
}

// `right` changes nothing but the object's name; sprite and size are the same for both ends. The
// height of 150 matches the goal tile, so the ends line up with the tiles.
engine::GameObject* UITemplates::BuildObjectiveEnd(engine::Transform* holder, bool right) {
  engine::RectTransform* rt = Placed(right ? "ObjectiveBGRight" : "ObjectiveBGLeft", holder, {0.5f, 0.5f}, {},
                                     {24.f, 150.f});
  AddImage(rt, "ui/GoalEnd", Color::white, false);
  return rt->gameObject();
}

}  // namespace UI
