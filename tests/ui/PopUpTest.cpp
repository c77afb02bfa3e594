/*
 * Checks how popups and widgets are made from templates, registered while open and taken away
 * again, along with the message popup and its console command. The UIController keeps the open
 * popups in opening order; a popup stays on that list while its closing animation plays and leaves
 * it when destroyed. Tests therefore hold a Ref beside the raw pointer and ask the Ref whether the
 * object still exists. Message popups need one frame after opening before their buttons answer,
 * which is why a Step or a wait comes before the presses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "UITestSupport.h"
#include "engine/Console.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ScriptedInput.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "ui/PopUpInfo.h"
#include "ui/PopUpSettings.h"

using namespace uitest;
using UI::PopUpInfo;

namespace {

class PopUpTest : public UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    ui->Init();  // releases the start-up click blocker
    engine::Application::Step();
  }
  // Looks for this very object, not an equal one, and gives -1 if it is not on the list.
  static int IndexIn(const std::vector<engine::Ref<UI::PopUp>>& list, const UI::PopUp* popup) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].Get() == popup) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(PopUpTest, PopupsRegisterInOpeningOrderAndTheNewestIsDrawnOnTop) {
  PopUpInfo* first = ui->ShowMessage("A", "first", "OK", "", nullptr);
  PopUpInfo* second = ui->ShowMessage("B", "second", "OK", "", nullptr);
  const auto& opened = UIController::OpenedPopUps();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(IndexIn(opened, first), 0);
  EXPECT_EQ(IndexIn(opened, second), 1);
  EXPECT_GT(second->transform()->GetSiblingIndex(), first->transform()->GetSiblingIndex());
  EXPECT_TRUE(UIController::IsPopupOpened());

  PopUpInfo* found = nullptr;
  ASSERT_TRUE(UIController::TryGetOpenedPopUp(found));
  // Two popups match, and the look-up gives the one opened first, not the one on top. The type
  // wanted comes from the pointer passed in.
  EXPECT_EQ(found, first);
  InstantPopUp* none = nullptr;
  EXPECT_FALSE(UIController::TryGetOpenedPopUp(none));
  EXPECT_EQ(none, nullptr);

  // Registering again keeps one entry; unregistering an absent popup changes nothing.
  UIController::RegisterPopup(first);
  UIController::UnRegisterPopup(nullptr);
  EXPECT_EQ(UIController::OpenedPopUps().size(), 2u);
}

TEST_F(PopUpTest, AClosingPopupStaysRegisteredUntilItsScaleOutEndsThenIsDestroyed) {
  AnimatedPopUp* popupTemplate = AddTemplate<AnimatedPopUp>("Animated");
  popupTemplate->SetBody(engine::GameObject::CreateWith<engine::RectTransform>("Body", popupTemplate->transform()));
  auto* popup = ui->InstantiatePopUp<AnimatedPopUp>();
  // The raw pointer cannot tell that its popup is gone; the Ref turns false once the object is
  // destroyed.
  engine::Ref<AnimatedPopUp> handle(popup);
  ASSERT_TRUE(UIController::IsPopupOpened());
  // The body waits 0.15 s of real time before popping in.
  EXPECT_FALSE(popup->Body()->activeSelf());
  // Past the 0.15 s delay, so the body is on; the next wait lets it reach full size.
  RunSeconds(0.2f);
  EXPECT_TRUE(popup->Body()->activeSelf());
  RunSeconds(0.4f);
  EXPECT_NEAR(popup->Body()->transform()->localScale().x, 1.f, 1e-4f);

  popup->Close();
  // Still there 0.4 s after Close and gone at 0.6 s: the scale-out has to end before the popup
  // leaves the list.
  RunSeconds(0.4f);
  ASSERT_TRUE(handle);
  EXPECT_TRUE(UIController::IsPopupOpened());
  RunSeconds(0.2f);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(UIController::IsPopupOpened());
}

TEST_F(PopUpTest, APopupClosedBeforeItPoppedInGoesAndNeverShows) {
  AnimatedPopUp* popupTemplate = AddTemplate<AnimatedPopUp>("Animated");
  popupTemplate->SetBody(engine::GameObject::CreateWith<engine::RectTransform>("Body", popupTemplate->transform()));
  // Both moments lie inside the 0.15 s delay: closed in the frame it was made, and closed after
  // 0.1 s with the pop-in still pending.
  for (float closeAfter : {0.f, 0.1f}) {
    SCOPED_TRACE(closeAfter);
    auto* popup = ui->InstantiatePopUp<AnimatedPopUp>();
    engine::Ref<AnimatedPopUp> handle(popup);
    engine::Ref<engine::GameObject> body(popup->Body());
    if (closeAfter > 0.f) RunSeconds(closeAfter);
    popup->Close();
    RunSeconds(0.1f);
    // The body may already be destroyed here, so the Ref is tested before it is used.
    EXPECT_FALSE(body && body->activeInHierarchy());
    RunSeconds(1.f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(UIController::IsPopupOpened());
  }
}

TEST_F(PopUpTest, CloseAllVisitsEveryPopupOnceAndLeavesThoseThatRefuse) {
  AddTemplate<InstantPopUp>("Instant");
  std::vector<engine::Ref<InstantPopUp>> popups;
  for (int i = 0; i < 3; ++i) popups.emplace_back(ui->InstantiatePopUp<InstantPopUp>());
  // The one in the middle refuses, so the walk has to go on past a popup that stays as well as
  // past ones that leave.
  popups[1]->closable = false;
  ui->CloseAllPopUps();
  // Three requests for three popups: the refusing one was asked too, and the closing of the others
  // made the walk neither skip nor repeat one.
  EXPECT_EQ(InstantPopUp::closeRequests, 3);
  // The closed popups are gone only after a frame has run.
  engine::Application::Step();
  EXPECT_FALSE(popups[0]);
  EXPECT_FALSE(popups[2]);
  ASSERT_TRUE(popups[1]);
  ASSERT_EQ(UIController::OpenedPopUps().size(), 1u);
  EXPECT_EQ(UIController::OpenedPopUps()[0].Get(), popups[1].Get());
}

TEST_F(PopUpTest, AMissingTemplateIsADataError) {
  try {
    ui->InstantiatePopUp<InstantPopUp>();
    // FAIL returns from the test, so without the exception the checks further down are not
    // reached.
    FAIL() << "no template of that type exists";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "There is no PopUp of type InstantPopUp in the PopUp list of UIController. Add it!");
  }
  EXPECT_FALSE(UIController::IsPopupOpened());
  // The first template in list order that is of the type, derived types included.
  AddTemplate<InstantPopUp>("Instant");
  // Asking for the base type gives a PopUpInfo, as its template comes before the one just added;
  // asking for InstantPopUp passes over it.
  EXPECT_NE(dynamic_cast<PopUpInfo*>(ui->InstantiatePopUp<UI::PopUp>()), nullptr);
  EXPECT_NE(ui->InstantiatePopUp<InstantPopUp>(), nullptr);
}

TEST_F(PopUpTest, MessagePopupShowsItsTextsAndOneOrTwoButtons) {
  PopUpInfo* two = ui->ShowMessage("Title", "Message", "Yes", "No", nullptr);
  EXPECT_EQ(two->TitleText->text, "Title");
  EXPECT_EQ(two->DescriptionText->text, "Message");
  EXPECT_EQ(two->AcceptButtonText->text, "Yes");
  EXPECT_EQ(two->DeclineButtonText->text, "No");
  EXPECT_TRUE(two->DeclineButton->gameObject()->activeSelf());

  PopUpInfo* one = ui->ShowMessage("Title", "Message", "OK", "", nullptr);
  // The empty decline text is what makes this a one-button message.
  EXPECT_FALSE(one->DeclineButton->gameObject()->activeSelf());
  EXPECT_TRUE(one->AcceptButton->gameObject()->activeSelf());
  EXPECT_EQ(one->transform()->parent(), two->transform()->parent());

  // The dimming fades in to half.
  RunSeconds(0.3f);
  // By now the fade and the panel's pop-in are both over.
  EXPECT_NEAR(one->background->color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(one->panel->localScale().x, 1.f, 1e-4f);

  // Under another parent when asked.
  engine::GameObject* other = engine::GameObject::CreateWith<engine::RectTransform>("Other");
  PopUpInfo* elsewhere = ui->ShowMessage("T", "D", "OK", "", nullptr, other->transform());
  EXPECT_EQ(elsewhere->transform()->parent(), other->transform());
}

TEST_F(PopUpTest, MessageAnswersReachTheCallbackOnceThenThePopupGoes) {
  // `answer` is a plain function pointer, so the lambdas in the table cannot capture and get the
  // popup as an argument.
  struct Case {
    const char* what;
    void (*answer)(PopUpInfo&);
    bool expected;
  };
  // The back button counts as a refusal: the callback gets false, just as for decline.
  const Case cases[] = {
      {"accept", [](PopUpInfo& p) { p.AcceptButton->Press(); }, true},
      {"decline", [](PopUpInfo& p) { p.DeclineButton->Press(); }, false},
      {"back", [](PopUpInfo& p) { p.CloseWithBackButton(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<bool> answers;
    PopUpInfo* popup = ui->ShowMessage("T", "D", "Yes", "No", [&answers](bool accepted) { answers.push_back(accepted); });
    engine::Ref<PopUpInfo> handle(popup);
    engine::Application::Step();  // listeners are added before the first frame
    c.answer(*popup);
    // Stops the test if no answer came, because the next line reads the first one.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], c.expected);
    // Taps during the close animation answer nothing more.
    popup->AcceptButton->Press();
    popup->DeclineButton->Press();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(UIController::IsPopupOpened());
    RunSeconds(0.6f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(UIController::IsPopupOpened());
  }
  // No callback: nothing to call, the popup still closes.
  PopUpInfo* silent = ui->ShowMessage("T", "D", "OK", "", nullptr);
  engine::Ref<PopUpInfo> handle(silent);
  engine::Application::Step();
  silent->AcceptButton->Press();
  RunSeconds(0.6f);
  EXPECT_FALSE(handle);
}

TEST_F(PopUpTest, ATapReachesTheMessageButtonUnlessTheClickBlockerHoldsIt) {
  // Optional, so that no answer yet can be told from a refusal.
  std::optional<bool> answer;
  PopUpInfo* popup = ui->ShowMessage("T", "D", "Yes", "No", [&answer](bool accepted) { answer = accepted; });
  // Lets the pop-in finish and then brings the layout up to date, so that the button's centre is
  // where the tap will look for it.
  RunSeconds(0.3f);
  engine::Canvas::ForceUpdateCanvases();
  const engine::Vector2 accept = ScreenCenter(popup->AcceptButton->rectTransform());
  engine::ScriptedInput input;

  // The same point is tapped twice, so the blocker is the only difference between the tap that is
  // lost and the one that answers.
  ui->SetBlockClick(true);
  input.Tap(accept);
  engine::Application::Step();
  EXPECT_FALSE(answer.has_value());

  ui->SetBlockClick(false);
  input.Tap(accept);
  engine::Application::Step();
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(*answer);
}

TEST_F(PopUpTest, TestShowMessageCommandLogsTheAnswer) {
  engine::LogCapture log;
  ASSERT_TRUE(engine::Console::Execute("TestShowMessage Hello There").ok);
  PopUpInfo* popup = nullptr;
  ASSERT_TRUE(UIController::TryGetOpenedPopUp(popup));
  // The command's first word becomes the title and the second the message; the button texts are
  // its own.
  EXPECT_EQ(popup->TitleText->text, "Hello");
  EXPECT_EQ(popup->DescriptionText->text, "There");
  EXPECT_EQ(popup->AcceptButtonText->text, "Top!");
  EXPECT_EQ(popup->DeclineButtonText->text, "Nop");
  engine::Application::Step();
  popup->DeclineButton->Press();
  EXPECT_TRUE(log.Contains("Refused"));
  EXPECT_FALSE(log.Contains("Accepted"));
}

// Counts its discards and removes its own object. The counter is static and outlives a test, so a
// test that reads it has to set it to zero first.
class BadgeWidget : public UI::Widget {
  ENGINE_COMPONENT(BadgeWidget)

 public:
  static inline int discards = 0;
  void Discard() override {
    ++discards;
    engine::Destroy(gameObject());
  }
};

// Never added as a template; it is there only to be asked for in vain.
class OtherWidget : public UI::Widget {
  ENGINE_COMPONENT(OtherWidget)

 public:
  void Discard() override {}
};

TEST_F(PopUpTest, WidgetsAreHandedOutUnderTheirParentAndTakenBack) {
  BadgeWidget::discards = 0;
  engine::GameObject* widgetTemplate = engine::GameObject::CreateWith<engine::RectTransform>("Badge");
  widgetTemplate->SetActive(false);
  // An offset other than zero, so that the check on the handed-out widget proves its position was
  // reset.
  static_cast<engine::RectTransform*>(widgetTemplate->transform())->SetAnchoredPosition({30.f, 40.f});
  UIControllerTestAccess::AddWidgetTemplate(*ui, widgetTemplate->AddComponent<BadgeWidget>());
  auto* parent = static_cast<engine::RectTransform*>(
      engine::GameObject::CreateWith<engine::RectTransform>("Slot", ui->transform())->transform());
  // With one child already in the slot, index 1 shows that the widget is put after the existing
  // ones.
  engine::GameObject::CreateWith<engine::RectTransform>("Other", parent);

  BadgeWidget* badge = ui->RequestWidget<BadgeWidget>(parent);
  EXPECT_EQ(badge->transform()->parent(), parent);
  EXPECT_EQ(badge->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(badge->rectTransform()->anchoredPosition().x, 0.f);
  EXPECT_EQ(badge->rectTransform()->anchoredPosition().y, 0.f);
  BadgeWidget* found = nullptr;
  ASSERT_TRUE(ui->TryGetWidget(found));
  EXPECT_EQ(found, badge);

  // No frame runs after this, yet the widget can no longer be found: it leaves the controller's
  // list at once, without waiting for its object to be destroyed. A second discard finds nothing
  // and returns false.
  EXPECT_TRUE(ui->DiscardWidget<BadgeWidget>());
  EXPECT_EQ(BadgeWidget::discards, 1);
  EXPECT_FALSE(ui->TryGetWidget(found));
  EXPECT_FALSE(ui->DiscardWidget<BadgeWidget>());
  try {
    ui->RequestWidget<OtherWidget>(parent);
    FAIL() << "no such widget template";
  } catch (const std::runtime_error& e) {
    // The message names the type asked for, so the text depends on the class name above.
    EXPECT_STREQ(e.what(), "There is no Widget of type OtherWidget in the Widget list of UIController. Add it!");
  }
}

}  // namespace
