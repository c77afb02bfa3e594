// The pre-level popup: its captions, the three power-up choices and what play spends.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "LevelRoadSupport.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/SpriteLibrary.h"
#include "frame/JsonUtils.h"
#include "frame/Save.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/FlyToUIAnimations.h"
#include "ui/OptionalPUToggle.h"
#include "ui/PoppingText.h"
#include "ui/RuzizAdodedIvoriva.h"

namespace {

using TileItem = Grid::Level::Cell::TileItem;

// Drives the popup through the play button and checks it against the save, the logged events, the
// board and the message root. OpenAt writes the level index into the save before it taps play, and
// the tests that need a given stock or unlimited period change the save before calling it. The
// static finders then reach the popup's children by transform path. Popups, messages and flights
// need time to run, so checks on them follow RunSeconds or single steps.
class PreLevelPopupTest : public uitest::LevelRoadTest {
 protected:
  UI::PopUpLevelObjective* OpenAt(int level) {
    game->Save()->LevelIndex = level;
    return TapPlay();
  }
  // Index 0 is the firework, 1 the bomb and 2 the disco ball. The result is null if the path or
  // the component is absent.
  static UI::OptionalPUToggle* Toggle(UI::PopUpLevelObjective* popup, int i) {
    engine::Transform* t = popup->transform()->Find("Panel/PowerUps/Toggles/Toggle" + std::to_string(i));
    return t ? t->gameObject()->GetComponent<UI::OptionalPUToggle>() : nullptr;
  }
  static engine::TextLabel* Label(engine::Component* root, const std::string& path) {
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::TextLabel>() : nullptr;
  }
  // Looks at the object's own active flag, not at its parents', and a path that is not found
  // counts as not shown.
  static bool Shown(engine::Component* root, const std::string& path) {
    engine::Transform* t = root->transform()->Find(path);
    return t && t->gameObject()->activeSelf();
  }
  // The last child of the message root is taken as the newest message. An empty result means that
  // no message object exists at that moment.
  static std::string LastMessage() {
    engine::Transform* root = UI::FlyToUIAnimations::Instance()->PoppingTextRoot();
    if (root->childCount() == 0) return "";
    return root->GetChild(root->childCount() - 1)->gameObject()->GetComponent<UI::PoppingText>()->Text()->text;
  }
};

TEST_F(PreLevelPopupTest, CaptionsFollowTheObjectivesAndTheDifficulty) {
  struct Case {
    int level;
    std::string goals;
    bool goalsShown;
    std::string difficulty;
  };
  // One goal gives the singular caption and several give the plural. On level 5 the difficulty
  // takes the banner: the goals label keeps its text but is disabled, which is why text and
  // enabled state are checked apart.
  for (const Case& c : {Case{3, "GOAL", true, ""}, Case{4, "GOALS", true, ""}, Case{5, "GOALS", false, "Hard Level"}}) {
    SCOPED_TRACE(c.level);
    UI::PopUpLevelObjective* popup = OpenAt(c.level);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Label(popup, "Panel/Ribbon/Title")->text, "LEVEL " + std::to_string(c.level));
    EXPECT_EQ(Label(popup, "Panel/Banner/Goals")->text, c.goals);
    EXPECT_EQ(Label(popup, "Panel/Banner/Goals")->enabled(), c.goalsShown);
    EXPECT_EQ(Label(popup, "Panel/Banner/Difficulty")->text, c.difficulty);
    EXPECT_EQ(Label(popup, "Panel/PlayButton/Label")->text, "START");
    EXPECT_FALSE(Shown(popup, "Panel/CloseButton"));
    EXPECT_FALSE(Shown(popup, "Panel/BonusPanel"));
    EXPECT_EQ(popup->transform()->Find("Panel/Objectives")->childCount(),
              static_cast<int>(board->ObjectiveManager->Objectives.size()));
    // The level is left and the popup given time to close, so that the next pass opens its own
    // popup from the menu.
    board->ExitLevel();
    popup->Close();
    RunSeconds(0.6f);
  }
  // A bonus level.
  game->Save()->LevelIndex = 3;
  game->LoadLevel(false);
  // Set after the load and before time runs, so that the popup opening during the next 0.6 seconds
  // already finds a bonus level.
  board->ObjectiveManager->IsBonusLevel = true;
  RunSeconds(0.6f);
  UI::PopUpLevelObjective* bonus = Opened<UI::PopUpLevelObjective>();
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(Label(bonus, "Panel/Banner/Goals")->text, "Bonus Level");
  EXPECT_TRUE(Shown(bonus, "Panel/BonusPanel"));
}

TEST_F(PreLevelPopupTest, FourGoalTilesStayInsideThePanelWithTheirCountsInsideTheirFrames) {
  UI::PopUpLevelObjective* popup = OpenAt(10);
  ASSERT_NE(popup, nullptr);
  RunSeconds(0.6f);
  // The corners are read straight after this, so the layout has to be up to date first.
  engine::Canvas::ForceUpdateLayouts();
  auto corners = [](engine::Transform* t) {
    std::array<engine::Vector3, 4> c;
    static_cast<engine::RectTransform*>(t)->GetWorldCorners(c);
    return c;
  };
  const auto panel = corners(popup->transform()->Find("Panel"));
  engine::Transform* goals = popup->transform()->Find("Panel/Objectives");
  ASSERT_EQ(goals->childCount(), 4);
  for (int i = 0; i < goals->childCount(); ++i) {
    SCOPED_TRACE(i);
    const auto tile = corners(goals->GetChild(i));
    EXPECT_GT(tile[0].x, panel[0].x);
    EXPECT_LT(tile[2].x, panel[2].x);
    // The count sits above the frame's bottom edge, clear of its border.
    const auto count = corners(goals->GetChild(i)->Find("Count"));
    // The gap must exceed a twentieth of the frame's height: for a frame 200 high, the count's
    // lower edge has to be more than 10 above the frame's.
    EXPECT_GT(count[0].y - tile[0].y, 0.05f * (tile[2].y - tile[0].y));
  }
}

TEST_F(PreLevelPopupTest, ALevelBuiltFromTheConsoleThenPlayedOpensOnePopup) {
  ASSERT_TRUE(engine::Console::Execute("SetLevel 3").ok);
  ASSERT_NE(TapPlay(), nullptr);
  // TapPlay hands back one popup only, so a duplicate shows up just by counting the controller's
  // own list.
  int open = 0;
  for (const auto& popup : UIController::OpenedPopUps())
    if (dynamic_cast<UI::PopUpLevelObjective*>(popup.Get())) ++open;
  EXPECT_EQ(open, 1);
}

TEST_F(PreLevelPopupTest, BelowTheEnableLevelTheChoicesAreLocked) {
  UI::PopUpLevelObjective* popup = OpenAt(1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(Toggle(popup, i), "Lock"));
  // A tap on a locked choice gives the reason as a message and leaves the choice off.
  Tap(Toggle(popup, 1));
  EXPECT_EQ(LastMessage(), "Reach level 2 to unlock");
  EXPECT_FALSE(Toggle(popup, 1)->IsOn());
}

TEST_F(PreLevelPopupTest, AtTheEnableLevelTheChoicesAreIntroducedAndATutorialLevelRefusesThem) {
  UI::PopUpLevelObjective* popup = OpenAt(2);  // a tutorial level, with its hand
  RunSeconds(0.5f);
  EXPECT_TRUE(game->RuzizAdodedIvoriva->HasTutoUI());
  UI::OptionalPUToggle* bomb = Toggle(popup, 1);
  EXPECT_FALSE(Shown(bomb, "Lock"));
  // Called directly, so the refusal comes from the toggle itself and does not depend on a tap
  // getting past the tutorial.
  bomb->OnClick();
  EXPECT_EQ(LastMessage(), "You cannot use power ups on this level");
  EXPECT_FALSE(bomb->IsOn());
}

TEST_F(PreLevelPopupTest, PlaySpendsTheChosenPowerUpsAndQueuesThemWithTheUnlimitedOnes) {
  ::Save* save = game->Save();
  // Removing exactly the count held brings the fireworks to zero, whatever stock the save starts
  // with.
  save->RemovePowerUp(TileItem::FireworkHPU, save->GetPowerUpCountInInventory(TileItem::FireworkHPU));
  save->AddPowerUp(TileItem::DiscoBallPU, 30.f);
  // Stocks before the popup opens, the baseline for what play spends.
  const int bombs = save->GetPowerUpCountInInventory(TileItem::BombPU);
  const int discos = save->GetPowerUpCountInInventory(TileItem::DiscoBallPU);
  UI::PopUpLevelObjective* popup = OpenAt(3);

  UI::OptionalPUToggle* firework = Toggle(popup, 0);
  UI::OptionalPUToggle* bomb = Toggle(popup, 1);
  UI::OptionalPUToggle* disco = Toggle(popup, 2);
  EXPECT_EQ(Label(firework, "Amount/Count")->text, "0");
  Tap(firework);  // nothing in stock: no choice and no message
  EXPECT_FALSE(firework->IsOn());
  EXPECT_EQ(LastMessage(), "");
  // Three taps in all leave the bomb on, off and on again, so it is chosen when play is tapped.
  Tap(bomb);
  EXPECT_TRUE(bomb->IsOn());
  EXPECT_TRUE(Shown(bomb, "Selected"));
  Tap(bomb);
  EXPECT_FALSE(bomb->IsOn());
  Tap(bomb);
  ASSERT_TRUE(disco->IsInfinite());
  Tap(disco);  // an unlimited choice stays on
  EXPECT_TRUE(disco->IsOn());
  EXPECT_TRUE(Shown(disco, "Infinite"));
  EXPECT_FALSE(Label(disco, "Infinite/Timer")->text.empty());

  engine::Button* play = ButtonAt(popup, "Panel/PlayButton");
  Tap(play);
  Tap(play);  // a second tap while it closes starts nothing more
  RunSeconds(0.6f);
  EXPECT_EQ(Count("level_start"), 1);
  // Only the bomb costs stock. The disco ball runs on its unlimited period, so its count stays as
  // it was, and the event below reports 1 although two choices were on.
  EXPECT_EQ(save->GetPowerUpCountInInventory(TileItem::BombPU), bombs - 1);
  EXPECT_EQ(save->GetPowerUpCountInInventory(TileItem::DiscoBallPU), discos);
  EXPECT_EQ(IntOf(Last("level_start"), "starting_pu_use"), 1);
  EXPECT_EQ(TextOf(Last("spend_virtual_currency"), "virtual_currency_name"), "Bomb");
  EXPECT_EQ(TextOf(Last("spend_virtual_currency"), "item_name"), "StartPowerUp");
  // Loading the file again shows that the spending was written out and not just held in memory.
  EXPECT_EQ(JsonUtils::LoadJson<Save>(game->SaveFile)->GetPowerUpCountInInventory(TileItem::BombPU), bombs - 1);
  EXPECT_FALSE(game->BlurEnabled);
  // Both fly onto the board once it has slid in.
  const int bombsOnBoard = CountOnBoard({TileItem::BombPU}), discosOnBoard = CountOnBoard({TileItem::DiscoBallPU});
  RunSeconds(2.5f);
  // The queue must be empty by now. The board is compared with its counts before the flights, as
  // it may hold such pieces already.
  EXPECT_FALSE(game->LeftoversPregamePUsNotPlaced());
  EXPECT_EQ(CountOnBoard({TileItem::BombPU}), bombsOnBoard + 1);
  EXPECT_EQ(CountOnBoard({TileItem::DiscoBallPU}), discosOnBoard + 1);
}

TEST_F(PreLevelPopupTest, AnUnlimitedPeriodEndingWhileOpenTurnsTheChoiceOff) {
  ::Save* save = game->Save();
  // With the stock gone, only the one-minute period added next can keep the bomb on.
  save->RemovePowerUp(TileItem::BombPU, save->GetPowerUpCountInInventory(TileItem::BombPU));
  save->AddPowerUp(TileItem::BombPU, 1.f);
  UI::OptionalPUToggle* bomb = Toggle(OpenAt(3), 1);
  // An unlimited choice is on from the start, without a tap.
  ASSERT_TRUE(bomb->IsOn());
  AdvanceMinutes(2);
  // Two minutes outlast the period, and a single step is enough for the open popup to notice.
  engine::Application::Step();
  EXPECT_FALSE(bomb->IsInfinite());
  EXPECT_FALSE(bomb->IsOn());
  EXPECT_FALSE(Shown(bomb, "Infinite"));
  Tap(bomb);  // and with no stock it stays off
  EXPECT_FALSE(bomb->IsOn());
}

TEST_F(PreLevelPopupTest, AfterAFailureTheFailedAttemptsGoalsAreTickedOrCrossed) {
  StartLevel(OpenAt(4));
  // Only the first of the two goals is marked complete, so the retry popup has one to tick and one
  // to cross.
  board->ObjectiveManager->Objectives[0]->Completed = true;
  ASSERT_TRUE(engine::Console::Execute("FailLevel").ok);
  RunSeconds(0.5f);
  Tap(Screen()->levelFailedPanel->closeButton.Get());
  RunSeconds(0.5f);
  UI::PopUpLevelObjective* retry = Opened<UI::PopUpLevelObjective>();
  ASSERT_NE(retry, nullptr);
  engine::Transform* goals = retry->transform()->Find("Panel/Objectives");
  ASSERT_EQ(goals->childCount(), 2);
  // The marks get a little more time to appear after the popup has opened.
  RunSeconds(0.3f);
  EXPECT_TRUE(goals->GetChild(0)->Find("Tick")->gameObject()->activeSelf());
  EXPECT_TRUE(goals->GetChild(1)->Find("Cross")->gameObject()->activeSelf());
  EXPECT_FALSE(goals->GetChild(1)->Find("Count")->gameObject()->GetComponent<engine::TextLabel>()->enabled());
}

}  // namespace
