// The in-level screen's end-of-level pieces, as an editor would have laid them out: the win
// panel, the out-of-moves panel, the well-done banner, the celebration and the boost bar.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/draw/Material.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/BoostButton.h"
#include "ui/BoostPanel.h"
#include "ui/Celebration.h"
#include "ui/CoinPanel.h"
#include "ui/LevelCompletePanel.h"
#include "ui/LevelFailedPanel.h"
#include "ui/TemplateParts.h"
#include "ui/TextFx_Warp.h"
#include "ui/TitleWarpTemplate.h"
#include "ui/UITemplates.h"
#include "ui/WellDonePanel.h"

namespace UI {

namespace {

using engine::Color;
using namespace TemplateParts;

// The panels' blur size is tweened on this material; the picture behind them is blurred by
// the game's full-screen blur, which the same panels switch on.
engine::Material* PanelBlurMaterial() {
  // Created on the first call and shared from then on: the win panel and the out-of-moves panel
  // get the same material, so a blur size set through one is also seen by the other.
  static engine::Material* material = engine::Material::Create("PanelBlur");
  return material;
}

// A looping shower of confetti rising from a bottom corner.
void AddConfetti(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, float tilt) {
  // The emitter sits 40 units below the bottom edge, so pieces come into view already moving.
  engine::RectTransform* rt = Placed(name, parent, anchor, {0.f, -40.f}, {10.f, 10.f});
  // The two callers pass opposite tilts, -28 on the left and 28 on the right, which makes the
  // showers mirror one another.
  rt->SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, tilt));
  auto* fx = rt->gameObject()->AddComponent<engine::ParticleSystem>();
  fx->main.loop = true;
  fx->main.duration = 1.f;
  fx->main.startLifetime = {1.6f, 2.4f};
  fx->main.startSpeed = {1100.f, 1600.f};
  fx->main.startSize = {16.f, 30.f};
  fx->main.startRotation = {0.f, 360.f};
  fx->main.gravityModifier = 60.f;
  fx->main.startColor = engine::MinMaxColor(Color::FromHex("#ff5a8a"), Color::FromHex("#5ad1ff"));
  // With lifetimes of 1.6 to 2.4 seconds, 45 pieces a second keep about 72 to 108 alive per
  // corner. Raising the rate or the lifetime raises that load in proportion, twice over because
  // there are two corners.
  fx->emission.rateOverTime = 45.f;
  fx->shape.shapeType = engine::ParticleSystemShapeType::Cone;
  fx->shape.angle = 18.f;
  fx->shape.radius = 30.f;
}

}  // namespace

// Builds the tree top down and hands the component the parts it has to drive. Dim is created
// before Body so that it lies behind it. Clicks aren't subscribed here; the component gets the
// button through its field.
LevelCompletePanel* UITemplates::BuildLevelCompletePanel(engine::Transform* parent) {
  engine::RectTransform* root = Stretched("LevelCompletePanel", parent);
  auto* win = root->gameObject()->AddComponent<LevelCompletePanel>();
  win->blurMaterial = PanelBlurMaterial();
  AddImage(Stretched("Dim", root), "", DIM);

  engine::RectTransform* body = Placed("Body", root, {0.5f, 0.5f}, {0.f, -40.f}, {860.f, 860.f});
  win->panel = body->gameObject();
  AddImage(body, "ui/Panel");
  AddImage(Placed("Glow", body, {0.5f, 1.f}, {0.f, 40.f}, {620.f, 620.f}), "ui/Glow", Color::white, false);

  engine::RectTransform* header = Placed("PimboHeader", body, {0.5f, 1.f}, {0.f, 20.f}, {600.f, 220.f});
  // The header starts inactive, and the component keeps a reference through which it can be
  // switched on.
  header->gameObject()->SetActive(false);
  win->_pimboHeader = header->gameObject();
  const char* pimbos[] = {"pieces/Blue", "pieces/Pink", "pieces/Yellow"};
  for (int i = 0; i < 3; ++i) {
    // Centres the row on the header: i = 0, 1, 2 gives x = -170, 0, 170. The middle one is larger
    // and sits 30 higher than its neighbours.
    const float x = (static_cast<float>(i) - 1.f) * 170.f;
    const float size = i == 1 ? 190.f : 150.f;
    engine::RectTransform* pimbo =
        Placed(std::string("Pimbo") + std::to_string(i), header, {0.5f, 0.5f}, {x, i == 1 ? 20.f : -10.f}, {size, size});
    AddImage(pimbo, pimbos[i], Color::white, false)->preserveAspect = true;
    // Stretched over the piece, so the face takes the piece's size, 190 in the middle and 150 at
    // the sides.
    AddImage(Stretched("Face", pimbo), "ui/FaceHappy", Color::white, false);
  }

  engine::RectTransform* stars = Placed("Stars", body, {0.5f, 1.f}, {0.f, -250.f}, {600.f, 160.f});
  for (int i = 0; i < 3; ++i) {
    // Same pattern as the row above: x = -175, 0, 175, with the middle star bigger and higher.
    const float size = i == 1 ? 170.f : 130.f;
    AddImage(Placed(std::string("Star") + std::to_string(i), stars, {0.5f, 0.5f},
                    {(static_cast<float>(i) - 1.f) * 175.f, i == 1 ? 16.f : -8.f}, {size, size}),
             "ui/Star", Color::white, false);
  }
  // The anchors span the body's width at half height, so the two offsets are insets: 860 - 40 - 40
  // leaves 780 wide, and the box runs from 150 below the middle to 70 above it, room for two
  // lines.
  win->levelCompleteText = Bold(AddLabel(Anchored("Title", body, {0.f, 0.5f}, {1.f, 0.5f}, {40.f, -150.f}, {-40.f, 70.f}),
                                         "Level 1\nComplete!", 84.f, TEXT_DARK));

  // Filled by AddButton through the pointer; needed just to make the caption bold.
  engine::TextLabel* caption = nullptr;
  // The last pair is the pivot. With the pivot on the button's bottom edge, y = 70 is the gap
  // between that edge and the panel's.
  win->continueButton = AddButton(Placed("ContinueButton", body, {0.5f, 0.f}, {0.f, 70.f}, {520.f, 170.f}, {0.5f, 0.f}),
                                  "ui/Button", "CONTINUE", 64.f, &caption);
  Bold(caption);
  return win;
}

// Builds the panel under parent but puts the bonus icon template under holder, outside the panel's
// own tree. The component is given references to both. Neither button gets a click handler here:
// the component reaches them through continueButton and closeButton.
LevelFailedPanel* UITemplates::BuildLevelFailedPanel(engine::Transform* parent, engine::Transform* holder) {
  engine::RectTransform* root = Stretched("LevelFailedPanel", parent);
  auto* fail = root->gameObject()->AddComponent<LevelFailedPanel>();
  fail->blurMaterial = PanelBlurMaterial();
  // Both looks of the continue button are looked up once here. The button is built with the
  // positive one.
  fail->_positiveButtonSprite = engine::SpriteLibrary::Get("ui/Button");
  fail->_negativeButtonSprite = engine::SpriteLibrary::Get("ui/ButtonGrey");
  AddImage(Stretched("Dim", root), "", DIM);

  engine::RectTransform* body = Placed("Body", root, {0.5f, 0.5f}, {0.f, -20.f}, {860.f, 940.f});
  fail->panel = body->gameObject();
  AddImage(body, "ui/Panel");

  // Centred 40 above the body's top edge and 190 high, the ribbon sticks out 135 above the panel
  // and covers 55 of it.
  engine::RectTransform* ribbon = Placed("Ribbon", body, {0.5f, 1.f}, {0.f, 40.f}, {780.f, 190.f}, {0.5f, 0.5f});
  AddImage(ribbon, "ui/Ribbon", Color::white, false);
  fail->_titleWarp = TitleWarpTemplate::AddTo(
      Bold(AddLabel(Anchored("Title", ribbon, {0.f, 0.f}, {1.f, 1.f}, {120.f, 40.f}, {-120.f, -20.f}), "Out of moves!", 58.f)));

  // The balance, hidden until the panel shows it.
  engine::RectTransform* coins = Placed("CoinPanel", body, {0.5f, 1.f}, {0.f, -150.f}, {330.f, 90.f});
  AddImage(coins, "ui/Pill", Color::white, false);
  AddImage(Placed("CoinIcon", coins, {0.f, 0.5f}, {10.f, 0.f}, {84.f, 84.f}, {0.f, 0.5f}), "pieces/Coin", Color::white,
           false);
  auto* coinPanel = coins->gameObject()->AddComponent<CoinPanel>();
  // The icon takes x = 10 to 94, so the amount starts at 100 to stay clear of it.
  coinPanel->CoinText =
      Bold(AddLabel(Anchored("Amount", coins, {0.f, 0.f}, {1.f, 1.f}, {100.f, 0.f}, {-20.f, 0.f}), "0", 50.f));
  fail->CoinPanel = coinPanel;

  // This text and the price "100" further down match the first offer's defaults in the class, 5
  // moves for 100. Nothing ties them together, so change them along with _firstMoves and
  // _firstPrice. Measured from the body's middle, the column runs downwards: offer 200 to 60, hint
  // 60 to -10, bonus -45 to -195, button -220 to -400. Making one part taller means moving the
  // ones below it.
  fail->AddMoveText = Bold(AddLabel(Anchored("Offer", body, {0.f, 0.5f}, {1.f, 0.5f}, {40.f, 60.f}, {-40.f, 200.f}),
                                    "Add 5 moves", 76.f, TEXT_DARK));
  AddLabel(Anchored("Hint", body, {0.f, 0.5f}, {1.f, 0.5f}, {60.f, -10.f}, {-60.f, 60.f}), "and keep playing!", 44.f,
           TEXT_DARK);

  engine::RectTransform* bonus = Placed("PowerUpContainer", body, {0.5f, 0.5f}, {0.f, -120.f}, {220.f, 150.f});
  auto* bonusLayout = bonus->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // Whatever is put in the container is laid out in a row around the middle. With forced expansion
  // off, spare width isn't shared out among the children, so a single icon stays centred.
  bonusLayout->childAlignment = engine::TextAnchor::MiddleCenter;
  bonusLayout->childForceExpandWidth = false;
  bonusLayout->childForceExpandHeight = false;
  fail->_powerUpContainer = bonus;
  // Kept under holder, not under the container, so the layout group doesn't place the template
  // itself as if it were an offered bonus.
  engine::RectTransform* icon = Placed("PowerUpIcon", holder, {0.5f, 0.5f}, {}, {150.f, 150.f});
  // The pivot is on the label's right edge and the anchor on the icon's left edge, so the plus
  // sign hangs outside the icon and adds nothing to its 150 width.
  AddLabel(Placed("PlusText", icon, {0.f, 0.5f}, {0.f, 0.f}, {80.f, 90.f}, {1.f, 0.5f}), "+", 90.f, TEXT_DARK);
  // Keeping the aspect lets a sprite of another shape fit the square icon without being distorted.
  AddImage(Stretched("Image", icon), "", Color::white, false)->preserveAspect = true;
  fail->_powerUpIconTemplate = icon->gameObject();

  engine::RectTransform* buy = Placed("ContinueButton", body, {0.5f, 0.f}, {0.f, 70.f}, {560.f, 180.f}, {0.5f, 0.f});
  engine::Image* buyImage = AddImage(buy, "ui/Button");
  auto* buyButton = buy->gameObject()->AddComponent<engine::Button>();
  // The button shows its pressed and disabled states on this image, so it must be the background
  // and not the coin or the price.
  buyButton->targetGraphic = buyImage;
  // Coin and price together span x = -160 to 170, which keeps the pair roughly centred on the
  // button.
  AddImage(Placed("Coin", buy, {0.5f, 0.5f}, {-110.f, 6.f}, {100.f, 100.f}), "pieces/Coin", Color::white, false);
  fail->ContinuePriceText = Bold(AddLabel(Placed("Price", buy, {0.5f, 0.5f}, {50.f, 6.f}, {240.f, 120.f}), "100", 72.f));
  fail->continueButton = buyButton;

  // The pivot is the button's top right corner, so the offset of 20 makes it stick out 20 past the
  // panel's corner on both sides.
  fail->closeButton = AddButton(Placed("CloseButton", body, {1.f, 1.f}, {20.f, 20.f}, {120.f, 120.f}, {1.f, 1.f}),
                                "ui/Close", "", 10.f);
  return fail;
}

// The tap area is the root itself, while the visible banner sits in a child. The fade and the tap
// handling therefore don't depend on one another.
WellDonePanel* UITemplates::BuildWellDonePanel(engine::Transform* parent) {
  engine::RectTransform* root = Stretched("WellDone", parent);
  auto* banner = root->gameObject()->AddComponent<WellDonePanel>();
  // A tap anywhere skips the banner.
  auto* skip = root->gameObject()->AddComponent<engine::Button>();
  // The button's image is fully transparent and is there to receive taps, so it has no visual
  // state to change to.
  skip->transition = engine::Selectable::Transition::None;
  skip->targetGraphic = AddImage(root, "", Color{0.f, 0.f, 0.f, 0.f});
  // The handler holds a Ref instead of the raw pointer: a tap that arrives after the banner is
  // destroyed finds null and does nothing.
  engine::Ref<WellDonePanel> self(banner);
  skip->onClick.Subscribe([self] {
    if (WellDonePanel* b = self.Get()) b->OnClick_Skip();
  });

  engine::RectTransform* contents = Stretched("Contents", root);
  // One alpha on this group fades the ribbon, the text and both stars together.
  banner->WellDoneRoot = contents->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::RectTransform* ribbon = Placed("Ribbon", contents, {0.5f, 0.5f}, {0.f, 120.f}, {1000.f, 260.f});
  AddImage(ribbon, "ui/Ribbon", Color::white, false);
  Bold(AddLabel(Anchored("Text", ribbon, {0.f, 0.f}, {1.f, 1.f}, {150.f, 60.f}, {-150.f, -30.f}), "Well done!", 96.f));
  for (int i = 0; i < 2; ++i) {
    // Star 0 hangs from the ribbon's left top corner and star 1 from the right one, each 90
    // inwards: centres at 90 and 910 on the 1000 wide ribbon.
    AddImage(Placed(std::string("Star") + std::to_string(i), ribbon, {i == 0 ? 0.f : 1.f, 1.f},
                    {i == 0 ? 90.f : -90.f, 10.f}, {130.f, 130.f}),
             "ui/Star", Color::white, false);
  }
  return banner;
}

// Both emitters go under one object, so the component can switch the whole effect through a single
// reference.
Celebration* UITemplates::BuildCelebration(engine::Transform* parent) {
  engine::RectTransform* root = Stretched("Celebration", parent);
  auto* celebration = root->gameObject()->AddComponent<Celebration>();
  engine::RectTransform* fxs = Stretched("CelebrationFXs", root);
  AddConfetti("ConfettiLeft", fxs, {0.f, 0.f}, -28.f);
  AddConfetti("ConfettiRight", fxs, {1.f, 0.f}, 28.f);
  celebration->_celebrationFXs = fxs->gameObject();
  return celebration;
}

// Makes one button of the boost bar; x is its offset from the bar's centre. The result has no
// boost of its own yet: picture and count are for the component to set.
BoostButton* UITemplates::BuildBoostButton(engine::Transform* parent, const std::string& name, float x) {
  engine::RectTransform* root = Placed(name, parent, {0.5f, 0.5f}, {x, 6.f}, {200.f, 200.f});
  engine::Image* base = AddImage(root, "ui/ToggleBase");
  // The Button and the BoostButton must share this object, because GiveBoostButtonsDimming finds
  // the one from the other with GetComponent.
  auto* buttonComponent = root->gameObject()->AddComponent<engine::Button>();
  buttonComponent->targetGraphic = base;
  auto* button = root->gameObject()->AddComponent<BoostButton>();

  // Insets of 22 on each side leave 156 of the 200 for the picture.
  engine::Image* icon = AddImage(Stretched("Icon", root, {22.f, 22.f}, {-22.f, -22.f}), "", Color::white, false);
  icon->preserveAspect = true;
  button->boostImage = icon;
  // Created after the icon, so that it is drawn over it.
  button->_lockImage = AddImage(Placed("Lock", root, {0.5f, 0.5f}, {}, {120.f, 120.f}), "ui/Lock", Color::white, false);

  // Pinned by its own bottom right corner and pushed 6 past the button's corner both ways.
  engine::RectTransform* badge = Placed("Count", root, {1.f, 0.f}, {6.f, -6.f}, {84.f, 70.f}, {1.f, 0.f});
  button->NumberImage = AddImage(badge, "ui/Badge", Color::white, false);
  button->EnabledSprite = engine::SpriteLibrary::Get("ui/Badge");
  button->DisabledSprite = engine::SpriteLibrary::Get("ui/BadgeGrey");
  button->numberText = Bold(AddLabel(Stretched("Number", badge, {0.f, 4.f}), "0", 44.f));
  button->numberPanel = badge->gameObject();

  engine::RectTransform* free = Placed("Free", root, {0.5f, 0.f}, {0.f, -14.f}, {150.f, 62.f}, {0.5f, 0.f});
  button->_freeImage = AddImage(free, "boosts/FreeTag", Color::white, false);
  button->_freeText = Bold(AddLabel(Stretched("Text", free, {0.f, 4.f}), "FREE", 40.f));
  // This is the whole tag, not just its text, so switching it shows or hides the picture and the
  // word together. It starts hidden.
  button->_freeTextObj = free->gameObject();
  free->gameObject()->SetActive(false);
  return button;
}

// Puts one shared material on the buttons' pictures and another on their labels, so that a change
// to either material shows on the four buttons at once. Call it after BuildBoostPanel has filled
// the bar's fields; buttons that aren't set are skipped.
void UITemplates::GiveBoostButtonsDimming(BoostPanel& bar, engine::Material* image, engine::Material* text) {
  for (const engine::Ref<BoostButton>& ref : {bar.hammerButton, bar.laserPistolButton, bar.rocketButton, bar.tornadoButton}) {
    BoostButton* button = ref.Get();
    if (!button) continue;
    // The background has no field in BoostButton, so it is reached through the Button's target
    // graphic. The cast gives null if that graphic isn't an Image, and the loop below passes over
    // it.
    engine::Image* base = dynamic_cast<engine::Image*>(button->GetComponent<engine::Button>()->targetGraphic.Get());
    for (engine::Image* picture : {button->boostImage.Get(), base, button->_lockImage.Get(), button->_freeImage.Get(),
                                   button->NumberImage.Get()}) {
      if (picture) picture->material = image;
    }
    if (engine::TextLabel* count = button->numberText.Get()) count->material = text;
    // Stored in the button as well as put on the label, so the button has the material at hand if
    // it needs to set it again.
    button->_materialPresetDimmableFreeText = text;
    if (engine::TextLabel* free = button->_freeText.Get()) free->material = text;
  }
}

// Builds the bar over the footer, its four buttons, the shuffle button above it and the info strip
// at the top of the screen. The footer must already have a parent, since the strip is attached
// there.
BoostPanel* UITemplates::BuildBoostPanel(engine::RectTransform* footer) {
  engine::RectTransform* root = Stretched("BoostPanel", footer);
  auto* bar = root->gameObject()->AddComponent<BoostPanel>();
  engine::RectTransform* body = Stretched("Body", root, {20.f, 20.f}, {-20.f, -10.f});
  AddImage(body, "ui/Header", Color::white, false);
  bar->panel = body->gameObject();
  // The order here is the order of the assignments below the loop, so keep both in step. Names and
  // assignments cover exactly four buttons, which BOOST_COUNT has to match.
  const char* names[] = {"HammerButton", "LaserPistolButton", "RocketButton", "TornadoButton"};
  BoostButton* buttons[BOOST_COUNT] = {};
  for (int i = 0; i < BOOST_COUNT; ++i) {
    // For four buttons, x = -360, -120, 120, 360. At 200 wide each they stand 40 apart.
    buttons[i] = BuildBoostButton(body, names[i], (static_cast<float>(i) - 1.5f) * 240.f);
  }
  bar->hammerButton = buttons[0];
  bar->laserPistolButton = buttons[1];
  bar->rocketButton = buttons[2];
  bar->tornadoButton = buttons[3];

  // Just above the bar: nothing is tapped on the board while the shuffle is selected.
  engine::RectTransform* tornado = Placed("TornadoPanel", body, {0.5f, 1.f}, {0.f, 24.f}, {440.f, 150.f}, {0.5f, 0.f});
  engine::TextLabel* caption = nullptr;
  bar->TornadoActionButton = AddButton(Stretched("ActionButton", tornado), "ui/Button", "SHUFFLE", 64.f, &caption);
  Bold(caption);
  bar->TornadoPanel = tornado->gameObject();
  // Starts hidden, with bar->TornadoPanel as the handle for showing it.
  tornado->gameObject()->SetActive(false);

  // Over the top bar, so that the whole board stays free for the tap that uses the boost.
  engine::RectTransform* info = Anchored("BoostInfo", footer->parent(), {0.f, 1.f}, {1.f, 1.f}, {20.f, -370.f}, {-20.f, -20.f});
  // The strip is a sibling of the footer, not a child of the bar, so deactivating the bar's object
  // doesn't hide it; it has to be switched off through boostInfo. It is 350 high, from 20 to 370
  // below the top edge.
  AddImage(info, "ui/Panel");
  // The icon ends at x = 230 and both texts start at 260. The name is aligned to the bottom of the
  // upper half and the instructions to the top of the lower half, so they meet in the middle
  // whatever their length.
  engine::Image* icon = AddImage(Placed("Icon", info, {0.f, 0.5f}, {30.f, 0.f}, {200.f, 200.f}, {0.f, 0.5f}), "",
                                 Color::white, false);
  icon->preserveAspect = true;
  bar->boostIcon = icon;
  bar->boostNameText = Bold(AddLabel(Anchored("Name", info, {0.f, 0.5f}, {1.f, 1.f}, {260.f, 0.f}, {-30.f, -20.f}), "",
                                     64.f, TEXT_DARK, engine::TextAlignment::BottomLeft));
  bar->boostInfoText = AddLabel(Anchored("Instructions", info, {0.f, 0.f}, {1.f, 0.5f}, {260.f, 20.f}, {-30.f, -6.f}),
                                "", 44.f, TEXT_DARK, engine::TextAlignment::TopLeft);
  bar->boostInfo = info->gameObject();
  info->gameObject()->SetActive(false);
  return bar;
}

}  // namespace UI
