// The boost bar under the board, played with the scripted pointer: locks by level, badges, the
// selection and its cancel, the free boost of an introduction, and the boost-unlocked popup.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "LevelRoadSupport.h"
#include "board/CameraRig.h"
#include "board/CellView.h"
#include "engine/Application.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Camera.h"
#include "frame/BoostController.h"
#include "frame/QuestManager.h"
#include "frame/Save.h"
#include "gameplay/Boost.h"
#include "ui/BoostButton.h"
#include "ui/BoostPanel.h"
#include "ui/FlyToUIAnimations.h"
#include "ui/PopUpBoostUnlocked.h"
#include "ui/QuestRewardScreen.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/UIMarieLouise.h"
#include "ui/UITutoSetter.h"

namespace {

// Loops over this list cover the four boosts in one fixed order; code that needs a boost's slot
// casts the enum value to int instead of counting positions here.
constexpr std::array<BoostName, BOOST_COUNT> ALL = {BoostName::Hammer, BoostName::LaserPistol, BoostName::Rocket,
                                                    BoostName::Shuffle};

// Drives the game through its real screens: PlayLevel goes from the menu to a settled board, taps
// go through the bar's buttons, and the results are read from both the controller and the bar,
// which must agree. Tests that play several levels call LeaveLevel in between, because PlayLevel
// begins with the menu's play button.
class BoostBarTest : public uitest::LevelRoadTest {
 protected:
  BoostController* Boosts() const { return game->BoostController.Get(); }
  UI::BoostPanel* Bar() { return Screen()->BoostPanel.Get(); }
  // Looks the button up again on each call, so a test that leaves one level for another does not
  // carry a pointer over from the earlier one.
  UI::BoostButton* Button(BoostName boost) { return Bar()->GetBoostButton(boost); }
  // From the menu to a settled board of that level, past the introduction of an element when
  // the level opens one.
  void PlayLevel(int level) {
    game->Save()->LevelIndex = level;
    UI::PopUpLevelObjective* popup = TapPlay();
    // A failed ASSERT returns from this helper only, not from the test that called it. It stands
    // before StartLevel so that a null popup is not passed on.
    ASSERT_NE(popup, nullptr);
    StartLevel(popup);
    // The limit of 600 frames turns a board that never settles into a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 600 && !board->IsBoardStable(); ++frame) engine::Application::Step();
    ASSERT_TRUE(board->IsBoardStable());
    BoostName boost = BoostName::Hammer;
    // A level that introduces a boost returns here with its overlay still up, which the tests at
    // level 10 rely on. Only the introductions of other elements are clicked away below.
    if (game->ApparitionValues()->IsBoostApparitionLevel(game->CurrentLevelFile(), boost)) return;
    if (!UI::RuzizAdodedIvoriva::Instance()->HasTutoUI()) return;
    RunSeconds(UI::UIMarieLouise::CLICKABLE_DELAY);
    for (UI::UIMarieLouise* overlay : engine::FindObjectsOfType<UI::UIMarieLouise>()) overlay->OnClick();
    RunSeconds(0.3f);  // the bars come back
  }
  // The 0.6 s let the exit play out, so that the next PlayLevel finds the menu.
  void LeaveLevel() {
    board->ExitLevel();
    RunSeconds(0.6f);
  }
  // Null counts as not shown, and so does an active object under an inactive parent.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
  // Reads the engine button's enabled flag, which is separate from BoostButton's IsUnlocked and
  // Interactable.
  bool Enabled(BoostName boost) { return Button(boost)->gameObject()->GetComponent<engine::Button>()->enabled(); }
  // Only useful as a difference: take the count before an action and compare it afterwards.
  int PoppingTexts() { return UI::FlyToUIAnimations::Instance()->PoppingTextRoot()->childCount(); }
};

TEST_F(BoostBarTest, EachButtonUnlocksAtItsBoostsIntroductionLevel) {
  struct Case {
    int level;
    std::array<bool, BOOST_COUNT> unlocked;
  };
  // The flags are indexed by the enum's integer value. At level 13, {true, true, false, false}
  // means that Hammer and LaserPistol are unlocked while Rocket and Shuffle still show their
  // locks.
  for (const Case& c : {Case{11, {true, false, false, false}}, Case{13, {true, true, false, false}},
                        Case{15, {true, true, true, false}}, Case{17, {true, true, true, true}}}) {
    SCOPED_TRACE(c.level);
    PlayLevel(c.level);
    ASSERT_TRUE(Shown(Bar()));
    for (BoostName boost : ALL) {
      UI::BoostButton* b = Button(boost);
      const bool unlocked = c.unlocked[static_cast<int>(boost)];
      EXPECT_EQ(b->IsUnlocked(), unlocked) << ToString(boost);
      // The lock is the exact opposite of the count panel and the picture: a button shows either
      // the lock or the other two.
      EXPECT_EQ(Shown(b->transform()->Find("Lock")->gameObject()), !unlocked) << ToString(boost);
      EXPECT_EQ(Shown(b->numberPanel.Get()), unlocked) << ToString(boost);
      EXPECT_EQ(Shown(b->boostImage.Get()), unlocked) << ToString(boost);
    }
    LeaveLevel();
  }
  // A locked button takes no tap.
  PlayLevel(11);
  int clicks = 0;
  // Counting clicks on the button itself shows that the tap stops there; the null CurrentBoost
  // below shows that the controller did not react either.
  Button(BoostName::Rocket)->OnClick.Subscribe([&clicks] { ++clicks; });
  Tap(Button(BoostName::Rocket));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Boosts()->CurrentBoost, nullptr);
}

TEST_F(BoostBarTest, TheBarShowsOnlyFromTheBoostLevelAndTheBoardKeepsClearOfIt) {
  // Level 9 comes just before level 10, where the hammer is introduced, so the bar has nothing to
  // offer yet.
  PlayLevel(9);
  EXPECT_FALSE(Shown(Bar()));
  LeaveLevel();

  PlayLevel(11);
  ASSERT_TRUE(Shown(Bar()));
  const engine::Rect footer = ui->GetFooterArea();
  ASSERT_GT(footer.height, 0.f);
  engine::Camera* camera = CameraRig::Instance()->Camera.Get();
  // Row 0 is centred on y = 0 and rows go down by one unit, so the lower edge lies half a cell
  // below the last row's centre. A height of 9 gives -(9 - 0.5) = -8.5.
  const float bottom = -(static_cast<float>(board->Level()->Height()) - 0.5f);
  // Screen y grows upwards, so footer.y + footer.height is the footer's top edge; the board may
  // touch it but not go below.
  EXPECT_GE(camera->WorldToScreenPoint({0.f, bottom, 0.f}).y, footer.y + footer.height);
}

TEST_F(BoostBarTest, ACountOfZeroGreysTheBadgeAndTheButtonTakesNoTap) {
  PlayLevel(11);
  UI::BoostButton* hammer = Button(BoostName::Hammer);
  EXPECT_EQ(hammer->numberText->text, std::to_string(Boosts()->GetBoostNumber(BoostName::Hammer)));
  EXPECT_EQ(hammer->NumberImage->sprite, hammer->EnabledSprite);
  Boosts()->SetBoostNumber(BoostName::Hammer, 0);
  // Adding zero keeps the count at 0; the badge is read only after both calls.
  Boosts()->AddBoost(BoostName::Hammer, 0);
  EXPECT_EQ(hammer->numberText->text, "0");
  EXPECT_EQ(hammer->NumberImage->sprite, hammer->DisabledSprite);
  EXPECT_FALSE(hammer->Interactable());
  // Nothing makes it interactable while none is left.
  Bar()->AllButtonsInteractable(true);
  EXPECT_FALSE(hammer->Interactable());
  Tap(hammer);
  EXPECT_EQ(Boosts()->CurrentBoost, nullptr);
}

TEST_F(BoostBarTest, ATapSelectsTheBoostAndASecondTapCancelsIt) {
  PlayLevel(13);
  Tap(Button(BoostName::LaserPistol));
  ASSERT_NE(Boosts()->CurrentBoost, nullptr);
  EXPECT_EQ(Boosts()->CurrentBoost->BoostName, BoostName::LaserPistol);
  EXPECT_EQ(Bar()->CurrentBoost(), BoostName::LaserPistol);
  ASSERT_TRUE(Shown(Bar()->boostInfo.Get()));
  EXPECT_EQ(Bar()->boostNameText->text, "Laser Pistol");
  EXPECT_EQ(Bar()->boostInfoText->text, Boosts()->GetBoostData(BoostName::LaserPistol)->TutoDescription);
  // The selected button stays enabled because it must take the tap that cancels; the others are
  // disabled meanwhile.
  EXPECT_TRUE(Enabled(BoostName::LaserPistol));
  EXPECT_FALSE(Enabled(BoostName::Hammer));
  // A second tap within 0.2 s is ignored; the next one cancels.
  Tap(Button(BoostName::LaserPistol));
  EXPECT_NE(Boosts()->CurrentBoost, nullptr);
  RunSeconds(UI::BoostButton::CLICK_GUARD);
  Tap(Button(BoostName::LaserPistol));
  EXPECT_EQ(Boosts()->CurrentBoost, nullptr);
  // The controller and the bar each hold a selection, and a cancel must clear both.
  EXPECT_FALSE(Bar()->CurrentBoost());
  EXPECT_FALSE(Shown(Bar()->boostInfo.Get()));
  EXPECT_TRUE(Enabled(BoostName::Hammer));
}

TEST_F(BoostBarTest, AUseClosesTheSelectionRefreshesTheBadgeAndLocksTheBarForItsLength) {
  PlayLevel(11);
  // Read before the use, so the check below does not depend on how many hammers a new save starts
  // with.
  const int hammers = Boosts()->GetBoostNumber(BoostName::Hammer);
  Tap(Button(BoostName::Hammer));
  RunSeconds(BoostController::SELECT_GUARD);
  Boosts()->UseBoost(board->GetCellView(3, 3));  // the board's release, with the hammer armed
  EXPECT_FALSE(Shown(Bar()->boostInfo.Get()));
  EXPECT_FALSE(Button(BoostName::Hammer)->IsSelected());
  EXPECT_EQ(Button(BoostName::Hammer)->numberText->text, std::to_string(hammers - 1));
  // Unlike a selection, a use disables the whole bar, the used boost's button included.
  for (BoostName boost : ALL) EXPECT_FALSE(Enabled(boost)) << ToString(boost);
  RunSeconds(BoostController::USE_GUARD + 0.05f);
  // Rocket and Shuffle are still locked at level 11, yet they are expected here too: the enabled
  // flag comes back for every button, whatever its lock.
  for (BoostName boost : ALL) EXPECT_TRUE(Enabled(boost)) << ToString(boost);
}

TEST_F(BoostBarTest, AMovingBoardRefusesTheTapWithoutAWord) {
  PlayLevel(11);
  Grid::CellView* cell = board->GetCellView(2, board->Level()->Height() - 1);
  board->DestroyItemOnCell(cell->CurrentItem, cell, Grid::LevelView::NextMatchId());
  engine::Application::Step();
  // Makes sure the board is really moving; on a settled one the tap would select the hammer and
  // the test would check nothing.
  ASSERT_FALSE(board->IsBoardStable());
  const int texts = PoppingTexts();
  Tap(Button(BoostName::Hammer));
  EXPECT_EQ(Boosts()->CurrentBoost, nullptr);
  EXPECT_FALSE(Button(BoostName::Hammer)->IsSelected());
  EXPECT_EQ(PoppingTexts(), texts);
}

TEST_F(BoostBarTest, TheIntroductionGrantsOneFreeBoostThatTheWinTakesBackWhenUnused) {
  const int hammers = 2;
  // Set before PlayLevel, since the introduction adds its free boost while the level opens: 2
  // hammers become 3, and the win brings them back to 2.
  game->Save()->Boosts = std::vector<int>{hammers, 1, 1, 1};
  PlayLevel(10);
  UI::BoostButton* hammer = Button(BoostName::Hammer);
  EXPECT_TRUE(hammer->IsFree());
  EXPECT_EQ(Boosts()->GetBoostNumber(BoostName::Hammer), hammers + 1);
  EXPECT_TRUE(Shown(hammer->transform()->Find("Free")->gameObject()));
  EXPECT_FALSE(Shown(hammer->numberPanel.Get()));
  UI::UIMarieLouise* overlay = ui->InGameScreen()->BoostTutoSetter()->GetComponentInChildren<UI::UIMarieLouise>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(game->InTuto());
  // A second showing (a retry of the level) grants nothing more.
  UI::RuzizAdodedIvoriva::Instance()->ShowBoostMarieLouise(BoostName::Hammer, nullptr);
  EXPECT_EQ(Boosts()->GetBoostNumber(BoostName::Hammer), hammers + 1);

  // Its button ends the introduction and selects the boost.
  RunSeconds(UI::UIMarieLouise::CLICKABLE_DELAY);
  Tap(hammer);
  EXPECT_FALSE(game->InTuto());
  ASSERT_NE(Boosts()->CurrentBoost, nullptr);
  EXPECT_EQ(Boosts()->CurrentBoost->BoostName, BoostName::Hammer);
  RunSeconds(UI::BoostButton::CLICK_GUARD);
  // This second tap cancels the selection, so the free hammer is still unused when the level is
  // won.
  Tap(hammer);
  ASSERT_TRUE(engine::Console::Execute("CompleteLevel").ok);
  EXPECT_FALSE(hammer->IsFree());
  EXPECT_EQ(Boosts()->GetBoostNumber(BoostName::Hammer), hammers);
}

TEST_F(BoostBarTest, TheIntroductionsWindowIsTheBarsFrameAndItsCaptionClearsTheBoard) {
  for (int level : {10, 12, 14}) {
    SCOPED_TRACE(level);
    PlayLevel(level);
    engine::Application::Step();  // the overlay takes its setter's rectangles at the end of a frame
    UI::UIMarieLouise* overlay = ui->InGameScreen()->BoostTutoSetter()->GetComponentInChildren<UI::UIMarieLouise>();
    ASSERT_NE(overlay, nullptr);
    auto corners = [](engine::Transform* t) {
      std::array<engine::Vector3, 4> c;
      static_cast<engine::RectTransform*>(t)->GetWorldCorners(c);
      return c;
    };
    const auto window = corners(overlay->MaskRT());
    const auto frame = corners(Bar()->transform()->Find("Body"));
    // Corners 0 and 2 are diagonally opposite, which is enough to fix an upright rectangle.
    for (int i : {0, 2}) {
      EXPECT_NEAR(window[i].x, frame[i].x, 0.5f);
      EXPECT_NEAR(window[i].y, frame[i].y, 0.5f);
    }
    // The mat reaches into the window's four corners.
    EXPECT_EQ(overlay->MaskRT()->childCount(), 8);
    engine::Camera* camera = CameraRig::Instance()->Camera.Get();
    const float boardTop = camera->WorldToScreenPoint({0.f, 0.5f, 0.f}).y;
    const auto caption = corners(overlay->TextContainerRT());
    // The mean of the two ends of the caption's side is its middle height, so the caption's
    // centre, not its lower edge, must be above the board.
    EXPECT_GT((caption[0].y + caption[1].y) * 0.5f, boardTop);
    LeaveLevel();
  }
}

TEST_F(BoostBarTest, AFreeBoostThatWasUsedStaysSpent) {
  // With no stock, the free hammer is the only one: 0 + 1 on opening, 0 after the use, and the win
  // must not take away another.
  game->Save()->Boosts = std::vector<int>{0, 0, 0, 0};
  PlayLevel(10);
  UI::BoostButton* hammer = Button(BoostName::Hammer);
  RunSeconds(UI::UIMarieLouise::CLICKABLE_DELAY);
  Tap(hammer);
  RunSeconds(BoostController::SELECT_GUARD);
  Boosts()->UseBoost(board->GetCellView(3, 3));
  EXPECT_FALSE(hammer->IsFree());
  ASSERT_TRUE(engine::Console::Execute("CompleteLevel").ok);
  EXPECT_EQ(Boosts()->GetBoostNumber(BoostName::Hammer), 0);
}

class BoostUnlockedPopupTest : public BoostBarTest {
 protected:
  UI::PopUpBoostUnlocked* Popup() { return Opened<UI::PopUpBoostUnlocked>(); }
  static std::string Text(engine::Component* root, const std::string& path) {
    return root->transform()->Find(path)->gameObject()->GetComponent<engine::TextLabel>()->text;
  }
  // The popup shows the hammer's record and takes no tap in its first second.
  void ExpectHammerPopup(float within) {
    // Waits in game time and stops as soon as the popup exists, so the input block is checked
    // right after it opens.
    for (float waited = 0.f; waited < within && !Popup(); waited += engine::Time::deltaTime()) engine::Application::Step();
    UI::PopUpBoostUnlocked* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(game->BlockInputs());
    EXPECT_EQ(Text(popup, "Panel/Ribbon/Title"), "UNLOCKED!");
    EXPECT_EQ(Text(popup, "Panel/Name"), "Hammer");
    EXPECT_EQ(Text(popup, "Panel/ClaimButton/Label"), "Claim");
    // The opening tag must stand directly before the name, so a description with a plain "Hammer"
    // fails.
    EXPECT_NE(Text(popup, "Panel/Description").find(UI::RuzizAdodedIvoriva::HIGHLIGHT_OPEN_TAG + "Hammer"),
              std::string::npos);
    RunSeconds(UI::PopUpBoostUnlocked::INPUT_BLOCK + 0.05f);
    EXPECT_FALSE(game->BlockInputs());
  }
};

TEST_F(BoostUnlockedPopupTest, TheReportOpensItForTheNextLevelsBoostAndClaimFliesTheIconToPlay) {
  // The level about to be played introduces the hammer.
  game->Save()->LevelIndex = 10;
  // LevelIndex was written straight into the save, so the level's name and hash are brought in
  // line before the report runs.
  game->RefreshLevelNameAndHash();
  ASSERT_TRUE(engine::Console::Execute("SimulateReport 0 12").ok);
  ExpectHammerPopup(3.f);  // once the coins have landed
  UI::PopUpBoostUnlocked* popup = Popup();

  Tap(ButtonAt(popup, "Panel/ClaimButton"));
  RunSeconds(UI::PopUpBoostUnlocked::FLIGHT_DELAY + 0.05f);
  engine::Transform* spawn = ui->MainMenuScreen()->CoinSpawn.Get();
  engine::Transform* flyer = spawn->Find("BoostFlyer");
  ASSERT_NE(flyer, nullptr);
  EXPECT_EQ(flyer->gameObject()->GetComponent<engine::Image>()->sprite,
            Boosts()->GetBoostData(BoostName::Hammer)->Sprite);
  float widest = 1.f;
  for (int frame = 0; frame < 180; ++frame) {
    engine::Application::Step();
    // Keeps the largest scale seen, because the pop is over by the last frame and a single reading
    // at the end would miss it.
    widest = std::max(widest, ui->MainMenuScreen()->playButton->localScale().x);
  }
  EXPECT_GT(widest, 1.1f);  // the play button popped on arrival
  EXPECT_EQ(spawn->Find("BoostFlyer"), nullptr);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(BoostUnlockedPopupTest, AClaimedQuestOpensItAfterItsRewardsHaveFlown) {
  game->Save()->LevelIndex = 10;
  game->RefreshLevelNameAndHash();
  game->Save()->CurrentQuestObjectiveCount = 25;  // 5 short of the first goal
  ASSERT_TRUE(engine::Console::Execute("SimulateReport 30 0").ok);
  RunSeconds(2.f);
  UI::QuestRewardScreen* rewards = ui->MainMenuScreen()->QuestRewardScreen.Get();
  ASSERT_TRUE(rewards->Clickable());
  // The popup must wait while the reward screen is open; closing that screen is what lets it
  // appear.
  EXPECT_EQ(Popup(), nullptr);
  rewards->Close();
  ExpectHammerPopup(3.f);
}

}  // namespace
