/*
 * Exercises the UI controller at two levels. The first group of tests builds the interface alone
 * and leaves the controller uninitialised, so a test calls Init() itself where it needs it, and
 * counting screens can replace the built ones beforehand. The second group runs in the started
 * game scene, where the board, the game manager and scripts act on the same controller. Tests step
 * frames themselves before they check timed or deferred effects such as fades, removals and the
 * pause between play requests. Private labels, scalers and screens are reached through
 * UIControllerTestAccess.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "../frame/GameSceneFixture.h"
#include "UITestSupport.h"
#include "board/LevelView.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/canvas/EventSystem.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/Objectives/SurfaceObjective.h"
#include "ui/IngameScreen.h"
#include "ui/LevelTopPanel.h"
#include "ui/MainMenuScreen.h"
#include "ui/ObjectiveDisplay.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptError.h"
#include "ui/PopUpInfo.h"
#include "ui/PopUpSettings.h"
#include "ui/UIBlocker.h"

using namespace uitest;
using TileItem = Grid::Level::Cell::TileItem;

namespace {

// Inherits an uninitialised controller in `ui` from UISceneTest, on a 1080 x 1920 screen with a
// fixed step of 0.02 s.
class UIControllerTest : public UISceneTest {
 protected:
  // Counting screens in place of the built ones, each on its own object.
  void UseCountingScreens() {
    menu = MakeScreen("Menu");
    ingame = MakeScreen("Ingame");
    // This has to happen before Init(), which loads whichever menu is set at that moment. Set
    // later, the counting menu would miss its first load and the counts below would be one short.
    UIControllerTestAccess::SetScreens(*ui, menu, ingame);
  }
  static CountingScreen* MakeScreen(const std::string& name) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
    // The object is inactive from the start, so a screen found active later was shown by the
    // controller.
    go->SetActive(false);
    return go->AddComponent<CountingScreen>();
  }
  // Both stay null until UseCountingScreens() has run, so only tests that call it may use them.
  CountingScreen* menu = nullptr;
  CountingScreen* ingame = nullptr;
};

TEST_F(UIControllerTest, InitOpensTheMainMenuAndReleasesTheStartUpBlocker) {
  EXPECT_TRUE(ui->BlockClick());  // held from the start until start-up is over
  EXPECT_FALSE(ui->MainMenuScreen()->gameObject()->activeSelf());
  EXPECT_FALSE(ui->InGameScreen()->gameObject()->activeSelf());
  ui->Init();
  EXPECT_TRUE(ui->IsInitialized());
  EXPECT_FALSE(ui->BlockClick());
  // The count is checked as well as the flag: a request left over from start-up would keep clicks
  // blocked after later users had released theirs.
  EXPECT_EQ(ui->BlockClickRequests(), 0);
  EXPECT_EQ(UIControllerTestAccess::CurrentScreen(*ui), ui->MainMenuScreen());
  EXPECT_TRUE(ui->MainMenuScreen()->gameObject()->activeSelf());
  EXPECT_TRUE(ui->MainMenuScreen()->IsInitialized());
  EXPECT_FALSE(ui->InGameScreen()->gameObject()->activeSelf());
  EXPECT_EQ(ui->IngameScreenTransform(), ui->InGameScreen()->transform());
}

// Follows the counters through a fixed series of screen changes. Load() and Unload() run on each
// real change, Init() only on a screen's first showing, and Refresh() when the requested screen is
// already the current one.
TEST_F(UIControllerTest, ChangingScreensUnloadsTheOldOneAndInitialisesEachOnce) {
  UseCountingScreens();
  ui->Init();
  EXPECT_EQ(menu->loads, 1);
  EXPECT_EQ(menu->inits, 1);

  ui->ChangeScreen(ingame);
  EXPECT_EQ(menu->unloads, 1);
  EXPECT_FALSE(menu->gameObject()->activeSelf());
  EXPECT_TRUE(ingame->gameObject()->activeSelf());

  // The screen already shown is refreshed only.
  ui->ChangeScreen(ingame);
  EXPECT_EQ(ingame->refreshes, 1);
  EXPECT_EQ(ingame->loads, 1);
  EXPECT_EQ(ingame->unloads, 0);

  // LoadGame() goes back to the menu, which explains the totals below. The menu is loaded by
  // Init(), LoadGame() and the last ChangeScreen(), 3 in all; the in-level screen is loaded once
  // before LoadGame() and once after it, 2 in all.
  ui->LoadGame();
  ui->ChangeScreen(ingame);
  ui->ChangeScreen(menu);
  EXPECT_EQ(menu->loads, 3);
  EXPECT_EQ(menu->inits, 1);
  EXPECT_EQ(ingame->loads, 2);
  EXPECT_EQ(ingame->inits, 1);
  EXPECT_THROW(ui->ChangeScreen(nullptr), std::invalid_argument);
  // Screens of other kinds are not the menu or the in-level screen.
  EXPECT_EQ(ui->MainMenuScreen(), nullptr);
  EXPECT_EQ(ui->InGameScreen(), nullptr);
}

// An accepted request shows up as a load the first time and as a refresh after that, because the
// in-level screen is then already current. The counters therefore tell accepted requests from
// dropped ones.
TEST_F(UIControllerTest, PlayRequestsWithinHalfASecondOfTheLastAcceptedOneAreDropped) {
  UseCountingScreens();
  ui->Init();
  RunSeconds(1.f);
  ui->PlayLevel();
  EXPECT_EQ(ingame->loads, 1);
  // 0.4 s is 20 frames of 0.02 s, still inside the half second. The dropped request must not
  // restart the wait: the next one comes only 0.2 s after it and is still accepted.
  RunSeconds(0.4f);
  ui->PlayLevel();
  EXPECT_EQ(ingame->refreshes, 0);
  RunSeconds(0.2f);  // 0.6 s after the accepted one
  ui->PlayLevel();
  EXPECT_EQ(ingame->refreshes, 1);
}

// The cases run in order on one controller, and the order matters. Height / width is 1.78, 2.17,
// 1.78 and 1.33; only the second is above 16:9 and gets weight 0 (match the width). The third has
// the size of the first and returns to weight 1 while the flag stays set, so the weight follows
// the present size and not the flag.
TEST_F(UIControllerTest, TallScreensScaleByWidthAndLatchTheTallFlag) {
  struct Case {
    int width, height;
    float weight;
    bool tall;
  };
  // 16:9 exactly is not tall; once a tall screen was seen the flag stays.
  const Case cases[] = {{1080, 1920, 1.f, false}, {1080, 2340, 0.f, true}, {1080, 1920, 1.f, true}, {1536, 2048, 1.f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    engine::Screen::SetSize(c.width, c.height);
    ui->CheckDevice();
    EXPECT_EQ(ui->IsIphoneX(), c.tall);
    std::vector<engine::CanvasScaler*> scalers = UIControllerTestAccess::Scalers(*ui);
    // The count is asserted first, since the loop after it would pass without checking anything on
    // an empty list.
    ASSERT_EQ(scalers.size(), 5u);
    for (engine::CanvasScaler* scaler : scalers) EXPECT_EQ(scaler->matchWidthOrHeight, c.weight);
  }
  int visited = 0;
  ui->SetCanvasScalers([&visited](engine::CanvasScaler* scaler) { visited += scaler != nullptr; });
  EXPECT_EQ(visited, 5);
}

// Changes the screen size once before Init() and once after it; only the second change may reach
// the canvases.
TEST_F(UIControllerTest, AResizeRefitsTheCanvasesOnlyOnceInitialised) {
  engine::Application::Step();
  engine::Screen::SetSize(1080, 2400);
  engine::Application::Step();
  EXPECT_FALSE(ui->IsIphoneX());  // not initialised yet

  // The normal size is put back before Init(). The tall flag never clears once set, so starting up
  // on the tall screen would make the check after the next resize meaningless.
  engine::Screen::SetSize(1080, 1920);
  ui->Init();
  engine::Application::RunFrames(2);
  EXPECT_FALSE(ui->IsIphoneX());
  engine::Screen::SetSize(1080, 2400);
  engine::Application::Step();
  EXPECT_TRUE(ui->IsIphoneX());
  // The canvas now matches the width: 1080 pixels are 1080 canvas units.
  engine::Application::Step();
  // Matching the height instead would give 2400 / 1920 = 1.25 here, so a factor of 1 shows that
  // the new weight is in use.
  EXPECT_NEAR(ui->ScreensCanvas->scaleFactor(), 1.f, 1e-4f);
}

TEST_F(UIControllerTest, LevelInfoLineShowsTheLevelAndOptionallyItsHash) {
  engine::TextLabel* info = UIControllerTestAccess::LevelInfoText(*ui);
  EXPECT_FALSE(info->enabled());
  ui->EnableLevelInfo(true, false);
  EXPECT_TRUE(info->enabled());
  ui->SetLevelInfo(" +sim");
  EXPECT_EQ(info->text, " +sim");  // no game manager here: no level name
  ui->EnableLevelInfo(false, true);
  EXPECT_FALSE(info->enabled());
  // With the line off, no suffix and no level name, nothing is left to show and the earlier "
  // +sim" is gone.
  ui->SetLevelInfo();
  EXPECT_EQ(info->text, "");
}

// Checks one pointer position against three states: a bare board, the click blocker and an open
// popup. The position never changes, so each new answer comes from what lies on top.
TEST_F(UIControllerTest, PointerOverUIFollowsTheRaycastTargetsUnderIt) {
  ui->Init();
  ui->ChangeScreen(ui->InGameScreen());
  engine::Application::Step();
  // The layout has to be current before the pointer is tested, because the hit test depends on
  // where the rectangles are.
  engine::Canvas::ForceUpdateCanvases();
  // The middle of the in-level screen is the board's.
  engine::Input::FeedMousePosition({540.f, 900.f});
  EXPECT_FALSE(UIController::IsPointerOverUIObject());
  ui->SetBlockClick(true);
  EXPECT_TRUE(UIController::IsPointerOverUIObject());
  ui->SetBlockClick(false);
  ui->ShowMessage("T", "D", "OK", "", nullptr);
  EXPECT_TRUE(UIController::IsPointerOverUIObject());

  // Disabling the event system leaves no current one. The pointer then counts as being over the
  // interface, so a caller that asks first keeps the click from the board.
  engine::EventSystem::current()->SetEnabled(false);
  ASSERT_EQ(engine::EventSystem::current(), nullptr);
  EXPECT_TRUE(UIController::IsPointerOverUIObject());
}

// The gameplay area starts at the bottom edge and includes the footer: 1920 - 300 = 1620 high, not
// 1380. Canvas units equal pixels at this screen size, so the layout numbers can be compared
// directly.
TEST_F(UIControllerTest, GameplayAreaIsEverythingBelowTheTopBar) {
  // No frame has run in this test, so the layout is brought up to date by hand before the
  // rectangles are read.
  engine::Canvas::ForceUpdateCanvases();
  // The top bar is 300 of 1920 canvas units, the footer 240, on a 1080 x 1920 screen.
  engine::Rect area = ui->GetGameplayArea();
  EXPECT_FLOAT_EQ(area.x, 0.f);
  EXPECT_FLOAT_EQ(area.y, 0.f);
  EXPECT_FLOAT_EQ(area.width, 1080.f);
  EXPECT_NEAR(area.height, 1620.f, 0.01f);
  engine::Rect footer = ui->GetFooterArea();
  EXPECT_NEAR(footer.y, 0.f, 0.01f);
  EXPECT_NEAR(footer.height, 240.f, 0.01f);
  EXPECT_NEAR(footer.width, 1080.f, 0.01f);
}

// ---- with the whole game scene: the board and the game manager ----

class UIGameSceneTest : public frametest::StartedGameTest {
 protected:
  // Only replaces the board's manager; the goal row follows when the test calls
  // RefreshObjectives().
  void SetObjectives(std::vector<std::shared_ptr<Objectives::ObjectiveBase>> objectives) {
    board->ObjectiveManager = std::make_shared<Objectives::ObjectiveManager>(std::move(objectives));
  }
};

// Builds the row twice, first with one objective and then with three, to cover the singular and
// plural titles and the removal of the old row.
TEST_F(UIGameSceneTest, GoalRowHasOneTilePerObjectiveBetweenItsEndPieces) {
  SetObjectives({std::make_shared<Objectives::ItemObjective>(12, TileItem::Blue)});
  ui->RefreshObjectives();
  EXPECT_EQ(UIControllerTestAccess::GoalsText(*ui)->text, "GOAL");
  EXPECT_EQ(UIControllerTestAccess::MovesText(*ui)->text, std::to_string(board->MovesLeft()));

  SetObjectives({std::make_shared<Objectives::ItemObjective>(12, TileItem::Blue),
                 std::make_shared<Objectives::SurfaceObjective>(4, Grid::Level::Cell::SurfaceGPE::Under1),
                 std::make_shared<Objectives::ItemObjective>(5, TileItem::Green)});
  ui->RefreshObjectives();
  engine::Application::Step();  // the first row's objects go at the end of the frame
  EXPECT_EQ(UIControllerTestAccess::GoalsText(*ui)->text, "GOALS");

  engine::Transform* row = UIControllerTestAccess::GoalRow(*ui);
  // Two end pieces and three tiles make 5. Without the frame stepped above, the three objects of
  // the one-goal row would still be counted, giving at least 8.
  ASSERT_EQ(row->childCount(), 5);
  EXPECT_EQ(row->GetChild(0)->gameObject()->name, "ObjectiveBGLeft");
  EXPECT_EQ(row->GetChild(4)->gameObject()->name, "ObjectiveBGRight");
  std::vector<Objectives::ObjectiveDisplay*> tiles;
  // Children 0 and 4 are the end pieces, so child i shows objective i - 1.
  for (int i = 1; i <= 3; ++i) tiles.push_back(row->GetChild(i)->gameObject()->GetComponent<Objectives::ObjectiveDisplay>());
  for (auto* tile : tiles) ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tiles[0]->TileItem(), TileItem::Blue);
  EXPECT_EQ(tiles[1]->TileItem(), TileItem::RandomColor);  // not a piece objective
  EXPECT_EQ(tiles[2]->TileItem(), TileItem::Green);
  EXPECT_EQ(tiles[2]->Objective(), board->ObjectiveManager->Objectives[2]);

  // Pieces fly to their tile, or to the coin counter when none shows their kind.
  EXPECT_EQ(ui->GetObjectiveRect(TileItem::Green), tiles[2]->Rect());
  EXPECT_EQ(ui->GetObjectiveRect(TileItem::Green), row->GetChild(3));
  engine::RectTransform* coin = ui->InGameScreen()->levelTopPanel->CoinTranform();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(ui->GetObjectiveRect(TileItem::Purple), coin);

  // Blue had a tile until now. Once the row is cleared, it falls back to the coin counter just as
  // Purple did.
  ui->CleanOldObjectives();
  engine::Application::Step();
  EXPECT_EQ(row->childCount(), 0);
  EXPECT_EQ(ui->GetObjectiveRect(TileItem::Blue), coin);
}

TEST_F(UIGameSceneTest, PlayLoadsTheLevelBeforeShowingTheInLevelScreenAndLeavingReturnsToTheMenu) {
  int loads = 0;
  // Starts as true, so the check below passes only if the handler ran and found the in-level
  // screen hidden.
  bool ingameShownAtLoad = true;
  board->OnLevelLoaded.Subscribe([&] {
    ++loads;
    ingameShownAtLoad = ui->InGameScreen()->gameObject()->activeSelf();
  });
  // Set by hand to show that starting a level clears the failure of the previous one.
  board->IsLevelFailed = true;
  engine::Application::RunFrames(30);
  ui->PlayLevel();
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(ingameShownAtLoad);
  EXPECT_FALSE(board->IsLevelFailed);
  EXPECT_TRUE(ui->InGameScreen()->gameObject()->activeSelf());
  EXPECT_TRUE(ui->MainMenuScreen()->gameObject()->activeSelf());  // fading out
  EXPECT_EQ(game->Save()->LevelIndex, 1);

  RunSeconds(0.4f);
  ui->PlayLevel();
  EXPECT_EQ(loads, 1);
  RunSeconds(0.2f);  // 0.6 s after the accepted one
  EXPECT_FALSE(ui->MainMenuScreen()->gameObject()->activeSelf());
  // The in-level screen is already showing, yet an accepted request loads the level again, so the
  // count goes to 2.
  ui->PlayLevel();
  EXPECT_EQ(loads, 2);

  board->OnLevelExited.Invoke();
  // Leaving a level has switched both screens by the time Invoke() returns; no frames are run
  // here, unlike the fade on the way in.
  EXPECT_TRUE(ui->MainMenuScreen()->gameObject()->activeSelf());
  EXPECT_FALSE(ui->InGameScreen()->gameObject()->activeSelf());
}

// Builds the line up part by part: the level name, then " : " and the hash, then the caller's
// suffix. EnableLevelInfo() rewrites the text itself, so the first two checks need no
// SetLevelInfo().
TEST_F(UIGameSceneTest, LevelInfoNamesTheCurrentLevel) {
  game->RefreshLevelNameAndHash();
  // With an empty name the comparisons below could pass without showing anything.
  ASSERT_FALSE(game->CurrentLevelFile().empty());
  engine::TextLabel* info = UIControllerTestAccess::LevelInfoText(*ui);
  ui->EnableLevelInfo(true, false);
  EXPECT_EQ(info->text, game->CurrentLevelFile());
  ui->EnableLevelInfo(true, true);
  EXPECT_EQ(info->text, game->CurrentLevelFile() + " : " + game->CurrentLevelHash());
  ui->SetLevelInfo(" (sim)");
  EXPECT_EQ(info->text, game->CurrentLevelFile() + " : " + game->CurrentLevelHash() + " (sim)");
  // Turning the line off drops the hash too, even though the second argument asks for it, so only
  // the name remains.
  ui->EnableLevelInfo(false, true);
  ui->SetLevelInfo();
  EXPECT_EQ(info->text, game->CurrentLevelFile());
}

TEST_F(UIGameSceneTest, ScriptsReachTheControllerAndItsMessagePopup) {
  // A script error is caught here so that the failure carries the script's full message.
  try {
    ZibScript::Script("using UI.*; UIController.Instance.ShowMessage(\"From\", \"a script\", \"OK\", \"\");").Run();
  } catch (const ZibScript::ScriptError& e) {
    FAIL() << e.FullMessage();
  }
  UI::PopUpInfo* popup = nullptr;
  ASSERT_TRUE(UIController::TryGetOpenedPopUp(popup));
  EXPECT_EQ(popup->TitleText->text, "From");
  ZibScript::Script("using UI.*; UIController.Instance.CloseAllPopUps();").Run();
  // Closing may take some frames to play out, so the popup is only expected to be gone after
  // these.
  engine::Application::RunFrames(30);
  EXPECT_FALSE(UIController::IsPopupOpened());

  // Popups by type argument, and a script function as the answer.
  game->FirstRetryPrice = 0;
  ZibScript::Script(
      "using UI.*; var p = UIController.Instance.InstantiatePopUp<PopUpInfo>();"
      "p.Open(\"T\", \"D\", \"OK\", \"No\", (bool ok) => { GameManager.Instance.FirstRetryPrice = ok ? 1 : 2; });"
      "p.CloseWithResult(false);")
      .Run();
  EXPECT_EQ(game->FirstRetryPrice, 2);
  ZibScript::Script("using UI.*; UIController.Instance.InstantiatePopUp<PopUpSettings>().Open(true);").Run();
  EXPECT_NE(UI::PopUpSettings::Current(), nullptr);
}

}  // namespace
