/*
 * Builds the settings popup's object tree with the TemplateParts helpers and stores the parts in
 * the PopUpSettings fields as it goes. Each switch comes from AddSwitchRow, which ties a Toggle
 * and a ToggleSlide to the same background image and returns the Toggle for the popup to keep. No
 * button or toggle is connected to an action here; only the references are filled in.
 */
#include "ui/SettingsTemplates.h"

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Toggle.h"
#include "engine/draw/SpriteLibrary.h"
#include "ui/PopUpSettings.h"
#include "ui/TemplateParts.h"
#include "ui/TextFx_Warp.h"
#include "ui/TitleWarpTemplate.h"
#include "ui/ToggleSlide.h"

namespace UI {

namespace {

using engine::Color;
using namespace TemplateParts;

const Color SWITCH_ON = Color::FromHex("#4fc35e");
const Color SWITCH_OFF = Color::FromHex("#9aa0b4");
constexpr float ROW_HEIGHT = 150.f;

// One row: the setting's name on the left, its switch on the right.
engine::Toggle* AddSwitchRow(engine::Transform* parent, const std::string& name, const std::string& caption,
                             float y) {
  engine::RectTransform* row = Placed(name, parent, {0.5f, 1.f}, {0.f, y}, {720.f, ROW_HEIGHT}, {0.5f, 1.f});
  // The caption takes the left 60% of the row, 432 of 720 units; the switch fills the last 200, so
  // 88 stay free between them.
  AddLabel(Anchored("Caption", row, {0.f, 0.f}, {0.6f, 1.f}), caption, 54.f, TEXT_DARK,
           engine::TextAlignment::Left);
  // Pivot in the middle: the knob slides about it.
  engine::RectTransform* frame = Placed("Switch", row, {1.f, 0.5f}, {-100.f, 0.f}, {200.f, 96.f});
  engine::Image* background = AddImage(frame, "ui/Switch", SWITCH_ON);
  auto* toggle = frame->gameObject()->AddComponent<engine::Toggle>();
  toggle->targetGraphic = background;
  // The toggle applies no transition of its own to the background, since ToggleSlide holds the
  // same image with the on and off colours.
  toggle->transition = engine::Selectable::Transition::None;
  // The knob slides about the switch's middle.
  engine::RectTransform* knob = Placed("Knob", frame, {0.5f, 0.5f}, {50.f, 0.f}, {88.f, 88.f});
  // The knob is no raycast target, so a tap on it is left to the switch's background. At x 50 its
  // right edge is at 94 of the half width of 100: it starts on the right, matching the SWITCH_ON
  // background.
  AddImage(knob, "ui/Knob", Color::white, false);
  auto* slide = frame->gameObject()->AddComponent<ToggleSlide>();
  slide->toggle = toggle;
  slide->toggleRect = knob;
  slide->toggleBackground = background;
  slide->isOnColor = SWITCH_ON;
  slide->isOffColor = SWITCH_OFF;
  return toggle;
}

}  // namespace

PopUpSettings* SettingsTemplates::BuildPopUpSettings(engine::Transform* holder) {
  engine::RectTransform* root = Stretched("PopUpSettings", holder);
  auto* popup = root->gameObject()->AddComponent<PopUpSettings>();
  // The backdrop swallows taps around the panel; its colour is set at every opening.
  popup->_darkBG = AddImage(Stretched("DarkBG", root), "", Color{0.f, 0.f, 0.f, 0.3f});

  engine::RectTransform* panel = Placed("Panel", root, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 1320.f});
  popup->_panel = panel->gameObject();
  AddImage(panel, "ui/Panel");
  engine::TextLabel* title =
      AddLabel(Placed("Title", panel, {0.5f, 1.f}, {0.f, -40.f}, {760.f, 140.f}, {0.5f, 1.f}), "SETTINGS", 88.f,
               TEXT_DARK);
  popup->_titleWarp = TitleWarpTemplate::AddTo(title);

  // With an empty caption and no label pointer AddButton creates no label, so the font size of 0
  // is never used.
  popup->_closeButton = AddButton(Placed("CloseButton", panel, {1.f, 1.f}, {-24.f, -24.f}, {110.f, 110.f},
                                         {1.f, 1.f}), "ui/Close", "", 0.f);

  // Rows hang from the panel's top and step down by ROW_HEIGHT: -200, -350, -500, -650, -800. The
  // last one ends at -950, and the leave button's top is at -1040 (1320 - 130 - 150), so one more
  // row would overlap it.
  const float top = -200.f;
  popup->musicToggle = AddSwitchRow(panel, "Music", "MUSIC", top);
  popup->sfxToggle = AddSwitchRow(panel, "Sound", "SOUND", top - ROW_HEIGHT);
  popup->hapticsToggle = AddSwitchRow(panel, "Haptics", "VIBRATION", top - 2 * ROW_HEIGHT);
  popup->magnetismToggle = AddSwitchRow(panel, "Magnetism", "MAGNETISM", top - 3 * ROW_HEIGHT);
  popup->hintsToggle = AddSwitchRow(panel, "Hints", "HINTS", top - 4 * ROW_HEIGHT);

  popup->_leaveLevelButton = AddButton(Placed("LeaveLevelButton", panel, {0.5f, 0.f}, {0.f, 130.f}, {560.f, 150.f},
                                              {0.5f, 0.f}), "ui/ButtonGrey", "LEAVE LEVEL", 56.f);
  popup->versionText = AddLabel(Placed("Version", panel, {0.5f, 0.f}, {0.f, 40.f}, {760.f, 60.f}, {0.5f, 0.f}), "",
                                34.f, TEXT_DARK);
  return popup;
}

}  // namespace UI
