/*
 * Builds in code the objects that popping texts and flying icons are made from. Build is the entry
 * point: it lays a canvas of its own over the popup canvas, adds the flights component to the
 * controller's object and hands it that layer together with the two templates. Both templates are
 * PoppingText components whose references are filled in here, and both start with a transparent
 * group. The flying icon stands apart from Build and is returned to whoever asks for it.
 */
#include "ui/FlyToUITemplates.h"

#include "engine/GameObject.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/SpriteLibrary.h"
#include "ui/FlyToUIAnimations.h"
#include "ui/TemplateParts.h"
#include "ui/PoppingText.h"
#include "ui/UIController.h"

namespace UI {

namespace {

using engine::Color;
using engine::Vector2;
using TemplateParts::NewRect;
using TemplateParts::Placed;
using TemplateParts::Stretched;

const Color POPPING_TEXT = Color::FromHex("#fff6d8");
const Color POPPING_OUTLINE = Color::FromHex("#5a3d1e");
const Color MESSAGE_BACKGROUND{0.f, 0.f, 0.f, 0.7f};

// With wrapping off, a long text runs on in one line instead of breaking. The label is no raycast
// target, so it doesn't catch touches meant for what lies beneath.
engine::TextLabel* AddLabel(engine::RectTransform* rt, float size, Color color) {
  auto* label = rt->gameObject()->AddComponent<engine::TextLabel>();
  label->fontSize = size;
  label->color = color;
  label->alignment = engine::TextAlignment::Center;
  label->enableWordWrapping = false;
  label->raycastTarget = false;
  return label;
}

// Starts transparent: Show fades it in.
engine::CanvasGroup* AddHiddenGroup(engine::RectTransform* root) {
  auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.f;
  group->interactable = false;
  group->blocksRaycasts = false;
  return group;
}

}  // namespace

// The controller and both parents must exist already, as nothing here checks them. The flights
// hold the layer and templates by reference, so these have to outlive their use.
void FlyToUITemplates::Build(UIController* ui, engine::Transform* popupCanvas, engine::Transform* holder) {
  engine::RectTransform* root = Stretched("PoppingTexts", popupCanvas);
  auto* layer = root->gameObject()->AddComponent<engine::Canvas>();
  // Lets this nested canvas sort by its own settings instead of its parent's.
  layer->overrideSorting = true;

  auto* flights = ui->gameObject()->AddComponent<FlyToUIAnimations>();
  flights->_poppingTextRoot = root;
  flights->_poppingTextTemplate = BuildPoppingText(holder);
  flights->_poppingMessageTemplate = BuildPoppingMessage(holder);
}

PoppingText* FlyToUITemplates::BuildPoppingText(engine::Transform* holder) {
  engine::RectTransform* root = Placed("PoppingText", holder, {0.5f, 0.5f}, {}, {360.f, 110.f});
  engine::CanvasGroup* group = AddHiddenGroup(root);
  auto* popping = root->gameObject()->AddComponent<PoppingText>();
  popping->_canvasGroup = group;
  // With a centred pivot, a centre at 55 and a width of 100 put the icon between 5 and 105, just
  // clear of the labels' left inset of 110. Change the one and the other has to follow.
  engine::RectTransform* icon = Placed("Icon", root, {0.f, 0.5f}, {55.f, 0.f}, {100.f, 100.f});
  auto* image = icon->gameObject()->AddComponent<engine::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  popping->_image = image;
  // A dark copy of the text a little lower, read as its outline.
  popping->_outline = AddLabel(Stretched("Outline", root, {110.f, -4.f}, {0.f, -4.f}), 72.f, POPPING_OUTLINE);
  // Added after the outline, so as the later sibling it is drawn on top. Both insets of the
  // outline are shifted by -4, which moves it down without changing its size.
  popping->_text = AddLabel(Stretched("Text", root, {110.f, 0.f}, {0.f, 0.f}), 72.f, POPPING_TEXT);
  return popping;
}

// The message has a background but sets neither _image nor _outline, so code that fills in a
// PoppingText can't count on those two being there.
PoppingText* FlyToUITemplates::BuildPoppingMessage(engine::Transform* holder) {
  engine::RectTransform* root = Placed("PoppingMessage", holder, {0.5f, 0.5f}, {0.f, 240.f}, {940.f, 150.f});
  engine::CanvasGroup* group = AddHiddenGroup(root);
  auto* popping = root->gameObject()->AddComponent<PoppingText>();
  popping->_canvasGroup = group;
  auto* background = root->gameObject()->AddComponent<engine::Image>();
  background->color = MESSAGE_BACKGROUND;
  background->raycastTarget = false;
  // The insets leave 940 - 60 = 880 by 150 - 20 = 130 units for the text.
  popping->_text = AddLabel(Stretched("Text", root, {30.f, 10.f}, {-30.f, -10.f}), 52.f, Color::white);
  return popping;
}

engine::GameObject* FlyToUITemplates::BuildFlyingIcon(engine::Transform* holder, const std::string& sprite,
                                                      Vector2 size) {
  engine::RectTransform* root = Placed("FlyingIcon", holder, {0.5f, 0.5f}, {}, size);
  auto* image = root->gameObject()->AddComponent<engine::Image>();
  image->sprite = engine::SpriteLibrary::Get(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return root->gameObject();
}

}  // namespace UI
