#include "ui/UITemplates.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/FlyToUITemplates.h"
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
#include "ui/TutoOverlayTemplates.h"
#include "ui/UIBlocker.h"
#include "ui/UIController.h"

namespace UI {

namespace {

using engine::Color;
using engine::Vector2;
using namespace TemplateParts;

const Color TEXT_DARK = Color::FromHex("#5a3d1e");
const Color MENU_BACKGROUND = Color::FromHex("#5fb8e6");

// A sprite button with a centred caption; returns the button, the caption through `label`.
engine::Button* AddButton(engine::RectTransform* rt, const std::string& sprite, const std::string& caption, float size,
                          engine::TextLabel** label = nullptr) {
  engine::Image* image = AddImage(rt, sprite);
  auto* button = rt->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = image;
  engine::TextLabel* text = AddLabel(Anchored("Label", rt, {0.f, 0.f}, {1.f, 1.f}, {10.f, 14.f}, {-10.f, -6.f}),
                                     caption, size);
  if (label) *label = text;
  return button;
}

// A one-shot burst that waits to be played.
engine::ParticleSystem* AddBurst(const std::string& name, engine::Transform* parent, Color color, int count) {
  engine::RectTransform* rt = Placed(name, parent, {0.5f, 0.5f}, {}, {10.f, 10.f});
  auto* fx = rt->gameObject()->AddComponent<engine::ParticleSystem>();
  fx->main.playOnAwake = false;
  fx->main.loop = false;
  fx->main.duration = 0.5f;
  fx->main.startLifetime = {0.3f, 0.6f};
  fx->main.startSpeed = {250.f, 450.f};
  fx->main.startSize = {12.f, 24.f};
  fx->main.startColor = color;
  fx->emission.rateOverTime = 0.f;
  fx->emission.bursts = {engine::ParticleBurst{0.f, count, 1, 0.01f, 1.f}};
  fx->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  fx->shape.radius = 20.f;
  return fx;
}

engine::CanvasScaler* AddCanvas(engine::GameObject* go, int sortingOrder) {
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  auto* scaler = go->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {UITemplates::REFERENCE_WIDTH, UITemplates::REFERENCE_HEIGHT};
  scaler->matchWidthOrHeight = 1.f;
  return scaler;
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
  ui->_canvasScalers = {screensScaler, popupScaler, blockerScaler};
  ui->_popupRoot = popupScaler;

  ui->_mainMenuScreen = BuildMainMenuScreen(screensObject->transform(), ui);
  ui->_ingameScreen = BuildIngameScreen(screensObject->transform(), ui);

  engine::RectTransform* info = Placed("LevelInfo", screensObject->transform(), {0.5f, 0.f}, {0.f, 8.f},
                                       {REFERENCE_WIDTH - 40.f, 44.f}, {0.5f, 0.f});
  ui->_levelInfoText = AddLabel(info, "", 30.f, Color::white, engine::TextAlignment::BottomLeft);

  ui->_blockClickOnScreen = BuildClickBlocker(blockerObject->transform());

  engine::GameObject* holder = engine::GameObject::Create("UITemplates");
  holder->SetActive(false);
  ui->_popups = {BuildPopUpInfo(holder->transform()), SettingsTemplates::BuildPopUpSettings(holder->transform())};
  ui->_objectiveDisplay = BuildObjectiveDisplay(holder->transform());
  ui->_objectiveBGLeft = BuildObjectiveEnd(holder->transform(), false);
  ui->_objectiveBGRight = BuildObjectiveEnd(holder->transform(), true);
  FlyToUITemplates::Build(ui, popupObject->transform(), holder->transform());
  TutoOverlayTemplates::Build(ui->_ingameScreen->transform(), holder->transform());

  screensObject->SetActive(true);
  return ui;
}

MainMenuScreen* UITemplates::BuildMainMenuScreen(engine::Transform* parent, UIController* ui) {
  engine::RectTransform* root = Stretched("MainMenuScreen", parent);
  root->gameObject()->SetActive(false);
  auto* screen = root->gameObject()->AddComponent<MainMenuScreen>();
  AddImage(Stretched("Background", root), "", MENU_BACKGROUND);
  AddLabel(Placed("Title", root, {0.5f, 1.f}, {0.f, -260.f}, {1000.f, 200.f}, {0.5f, 1.f}), "Tollamer", 140.f);
  engine::Button* play = AddButton(Placed("PlayButton", root, {0.5f, 0.f}, {0.f, 420.f}, {560.f, 190.f}, {0.5f, 0.f}),
                                   "ui/Button", "PLAY", 80.f);
  engine::Ref<UIController> controller(ui);
  play->onClick.Subscribe([controller] {
    if (UIController* c = controller.Get()) c->PlayLevel();
  });
  return screen;
}

IngameScreen* UITemplates::BuildIngameScreen(engine::Transform* parent, UIController* ui) {
  engine::RectTransform* root = Stretched("IngameScreen", parent);
  root->gameObject()->SetActive(false);
  auto* screen = root->gameObject()->AddComponent<IngameScreen>();

  engine::RectTransform* header = Anchored("Header", root, {0.f, 1.f}, {1.f, 1.f}, {0.f, -300.f}, {0.f, 0.f});
  ui->_headerRect = header;
  engine::RectTransform* topObject = Stretched("LevelTopPanel", header);
  auto* top = topObject->gameObject()->AddComponent<LevelTopPanel>();
  screen->levelTopPanel = top;
  engine::RectTransform* body = Anchored("Body", topObject, {0.f, 0.f}, {1.f, 1.f}, {20.f, 20.f}, {-20.f, -20.f});
  top->panel = body->gameObject();
  AddImage(body, "ui/Header");

  engine::RectTransform* movesTitle = Placed("MoveTitle", body, {0.f, 0.5f}, {30.f, 0.f}, {220.f, 220.f}, {0.f, 0.5f});
  AddImage(movesTitle, "ui/GoalTile", Color::FromHex("#ffe9b3"), false);
  AddLabel(Anchored("MovesCaption", movesTitle, {0.f, 1.f}, {1.f, 1.f}, {0.f, -70.f}, {0.f, -10.f}), "MOVES", 34.f,
           TEXT_DARK);
  ui->_movesText = AddLabel(Anchored("Moves", movesTitle, {0.f, 0.f}, {1.f, 1.f}, {0.f, 10.f}, {0.f, -60.f}), "0", 96.f,
                            TEXT_DARK);
  // The number itself: the last-moves bonus counts it down and starts its trails there.
  top->_moveTitleTransform = ui->_movesText->transform();

  engine::RectTransform* goals = Anchored("Goals", body, {0.f, 0.f}, {1.f, 1.f}, {270.f, 10.f}, {-20.f, -10.f});
  ui->_goalsText = AddLabel(Anchored("GoalsCaption", goals, {0.f, 1.f}, {1.f, 1.f}, {0.f, -56.f}, {0.f, -6.f}), "GOAL",
                            34.f);
  engine::RectTransform* row = Anchored("GoalRow", goals, {0.f, 0.f}, {1.f, 1.f}, {0.f, 10.f}, {0.f, -60.f});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->spacing = 8.f;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  ui->_objectiveDisplayParent = row;
  top->_objectiveContainer = row->gameObject();

  // Shown in place of the goal row during the last-moves bonus.
  engine::RectTransform* coins = Stretched("Coins", goals);
  coins->gameObject()->SetActive(false);
  engine::RectTransform* coin = Placed("CoinIcon", coins, {0.5f, 0.5f}, {-60.f, -20.f}, {110.f, 110.f});
  AddImage(coin, "pieces/Coin", Color::white, false)->preserveAspect = true;
  top->_coinTransform = coin;
  top->_coinContainer = coins->gameObject();
  top->_pieceText = AddLabel(Placed("CoinCount", coins, {0.5f, 0.5f}, {90.f, -20.f}, {200.f, 110.f}), "0", 80.f);
  top->_fxCoin = AddBurst("CoinFX", coin, Color::FromHex("#ffd84a"), 8);

  engine::RectTransform* settings = Placed("SettingsButton", body, {1.f, 1.f}, {-16.f, -16.f}, {90.f, 90.f}, {1.f, 1.f});
  top->settingsButton = AddButton(settings, "ui/ButtonGrey", "II", 40.f);
  top->_pathPUBar = BuildPathPUBar(body);

  ui->_footerRect = Anchored("Footer", root, {0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 240.f});
  return screen;
}

PathPUBar* UITemplates::BuildPathPUBar(engine::Transform* parent) {
  // Hangs under the top bar, centred.
  engine::RectTransform* root = Placed("PathPUBar", parent, {0.5f, 0.f}, {0.f, -12.f}, {600.f, 56.f}, {0.5f, 1.f});
  auto* bar = root->gameObject()->AddComponent<PathPUBar>();
  AddImage(root, "", Color{0.f, 0.f, 0.f, 0.35f}, false);
  engine::RectTransform* minimum = Placed("MinimumBG", root, {0.f, 0.5f}, {4.f, 0.f}, {100.f, 43.f}, {0.f, 0.5f});
  AddImage(minimum, "", Color{1.f, 1.f, 1.f, 0.25f}, false);
  bar->_mininmumBarBG = minimum;

  engine::RectTransform* area = Anchored("FillArea", root, {0.f, 0.f}, {1.f, 1.f}, {4.f, 6.f}, {-4.f, -6.f});
  engine::RectTransform* fill = Stretched("Fill", area);
  engine::Image* fillImage = AddImage(fill, "ui/ButtonGrey", Color::black, false);
  bar->_fillImage = fillImage;
  auto* slider = root->gameObject()->AddComponent<engine::Slider>();
  slider->fillRect = fill;
  slider->transition = engine::Selectable::Transition::None;
  slider->SetInteractable(false);
  bar->_fillBar = slider;
  bar->_notEnoughSprite = engine::SpriteLibrary::Get("ui/ButtonGrey");
  bar->_normalSprite = engine::SpriteLibrary::Get("ui/Button");
  bar->_fullSprite = engine::SpriteLibrary::Get("ui/GoalTile");

  bar->_barRT = Stretched("Ticks", root);
  bar->_counter = AddLabel(Placed("Counter", root, {0.f, 0.5f}, {-14.f, 0.f}, {90.f, 56.f}, {1.f, 0.5f}), "0", 44.f);
  bar->_particle = AddBurst("FullFX", root, Color::FromHex("#fff2a8"), 20);

  // The tick template, copied for each threshold under "Ticks".
  engine::RectTransform* tickRoot = Placed("PetitTaquet", root, {0.5f, 0.5f}, {}, {56.f, 56.f});
  tickRoot->gameObject()->SetActive(false);
  auto* tick = tickRoot->gameObject()->AddComponent<PetitTaquet>();
  tick->_taquet = AddImage(Placed("Taquet", tickRoot, {0.5f, 1.f}, {0.f, 20.f}, {6.f, 50.f}, {0.5f, 1.f}), "",
                           Color::white, false);
  tick->_powerUpImage = AddImage(Placed("PowerUp", tickRoot, {0.5f, 0.5f}, {0.f, -10.f}, {52.f, 52.f}), "",
                                 Color::white, false);
  tick->_powerUpImage->preserveAspect = true;
  tick->_powerUpImage2 = AddImage(Placed("PowerUpGlow", tickRoot, {0.5f, 0.5f}, {0.f, -10.f}, {64.f, 64.f}), "",
                                  Color{1.f, 1.f, 1.f, 0.f}, false);
  tick->_powerUpImage2->preserveAspect = true;
  auto* anim = tickRoot->gameObject()->AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "PetitTaquet";
  engine::AnimatorControllerLayer layer;
  layer.name = "Base";
  layer.states = {{"Off", nullptr, 1.f}, {"On", nullptr, 1.f}, {"Activate", nullptr, 1.f}};
  layer.defaultState = "Off";
  controller->layers.push_back(std::move(layer));
  anim->runtimeAnimatorController = controller;
  tick->_anim = anim;
  bar->petitTaquetTemplate = tick;
  return bar;
}

UIBlocker* UITemplates::BuildClickBlocker(engine::Transform* parent) {
  engine::RectTransform* rt = Stretched("ClickBlocker", parent);
  // Invisible, but it catches the pointer; shown from the start until start-up releases it.
  engine::Image* image = AddImage(rt, "", Color{0.f, 0.f, 0.f, 0.f});
  auto* button = rt->gameObject()->AddComponent<engine::Button>();
  button->transition = engine::Selectable::Transition::None;
  auto* blocker = rt->gameObject()->AddComponent<UIBlocker>();
  blocker->_bgImage = image;
  return blocker;
}

PopUpInfo* UITemplates::BuildPopUpInfo(engine::Transform* holder) {
  engine::RectTransform* root = Stretched("PopUpInfo", holder);
  auto* popup = root->gameObject()->AddComponent<PopUpInfo>();
  popup->background = AddImage(Stretched("Background", root), "", Color{0.f, 0.f, 0.f, 0.5f});

  engine::RectTransform* panel = Placed("Panel", root, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 700.f});
  popup->panel = panel;
  AddImage(panel, "ui/Panel");
  popup->TitleText = AddLabel(Anchored("Title", panel, {0.f, 1.f}, {1.f, 1.f}, {40.f, -150.f}, {-40.f, -40.f}), "",
                              68.f, TEXT_DARK);
  popup->_titleWarp = TitleWarpTemplate::AddTo(popup->TitleText.Get());
  popup->DescriptionText = AddLabel(Anchored("Description", panel, {0.f, 0.f}, {1.f, 1.f}, {60.f, 230.f}, {-60.f, -170.f}),
                                    "", 44.f, TEXT_DARK);

  engine::RectTransform* buttons = Anchored("Buttons", panel, {0.f, 0.f}, {1.f, 0.f}, {40.f, 50.f}, {-40.f, 210.f});
  auto* layout = buttons->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->spacing = 40.f;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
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

Objectives::ObjectiveDisplay* UITemplates::BuildObjectiveDisplay(engine::Transform* holder) {
  engine::RectTransform* root = Placed("ObjectiveDisplay", holder, {0.5f, 0.5f}, {}, {150.f, 150.f});
  AddImage(root, "ui/GoalTile", Color::white, false);
  auto* tile = root->gameObject()->AddComponent<Objectives::ObjectiveDisplay>();
  engine::Image* icon = AddImage(Anchored("Icon", root, {0.f, 0.f}, {1.f, 1.f}, {18.f, 26.f}, {-18.f, -14.f}), "",
                                 Color::white, false);
  icon->preserveAspect = true;
  tile->_image = icon;
  tile->_text = AddLabel(Anchored("Count", root, {0.f, 0.f}, {1.f, 0.f}, {0.f, -6.f}, {-8.f, 56.f}), "0", 46.f,
                         TEXT_DARK, engine::TextAlignment::BottomRight);
  // The marks pop over the count's corner.
  engine::RectTransform* tick = Placed("Tick", root, {1.f, 0.f}, {-8.f, 8.f}, {56.f, 56.f}, {1.f, 0.f});
  AddImage(tick, "ui/Button", Color::FromHex("#3fbf4a"), false);
  tick->gameObject()->SetActive(false);
  tile->_tickImage = tick->gameObject();
  engine::RectTransform* cross = Placed("Cross", root, {1.f, 0.f}, {-8.f, 8.f}, {56.f, 56.f}, {1.f, 0.f});
  AddImage(cross, "ui/ButtonGrey", Color::FromHex("#e04040"), false);
  cross->gameObject()->SetActive(false);
  tile->_crossImage = cross->gameObject();
  return tile;
}

engine::GameObject* UITemplates::BuildObjectiveEnd(engine::Transform* holder, bool right) {
  engine::RectTransform* rt = Placed(right ? "ObjectiveBGRight" : "ObjectiveBGLeft", holder, {0.5f, 0.5f}, {},
                                     {24.f, 150.f});
  AddImage(rt, "ui/GoalEnd", Color::white, false);
  return rt->gameObject();
}

}  // namespace UI
