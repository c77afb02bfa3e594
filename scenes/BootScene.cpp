/*
 * Builds the start-up screen: a splash that covers the wait, a hidden consent popup over it, and
 * the WaitForServices component that is given both. The whole tree is put together under an
 * inactive canvas and activated in the last step, so components wake up with their references
 * already set. Children added later are drawn over earlier ones, which is why backdrop, picture
 * and title, and then dim and panel, are created in that order.
 */
#include "scenes/BootScene.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/SpriteLibrary.h"
#include "frame/NativeImage.h"
#include "frame/PopUpGDPR.h"
#include "frame/WaitForServices.h"
#include "ui/TemplateParts.h"
#include "ui/UITemplates.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vector2;
using namespace UI::TemplateParts;

const Color SPLASH_BACKGROUND = Color::FromHex("#5fb8e6");
const Color SPLASH_DIM = Color(0.f, 0.f, 0.f, 0.6f);

constexpr const char* CONSENT_TEXT =
    "We use analytics to make Tollamer better. By playing, you accept our "
    "<link=\"TermsOfUse\">Terms of Use</link> and our <link=\"PrivacyPolicy\">Privacy Policy</link>.";

}  // namespace

void BootScene::Build(engine::Scene& /*scene*/) {
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

  // Below the game's canvases: the splash stays under the game until it is hidden.
  engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("BootCanvas");
  canvasObject->SetActive(false);
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->sortingOrder = -10;
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {UI::UITemplates::REFERENCE_WIDTH, UI::UITemplates::REFERENCE_HEIGHT};
  // A match of 1 scales by height alone: a screen twice the reference height shows everything
  // twice as large, whatever its width.
  scaler->matchWidthOrHeight = 1.f;

  engine::RectTransform* splash = Stretched("Splash", canvasObject->transform());
  // The colour shows until the picture is decoded, and wherever it cannot be.
  AddImage(Stretched("Backdrop", splash), "", SPLASH_BACKGROUND, false);
  engine::RectTransform* picture = Stretched("Picture", splash);
  AddImage(picture, "", Color::white, false);
  auto* art = picture->gameObject()->AddComponent<NativeImage>();
  art->ResourcePath = SPLASH_PICTURE;
  // The picture's own size gives its shape, 384 / 512 = 0.75. A screen half as wide as it is high
  // shows 256 of the 384 columns, losing 64 on each side.
  art->ImageWidth = 384;
  art->ImageHeight = 512;
  // Cropped to the screen's shape around the picture's middle.
  art->SmartCrop = true;
  AddLabel(Anchored("Title", splash, {0.f, 0.55f}, {1.f, 0.75f}), "Tollamer", 140.f, Color::white);

  // The popup: a dimmed screen that swallows clicks, and a panel with the text and the button.
  engine::RectTransform* popupRoot = Stretched("PopUpGDPR", canvasObject->transform());
  auto* popup = popupRoot->gameObject()->AddComponent<PopUpGDPR>();
  popup->TermsOfUseURL = TERMS_OF_USE_URL;
  popup->PrivacyPolicyURL = PRIVACY_POLICY_URL;
  engine::RectTransform* view = Stretched("View", popupRoot);
  // The view is hidden while the root that carries the popup component stays on, so the component
  // can still run and show it.
  view->gameObject()->SetActive(false);
  popup->_viewRoot = view->gameObject();
  AddImage(Stretched("Dim", view), "", SPLASH_DIM, true);
  // Anchors are fractions of the parent, and inside the panel the title, text and button take
  // separate height bands, so a larger text needs its band widened.
  engine::RectTransform* panel = Anchored("Panel", view, {0.08f, 0.3f}, {0.92f, 0.7f});
  AddImage(panel, "ui/Panel", Color::white, true);
  AddLabel(Anchored("Title", panel, {0.f, 0.78f}, {1.f, 0.95f}, {40.f, 0.f}, {-40.f, 0.f}), "Before you play", 72.f,
           TEXT_DARK);
  engine::TextLabel* text =
      AddLabel(Anchored("Text", panel, {0.f, 0.32f}, {1.f, 0.76f}, {60.f, 0.f}, {-60.f, 0.f}), CONSENT_TEXT, 48.f, TEXT_DARK);
  // Clicks on the text reach the popup, which opens the link under the pointer.
  text->raycastTarget = true;
  popup->text = text;
  engine::RectTransform* buttonRect = Anchored("AcceptButton", panel, {0.25f, 0.06f}, {0.75f, 0.26f});
  engine::Image* buttonImage = AddImage(buttonRect, "ui/Button", Color::white, true);
  auto* button = buttonRect->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = buttonImage;
  AddLabel(Anchored("Label", buttonRect, {0.f, 0.f}, {1.f, 1.f}, {10.f, 14.f}, {-10.f, -6.f}), "ACCEPT", 72.f,
           Color::white);
  // The callback holds a Ref and not the raw pointer, so a click after the popup is destroyed does
  // nothing.
  engine::Ref<PopUpGDPR> popupRef(popup);
  button->onClick.Subscribe([popupRef] {
    if (PopUpGDPR* p = popupRef.Get()) p->OnButtonClicked();
  });

  auto* boot = canvasObject->AddComponent<WaitForServices>();
  // Just the splash is handed over for hiding, because the popup is its sibling on the same canvas
  // and must not vanish with it.
  boot->_toDeactivate = splash->gameObject();
  boot->_popUpGDPR = popup;
  boot->_canvasScaler = scaler;
  canvasObject->SetActive(true);
}

}  // namespace scenes
