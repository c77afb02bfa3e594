// The pre-level popup with its three power-up choices, as an editor would have laid it out.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/draw/SpriteLibrary.h"
#include "ui/ObjectiveDisplay.h"
#include "ui/OptionalPUToggle.h"
#include "ui/PopUpBoostUnlocked.h"
#include "ui/PopUpLevelObjective.h"
#include "ui/TemplateParts.h"
#include "ui/TextFx_Warp.h"
#include "ui/TitleWarpTemplate.h"
#include "ui/UITemplates.h"
#include "ui/UITutoSetter.h"

namespace UI {

namespace {

using engine::Color;
using namespace TemplateParts;

// Switches an object off and hands it back, so a builder can store and hide a part in one
// expression. Call it once the part's children are built.
engine::GameObject* Hidden(engine::RectTransform* rt) {
  rt->gameObject()->SetActive(false);
  return rt->gameObject();
}

// The popup's body over a dimmed screen; returns the body.
engine::RectTransform* PopUpBody(engine::RectTransform* root, engine::Vector2 size, const std::string& title,
                                 engine::TextLabel** titleLabel) {
  // The dim image spans the whole root and is created before the panel that is to appear over it.
  AddImage(Stretched("Dim", root), "", DIM);
  engine::RectTransform* body = Placed("Panel", root, {0.5f, 0.5f}, {0.f, -30.f}, size);
  AddImage(body, "ui/Panel");
  // The ribbon's width follows the panel's: a panel 920 wide gets a ribbon of 880, and the title's
  // insets of 120 on each side leave 640 for the text.
  engine::RectTransform* ribbon = Placed("Ribbon", body, {0.5f, 1.f}, {0.f, 30.f}, {size.x - 40.f, 190.f});
  AddImage(ribbon, "ui/Ribbon", Color::white, false);
  engine::TextLabel* label =
      Bold(AddLabel(Anchored("Title", ribbon, {0.f, 0.f}, {1.f, 1.f}, {120.f, 40.f}, {-120.f, -20.f}), title, 68.f));
  // Pass null when the title needs no later change; the body is returned either way.
  if (titleLabel) *titleLabel = label;
  return body;
}

}  // namespace

// Builds one power-up toggle in its resting state: unselected, a count of 0, no timer and no lock.
// The component receives every part and alternative sprite here, so changing its look later needs
// no search by name.
OptionalPUToggle* UITemplates::BuildOptionalPUToggle(engine::Transform* parent, const std::string& name) {
  engine::RectTransform* root = Placed(name, parent, {0.5f, 0.5f}, {}, {230.f, 230.f});
  auto* toggle = root->gameObject()->AddComponent<OptionalPUToggle>();
  toggle->_backgroundBase = engine::SpriteLibrary::Get("ui/ToggleBase");
  toggle->_backgroundValid = engine::SpriteLibrary::Get("ui/ToggleValid");
  toggle->_background = AddImage(root, "ui/ToggleBase");
  root->gameObject()->AddComponent<engine::Button>()->targetGraphic = toggle->_background;

  engine::Image* icon = AddImage(Stretched("Icon", root, {34.f, 34.f}, {-34.f, -34.f}), "", Color::white, false);
  // The icon area is a square of 162 (230 less 34 on both sides), and a picture of another shape
  // would be stretched to it without this.
  icon->preserveAspect = true;
  toggle->_image = icon;

  // The plus and the tick sit in the same top-right corner, so they are alternatives: the tick's
  // root starts hidden and the plus starts visible.
  engine::RectTransform* unselected = Placed("Unselected", root, {1.f, 1.f}, {-8.f, -8.f}, {70.f, 70.f}, {1.f, 1.f});
  AddImage(unselected, "ui/ButtonGrey", Color::white, false);
  Bold(AddLabel(Stretched("Plus", unselected, {0.f, 4.f}), "+", 56.f));
  toggle->_unselectedRoot = unselected->gameObject();
  engine::RectTransform* selected = Placed("Selected", root, {1.f, 1.f}, {-4.f, -4.f}, {80.f, 80.f}, {1.f, 1.f});
  toggle->_tickImage = AddImage(Stretched("Tick", selected), "ui/Tick", Color::white, false);
  toggle->_tickSprite = engine::SpriteLibrary::Get("ui/Tick");
  toggle->_inifiniteSprite = engine::SpriteLibrary::Get("ui/Infinite");
  toggle->_selectedRoot = Hidden(selected);

  engine::RectTransform* badge = Placed("Amount", root, {1.f, 0.f}, {-8.f, 8.f}, {84.f, 70.f}, {1.f, 0.f});
  toggle->_amountBackground = AddImage(badge, "ui/Badge", Color::white, false);
  toggle->_amountPositiveSprite = engine::SpriteLibrary::Get("ui/Badge");
  toggle->_amountZeroSprite = engine::SpriteLibrary::Get("ui/BadgeGrey");
  toggle->_amountText = Bold(AddLabel(Stretched("Count", badge, {0.f, 4.f}), "0", 44.f));

  // Anchored to the bottom edge with both offsets negative, so the timer strip hangs below the
  // toggle: 60 high, starting 4 units under it.
  engine::RectTransform* infinite = Anchored("Infinite", root, {0.f, 0.f}, {1.f, 0.f}, {0.f, -64.f}, {0.f, -4.f});
  AddImage(infinite, "ui/Pill", Color::white, false);
  toggle->_infiniteTimer = Bold(AddLabel(Stretched("Timer", infinite), "", 36.f));
  toggle->_infiniteRoot = Hidden(infinite);

  // The shade and the padlock share one root, so a single switch shows or hides the whole locked
  // look.
  engine::RectTransform* lock = Stretched("Lock", root);
  AddImage(Stretched("Shade", lock, {8.f, 8.f}, {-8.f, -8.f}), "ui/ToggleBase", Color{0.8f, 0.8f, 0.85f, 1.f}, false);
  AddImage(Placed("LockIcon", lock, {0.5f, 0.5f}, {}, {120.f, 120.f}), "ui/Lock", Color::white, false);
  toggle->_lockRoot = Hidden(lock);
  return toggle;
}

// Builds the popup with placeholder texts and wires its parts into the component. The goal tile is
// not built here: the caller passes it in, and the popup keeps it as the template for its
// objectives.
PopUpLevelObjective* UITemplates::BuildPopUpLevelObjective(engine::Transform* holder,
                                                           Objectives::ObjectiveDisplay* goalTile) {
  engine::RectTransform* root = Stretched("PopUpLevelObjective", holder);
  auto* popup = root->gameObject()->AddComponent<PopUpLevelObjective>();
  engine::TextLabel* title = nullptr;
  engine::RectTransform* body = PopUpBody(root, {920.f, 1260.f}, "LEVEL 1", &title);
  popup->_panel = body->gameObject();
  popup->levelText = title;
  popup->_titleWarp = TitleWarpTemplate::AddTo(title);

  popup->_closeButton = AddButton(Placed("CloseButton", body, {1.f, 1.f}, {30.f, 60.f}, {120.f, 120.f}, {1.f, 1.f}),
                                  "ui/Close", "", 10.f);

  engine::RectTransform* banner = Placed("Banner", body, {0.5f, 1.f}, {0.f, -210.f}, {620.f, 110.f});
  popup->_bannerImage = AddImage(banner, "ui/BannerEasy", Color::white, false);
  // This label and the goals label below fill the same banner rectangle. The difficulty starts
  // empty, so only "GOALS" reads at first; giving both a text would draw one across the other.
  popup->_difficultyText = Bold(AddLabel(Stretched("Difficulty", banner, {0.f, 4.f}), "", 56.f));
  popup->goalText = Bold(AddLabel(Stretched("Goals", banner, {0.f, 4.f}), "GOALS", 56.f, TEXT_DARK));
  // The captions run a step above the enum names: Medium reads "Hard Level" and Hard reads "Super
  // Hard". Difficulties without an entry have no banner here, and the image itself starts as the
  // easy one.
  popup->_banners = {
      {Grid::LevelDifficulty::Medium, "Hard Level", engine::SpriteLibrary::Get("ui/BannerMedium")},
      {Grid::LevelDifficulty::Hard, "Super Hard", engine::SpriteLibrary::Get("ui/BannerHard")},
      {Grid::LevelDifficulty::ExtraHard, "Extreme", engine::SpriteLibrary::Get("ui/BannerExtraHard")},
  };

  // Wide enough for four tiles (150 each, 24 apart), the most a level has, inside the body.
  engine::RectTransform* goals = Placed("Objectives", body, {0.5f, 1.f}, {0.f, -400.f}, {680.f, 180.f});
  // Scaling comes on top of the layout: four tiles take 4 * 150 + 3 * 24 = 672 of the 680 units,
  // and the row then covers 680 * 1.2 = 816 of the body's 920.
  goals->SetLocalScale(engine::Vector3::one * 1.2f);
  auto* goalsLayout = goals->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  goalsLayout->childAlignment = engine::TextAnchor::MiddleCenter;
  goalsLayout->spacing = 24.f;
  // Without forced expansion the tiles stay together in the middle at the set spacing, however few
  // there are, instead of spreading over the row.
  goalsLayout->childForceExpandWidth = false;
  goalsLayout->childForceExpandHeight = false;
  popup->objectivesParent = goals;
  popup->_objectiveTemplate = goalTile;

  engine::RectTransform* bonus = Anchored("BonusPanel", body, {0.f, 1.f}, {1.f, 1.f}, {80.f, -560.f}, {-80.f, -480.f});
  AddLabel(bonus, "Every move left turns into coins!", 40.f, TEXT_DARK);
  popup->_bonusPanel = Hidden(bonus);

  // The strip is 840 wide (920 less 40 on both sides) and 380 high. Three toggles take 3 * 230 + 2
  // * 46 = 782, so a wider toggle or gap has only 58 units to grow into.
  engine::RectTransform* choices = Anchored("PowerUps", body, {0.f, 0.f}, {1.f, 0.f}, {40.f, 260.f}, {-40.f, 640.f});
  AddImage(Stretched("Back", choices), "ui/BannerEasy", Color{1.f, 1.f, 1.f, 0.6f}, false);
  AddLabel(Anchored("Caption", choices, {0.f, 1.f}, {1.f, 1.f}, {0.f, -70.f}, {0.f, -12.f}), "Select power-ups", 42.f,
           TEXT_DARK);
  engine::RectTransform* row = Anchored("Toggles", choices, {0.f, 0.f}, {1.f, 1.f}, {0.f, 40.f}, {0.f, -80.f});
  auto* rowLayout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  rowLayout->childAlignment = engine::TextAnchor::MiddleCenter;
  rowLayout->spacing = 46.f;
  rowLayout->childForceExpandWidth = false;
  rowLayout->childForceExpandHeight = false;
  // The index links a toggle's slot in the popup, its place in the row and its object name, so the
  // slots run in the order shown on screen.
  for (int i = 0; i < PopUpLevelObjective::NB_OPTIONS; ++i) {
    popup->_toggles[static_cast<size_t>(i)] = BuildOptionalPUToggle(row, "Toggle" + std::to_string(i));
  }

  // Where the overlay that introduces the power-ups puts its window and caption.
  engine::RectTransform* setterObject = Stretched("TutoSetter", body);
  auto* setter = setterObject->gameObject()->AddComponent<UITutoSetter>();
  // The overlay copies their size: both are fixed-size rectangles.
  setter->_focusRT = Placed("Focus", setterObject, {0.5f, 0.f}, {0.f, 450.f}, {860.f, 400.f});
  setter->_textRT = Placed("Text", setterObject, {0.5f, 0.f}, {0.f, 790.f}, {820.f, 220.f});
  popup->_setter = setter;

  engine::TextLabel* start = nullptr;
  // The button stands on its bottom edge and spans 60 to 240, just under the strip that begins at
  // 260. The call also fills in the caption label, which the next line needs.
  engine::Button* play = AddButton(Placed("PlayButton", body, {0.5f, 0.f}, {0.f, 60.f}, {560.f, 180.f}, {0.5f, 0.f}),
                                   "ui/Button", "START", 76.f, &start);
  popup->_startText = Bold(start);
  popup->_playButton = play;
  return popup;
}

// Builds the popup that presents a new power-up. Name, picture and description start empty, as
// they depend on the power-up being shown.
PopUpBoostUnlocked* UITemplates::BuildPopUpBoostUnlocked(engine::Transform* holder) {
  engine::RectTransform* root = Stretched("PopUpBoostUnlocked", holder);
  auto* popup = root->gameObject()->AddComponent<PopUpBoostUnlocked>();
  engine::TextLabel* title = nullptr;
  engine::RectTransform* body = PopUpBody(root, {880.f, 1080.f}, "UNLOCKED!", &title);
  popup->_panel = body->gameObject();
  popup->_titleText = title;
  popup->_titleWarp = TitleWarpTemplate::AddTo(title);

  popup->_nameText = Bold(AddLabel(Anchored("Name", body, {0.f, 1.f}, {1.f, 1.f}, {40.f, -270.f}, {-40.f, -170.f}), "",
                                   72.f, TEXT_DARK));
  // The glow and the icon share a centre; at 460 against 300 the glow stands out 80 units around
  // the picture.
  AddImage(Placed("Glow", body, {0.5f, 0.5f}, {0.f, 90.f}, {460.f, 460.f}), "ui/Glow", Color::white, false);
  engine::Image* icon = AddImage(Placed("BoostImage", body, {0.5f, 0.5f}, {0.f, 90.f}, {300.f, 300.f}), "",
                                 Color::white, false);
  icon->preserveAspect = true;
  popup->_boostImage = icon;
  engine::TextLabel* description =
      AddLabel(Anchored("Description", body, {0.f, 0.f}, {1.f, 0.f}, {60.f, 250.f}, {-60.f, 420.f}), "", 44.f, TEXT_DARK);
  // Lets the description carry inline markup for part of its text.
  description->richText = true;
  popup->_descriptionText = description;

  engine::TextLabel* caption = nullptr;
  popup->_claimButton = AddButton(Placed("ClaimButton", body, {0.5f, 0.f}, {0.f, 60.f}, {520.f, 170.f}, {0.5f, 0.f}),
                                  "ui/Button", "Claim", 72.f, &caption);
  popup->_buttonText = Bold(caption);

  // The icon that flies to the menu's play button once the popup closes.
  engine::RectTransform* flyer = Placed("BoostFlyer", holder, {0.5f, 0.5f}, {}, {180.f, 180.f});
  AddImage(flyer, "", Color::white, false)->preserveAspect = true;
  popup->_flyingIconTemplate = flyer->gameObject();
  // Read as time, value, slope in and slope out, the keys give a curve equal to t squared: at half
  // the time the icon has covered a quarter of the way, and it is fastest on arrival.
  popup->_animationCurve = engine::Curve{engine::Keyframe(0.f, 0.f, 0.f, 0.f), engine::Keyframe(1.f, 1.f, 2.f, 0.f)};
  return popup;
}

}  // namespace UI
