/*
 * Drives a LevelView through the engine's own objects and frames: loading, replaying, winning,
 * losing, leaving and editing a level, and mapping points to cells. Every test starts from a fresh
 * board in a new data folder, with the process-wide state, time scale and tweens reset. Most tests
 * load a blank level with a fixed seed, subscribe to the board's events, call it, and compare the
 * events with its state. Those that depend on the player's save first create a game manager and
 * let one frame run. A derived fixture adds a camera rig for the pointer tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/CameraRig.h"
#include "board/CellView.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/TutoStep.h"
#include "tests/support/DataFolder.h"
#include "tests/support/ProcessState.h"

namespace Grid {
// Reads internal load and end state that the tests compare but do not change. It is declared in
// namespace Grid, outside the unnamed namespace, so that it can be named as
// Grid::LevelViewTestAccess from other places.
struct LevelViewTestAccess {
  static int FavoredColor(const LevelView& board) { return board._load._favoredColor; }
  static int FavoredColorPercent(const LevelView& board) { return board._load._favoredColorPercent; }
  static int InitialPreciseCount(const LevelView& board) { return board._end._initialPreciseObjectivesCount; }
};
}  // namespace Grid

namespace {

using Grid::Level;
using Grid::LevelView;
using TileItem = Level::Cell::TileItem;
using CellType = Level::Cell::CellType;

// The fixture keeps a plain pointer to the board and never deletes it; the component belongs to
// its game object. State that outlives a single test is reset both before and after, so tests can
// run in any order.
class LevelViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own folder, so a save written by one test is not read by the next.
    _dir = UseNewDataFolder("board");
    ResetProcessStateForTests();
    engine::TweenManager::Reset();
    engine::Time::SetTimeScale(1.f);
    board = engine::GameObject::Create("Board")->AddComponent<LevelView>();
  }
  void TearDown() override {
    ResetProcessStateForTests();
    engine::Time::SetTimeScale(1.f);
    engine::TweenManager::Reset();
    std::error_code ec;
    // The folder is removed last, after the state has been reset. Passing an error code keeps a
    // failed removal from throwing out of TearDown.
    std::filesystem::remove_all(_dir, ec);
  }

  // A blank level: every cell inside, row 0 entrances, the six colours.
  static std::shared_ptr<Level> Blank(int width, int height) { return std::make_shared<Level>(width, height); }

  // A game manager that has read its save, its start-up left waiting for the configuration.
  GameManager* MakeGame() {
    engine::GameObject* object = engine::GameObject::Create("GameManager");
    // The object is inactive while the component is added, so LevelView can be assigned before
    // activation starts the manager.
    object->SetActive(false);
    auto* game = object->AddComponent<GameManager>();
    game->LevelView = board;
    object->SetActive(true);
    // One frame has to pass before the save can be used; callers read Save() right after this.
    engine::Application::RunFrames(1);
    return game;
  }

  LevelView* board = nullptr;

 private:
  std::filesystem::path _dir;
};

TEST_F(LevelViewTest, StartsWithItsDefaults) {
  EXPECT_EQ(board->Seed(), 1);
  EXPECT_EQ(board->Level(), nullptr);
  EXPECT_EQ(board->MovesLeft(), 0);
  EXPECT_EQ(board->MovesMade(), 0);
  EXPECT_TRUE(board->HintEnabled);
  EXPECT_FALSE(board->IsPlaying());
  EXPECT_FALSE(board->IsLevelWin());
  EXPECT_FALSE(board->IsLevelFailed);
  EXPECT_EQ(board->FailCount, 0);
  EXPECT_EQ(board->NBMoves, 20);
  EXPECT_FLOAT_EQ(board->PathMinDelayToDestroy, 0.05f);
  EXPECT_EQ(board->LevelCreationAvailableItems,
            (std::vector<TileItem>{TileItem::Purple, TileItem::Blue, TileItem::Green, TileItem::Yellow, TileItem::Pink,
                                   TileItem::Orange}));
  EXPECT_EQ(LevelView::LastHurraPowerUps(), (std::vector<TileItem>{TileItem::BombPU, TileItem::BombPU,
                                                                    TileItem::FireworkHPU, TileItem::FireworkVPU}));
  EXPECT_FALSE(LevelView::InstantPlay);
  EXPECT_FALSE(board->IsBoardStable());
  EXPECT_FALSE(board->HasHint());
  // A lookup before the first load must give null and not touch a grid that does not exist.
  EXPECT_EQ(board->GetCellView(0, 0), nullptr);  // no level, no cells
  // The board's console commands exist from its creation and leave with it.
  EXPECT_TRUE(engine::Console::Has("ResetCurrentLevel"));
  EXPECT_TRUE(engine::Console::Has("GetPreciseObjectives"));
  // The board pointer is dead after this line; only the console may be asked from here on.
  engine::DestroyImmediate(board->gameObject());
  EXPECT_FALSE(engine::Console::Has("ResetCurrentLevel"));
}

TEST_F(LevelViewTest, CellLookupsStopAtTheGridEdges) {
  // The second argument is a move budget, where 0 keeps the level's own count, and the third is
  // the seed.
  board->Load(Blank(4, 3), 0, 5);
  struct Case {
    int x, y;
    bool found;
  };
  // On a 4x3 grid the valid columns are 0 to 3 and the rows 0 to 2, so 4 and 3 are the first
  // values past each end and (3, 2) is the last cell.
  for (const Case& c : std::vector<Case>{{-1, 0, false}, {4, 0, false}, {0, 3, false}, {0, -1, false}, {0, 0, true},
                                          {3, 2, true}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Grid::CellView* cell = board->GetCellView(c.x, c.y);
    EXPECT_EQ(cell != nullptr, c.found);
    // All three lookups have to agree, also when the answer is null.
    EXPECT_EQ(board->GetCellAtPosition(c.x, c.y), cell);
    EXPECT_EQ(board->GetCellView(engine::Vector2Int(c.x, c.y)), cell);
    if (!cell) continue;
    EXPECT_EQ(cell->gameObject()->name, std::to_string(c.x) + "_" + std::to_string(c.y));
    EXPECT_EQ(cell->Cell.get(), board->Level()->Cells.Get(c.x, c.y).get());
    // World y is the negated row: cell (3, 2) stands at (3, -2, 0).
    EXPECT_EQ(cell->transform()->position(), engine::Vector3(static_cast<float>(c.x), static_cast<float>(-c.y), 0.f));
  }
}

TEST_F(LevelViewTest, WorldPointsFindTheirCellThroughTheBoardsFrame) {
  board->Load(Blank(4, 3), 0, 5);
  board->transform()->SetPosition(engine::Vector3(10.f, 5.f, 0.f));
  // The board's position is taken off first: (12.5, 3.5) becomes (2.5, -1.5), which is column 2
  // and row 1. The cells are one unit wide and start at their own position, not half a unit before
  // it.
  EXPECT_EQ(board->GetCellAtPosition(engine::Vector3(12.5f, 3.5f, 0.f)), board->GetCellView(2, 1));
  EXPECT_EQ(board->GetCellAtPosition(engine::Vector3(10.f, 5.f, 0.f)), board->GetCellView(0, 0));
  // Just above the top row is row -1: off the board.
  EXPECT_EQ(board->GetCellAtPosition(engine::Vector3(10.5f, 5.2f, 0.f)), nullptr);
}

TEST_F(LevelViewTest, AreaIsEmptyCountsOnlyInsideCells) {
  auto level = Blank(4, 4);
  level->Cells(2, 2).Type = CellType::Outside;
  level->Cells(3, 2).Type = CellType::Outside;
  board->Load(level, 0, 5);
  // The arguments are x, y, width and height. This area spans columns and rows -3 to -2, so no
  // cell is touched.
  EXPECT_TRUE(board->AreaIsEmpty(-3, -3, 2, 2));  // wholly off the grid
  EXPECT_TRUE(board->AreaIsEmpty(4, 0, 3, 4));
  // Covers columns 2 to 4 of row 2: two outside cells and one position past the edge, neither of
  // which counts.
  EXPECT_TRUE(board->AreaIsEmpty(2, 2, 3, 1));  // outside cells and the edge beyond
  // Column 1 of row 2 is an inside cell, and one is enough.
  EXPECT_FALSE(board->AreaIsEmpty(1, 2, 2, 1));
  EXPECT_FALSE(board->AreaIsEmpty(-1, -1, 2, 2));  // one inside corner
}

TEST_F(LevelViewTest, DelayedCallRunsAtOnceUnderInstantPlay) {
  LevelView::InstantPlay = true;
  int calls = 0;
  // The callback runs before DelayedCall returns, with no frame in between, so the tween handed
  // back is already inactive.
  engine::Tween tween = LevelView::DelayedCall(3.f, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(LevelViewTest, DelayedCallWaitsOnScaledTimeAndDiesWithItsLink) {
  // Steps of 0.02 s at half speed advance game time by 0.01 s a frame, so 8 frames stay below the
  // delay of 0.1 s and 4 more pass it. Unscaled time would reach it after 5 frames.
  engine::Application::UseFixedStep(0.02f);
  engine::Time::SetTimeScale(0.5f);
  int calls = 0;
  engine::Tween tween = LevelView::DelayedCall(0.1f, [&] { ++calls; });
  EXPECT_EQ(tween.id(), "Gameplay");
  engine::Application::RunFrames(8);  // 0.08 s of game time
  EXPECT_EQ(calls, 0);
  engine::Application::RunFrames(4);
  EXPECT_EQ(calls, 1);

  // The linked object is destroyed before the delay is over. The 20 frames are worth 0.2 s, twice
  // the delay, so the call would have come if it had survived.
  engine::GameObject* linked = engine::GameObject::Create("Linked");
  LevelView::DelayedCall(0.1f, [&] { ++calls; }, linked);
  engine::DestroyImmediate(linked);
  engine::Application::RunFrames(20);
  EXPECT_EQ(calls, 1);
}

TEST_F(LevelViewTest, MatchIdsCountUpAcrossLoads) {
  const int first = LevelView::NextMatchId();
  // The counter is shared by the process, so its starting value depends on what ran earlier; only
  // the steps from it are compared. A load neither resets it nor uses up a number.
  EXPECT_GE(first, 1);
  board->Load(Blank(3, 3), 0, 5);
  EXPECT_EQ(LevelView::NextMatchId(), first + 1);
  EXPECT_EQ(LevelView::NextMatchId(), first + 2);
}

TEST_F(LevelViewTest, LoadRaisesLevelLoadedOnceBeforePlayStarts) {
  std::vector<std::string> order;
  // Each flag starts at the value that would fail the test, so an event that never comes cannot
  // pass.
  bool sawCells = false, sawObjectives = false, playingDuringEvent = true;
  board->OnLevelLoaded.Subscribe([&] {
    order.push_back("first");
    sawCells = board->GetCellView(0, 0) != nullptr;
    sawObjectives = board->ObjectiveManager != nullptr;
    playingDuringEvent = board->IsPlaying();
  });
  board->OnLevelLoaded.Subscribe([&] { order.push_back("second"); });

  auto level = Blank(3, 3);
  level->NbMoves = 12;
  board->Load(level, 0, 5);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(sawCells);
  EXPECT_TRUE(sawObjectives);
  EXPECT_FALSE(playingDuringEvent);
  EXPECT_TRUE(board->IsPlaying());
  EXPECT_EQ(board->MovesLeft(), 12);
  // Passing 0 as the budget keeps the 12 moves set on the level.
  EXPECT_EQ(board->NBMoves, 12);

  // A move budget from the level list replaces the level's; a replay raises nothing.
  board->Load(Blank(2, 2), 25, 5, Grid::LevelDifficulty::Hard);
  EXPECT_EQ(board->Level()->NbMoves, 25);
  EXPECT_EQ(board->Level()->Difficulty, Grid::LevelDifficulty::Hard);
  EXPECT_EQ(board->GetCellView(2, 2), nullptr);  // the first level's cells are gone
  board->ResetCurrentLevel();
  // Two subscribers and two loads make four entries; the replay has added none.
  EXPECT_EQ(order.size(), 4u);
}

TEST_F(LevelViewTest, LoadDrawsASeedOnlyWhenNoneIsGiven) {
  board->Load(Blank(2, 2), 0, 12);
  EXPECT_EQ(board->Seed(), 12);
  // Both 0 and -1 mean that no seed is given. The drawn value is random, so each is tried three
  // times and only its range, 1 to 29, is checked.
  for (int seed : {0, -1, 0, -1, 0, -1}) {
    board->Load(Blank(2, 2), 0, seed);
    EXPECT_GE(board->Seed(), 1);
    EXPECT_LE(board->Seed(), 29);
  }
  board->ResetCurrentLevel(7);
  EXPECT_EQ(board->Seed(), 7);
  // In a replay -1 keeps the current seed, where the same value passed to Load draws a new one.
  board->ResetCurrentLevel(-1);
  EXPECT_EQ(board->Seed(), 7);
}

TEST_F(LevelViewTest, FavoredColorFollowsTheAttemptCount) {
  // The attempt count is read from the game manager's save, so one has to exist before the board
  // loads.
  GameManager* game = MakeGame();
  ASSERT_NE(game->Save(), nullptr);
  struct Case {
    int attempts, percent, color;
  };
  // Seed 7 over the six colours of a blank level picks index 1 (Green).
  for (const Case& c : std::vector<Case>{{1, 0, -1}, {4, 5, 1}, {5, 10, 1}, {9, 20, 1}}) {
    SCOPED_TRACE(c.attempts);
    // Has to be set before Load, which is where the favoured colour is chosen.
    game->Save()->Attempts = c.attempts;
    engine::LogCapture log;
    board->Load(Blank(3, 3), 0, 7);
    EXPECT_EQ(Grid::LevelViewTestAccess::FavoredColorPercent(*board), c.percent);
    EXPECT_EQ(Grid::LevelViewTestAccess::FavoredColor(*board), c.color);
    // The message is logged exactly when a colour was chosen, so the first case must not show it.
    EXPECT_EQ(log.Contains("Favored color"), c.color >= 0);
    if (c.attempts == 4) {
      EXPECT_TRUE(log.Contains("Attempt 4 - Favored color: Green +5%"));
    }
  }
  // A level without colours has none to favour, and loading it does not fail.
  game->Save()->Attempts = 6;
  auto level = Blank(2, 2);
  level->AvailableColors.clear();
  board->Load(level, 0, 7);
  EXPECT_EQ(Grid::LevelViewTestAccess::FavoredColor(*board), -1);
}

TEST_F(LevelViewTest, WinLossAndExtraMoves) {
  int completed = 0, failed = 0;
  // The checks inside the handlers show that the board's state is already settled when the event
  // is raised.
  board->OnLevelCompleted.Subscribe([&] {
    ++completed;
    EXPECT_FALSE(board->IsPlaying());
    EXPECT_TRUE(board->IsLevelWin());
  });
  board->OnLevelFailed.Subscribe([&] {
    ++failed;
    EXPECT_FALSE(board->IsPlaying());
    EXPECT_TRUE(board->IsLevelFailed);
  });
  auto level = Blank(3, 3);
  level->NbMoves = 10;
  board->Load(level, 0, 5);

  board->LevelFailed();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(board->FailCount, 1);
  board->AddMove(5);
  // The 5 extra moves are added to the 10 still left while the level is failed, before play
  // continues.
  EXPECT_EQ(board->MovesLeft(), 15);
  board->ContinueLevel();
  EXPECT_TRUE(board->IsPlaying());
  board->LevelFailed();
  // Continuing keeps the earlier loss, so the second one in the same level makes 2.
  EXPECT_EQ(board->FailCount, 2);

  // A replay keeps the losses; a new load starts them again.
  board->ResetCurrentLevel(3);
  EXPECT_EQ(board->FailCount, 2);
  EXPECT_TRUE(board->IsPlaying());
  EXPECT_EQ(board->MovesMade(), 0);
  board->LevelCompleted();
  EXPECT_EQ(completed, 1);
  board->Load(Blank(3, 3), 0, 5);
  EXPECT_EQ(board->FailCount, 0);
  EXPECT_FALSE(board->IsLevelWin());
}

TEST_F(LevelViewTest, LastMovesCompleteOncePerAttempt) {
  int raised = 0;
  board->OnLastMovesCompleted.Subscribe([&] { ++raised; });
  board->Load(Blank(3, 3), 0, 5);
  board->CompleteLastMoves();
  board->CompleteLastMoves();
  EXPECT_EQ(raised, 1);
  // A replay is a new attempt, with a bonus of its own to end.
  board->ResetCurrentLevel();
  board->CompleteLastMoves();
  EXPECT_EQ(raised, 2);
}

TEST_F(LevelViewTest, ExitRaisesLevelExitedOnAnEmptyBoard) {
  GameManager* game = MakeGame();
  // Set beforehand so that the check after ExitLevel can show that leaving clears it.
  game->SetEditorChangeLevel(true);
  board->Load(Blank(3, 3), 0, 5);
  bool emptyDuringEvent = false;
  board->OnLevelExited.Subscribe([&] {
    // The level and its cells must already be gone when the listeners run, so a listener must not
    // expect to read the level it left.
    emptyDuringEvent = board->Level() == nullptr && board->GetCellView(0, 0) == nullptr;
  });
  board->ExitLevel();
  EXPECT_TRUE(emptyDuringEvent);
  EXPECT_FALSE(game->EditorChangeLevel());
  // A frame passes before the children are counted, so the scene objects need not be gone the
  // moment ExitLevel returns.
  engine::Application::RunFrames(1);
  EXPECT_EQ(board->transform()->Find("Cells")->childCount(), 0);
}

TEST_F(LevelViewTest, PathLengthIsReportedOnEveryChange) {
  board->Load(Blank(3, 3), 0, 5);
  std::vector<int> lengths;
  board->OnPathCountChanged.Subscribe([&](int n) { lengths.push_back(n); });
  board->AddToCurrentItemPath(board->GetCellView(0, 0));
  board->AddToCurrentItemPath(board->GetCellView(1, 0));
  board->RemoveLastFromCurrentItemPath();
  board->AddToCurrentItemPath(board->GetCellView(1, 1));
  board->ClearPath();
  // One entry for each call: two additions give 1 and 2, the removal gives 1, the next addition
  // gives 2, and clearing gives 0.
  EXPECT_EQ(lengths, (std::vector<int>{1, 2, 1, 2, 0}));
}

TEST_F(LevelViewTest, PreciseProgressCountsColourObjectivesSinceTheFill) {
  auto level = Blank(3, 3);
  level->SerializedItemObjectives.push_back(std::make_shared<Objectives::ItemObjective>(8, TileItem::Pink));
  board->Load(level, 0, 5);
  EXPECT_EQ(Grid::LevelViewTestAccess::InitialPreciseCount(*board), 8);
  EXPECT_EQ(board->PreciseProgress(), 0);
  // Taken from the board's objective manager, since progress is measured on the objectives in
  // play.
  auto objective = board->ObjectiveManager->GetObjective(TileItem::Pink);
  ASSERT_NE(objective, nullptr);
  objective->Increment(1);
  EXPECT_EQ(board->PreciseProgress(), 12);  // 12.5 rounds to even
  // Now 3 of the 8 pieces are done in total, as the percentage counts from the start of the
  // attempt.
  objective->Increment(2);
  EXPECT_EQ(board->PreciseProgress(), 38);  // 37.5 rounds to even
  // A replay measures against its own fresh objectives, not the last attempt's progress.
  board->ResetCurrentLevel();
  EXPECT_EQ(board->PreciseProgress(), 0);
  EXPECT_EQ(Grid::LevelViewTestAccess::InitialPreciseCount(*board), 8);

  board->Load(Blank(3, 3), 0, 5);
  EXPECT_EQ(board->PreciseProgress(), 100);  // nothing to clear
}

// A level counts as a tutorial when it has a power-up objective or shows the hand; either one is
// enough.
TEST_F(LevelViewTest, TutorialTestsFollowTheObjectivesAndTheHand) {
  auto level = Blank(3, 3);
  level->SerializedItemObjectives.push_back(std::make_shared<Objectives::ItemObjective>(1, TileItem::BombPU));
  board->Load(level, 0, 5);
  EXPECT_TRUE(board->HasPUObjective());
  EXPECT_FALSE(board->IsCurrentLevelWithoutTuto());

  // This level has no power-up objective, so the hand alone decides the checks that follow.
  auto handLevel = Blank(3, 3);
  handLevel->TutoHand = true;
  board->Load(handLevel, 0, 5);
  EXPECT_FALSE(board->HasPUObjective());  // the cache went with the load
  EXPECT_FALSE(board->IsCurrentLevelWithoutTuto());
  TutoStep step;
  // A step that hides the hand removes the last reason to treat the level as a tutorial, until
  // ResetTutoHand shows it again.
  step.ShowTutoHand = false;
  board->SetUpTutoStep(step);
  EXPECT_TRUE(board->IsCurrentLevelWithoutTuto());
  board->ResetTutoHand();
  EXPECT_TRUE(board->TutoHand);
}

TEST_F(LevelViewTest, EditorLevelsAreBlankAndResizedOnlyWhenTheSizeChanges) {
  board->CreateEmpty(5, 6);
  ASSERT_NE(board->Level(), nullptr);
  EXPECT_EQ(board->Level()->Width(), 5);
  EXPECT_EQ(board->Level()->Height(), 6);
  EXPECT_EQ(board->Level()->NbMoves, 50);
  int loads = 0;
  // Subscribed after CreateEmpty, so that any load done there is not counted.
  board->OnLevelLoaded.Subscribe([&] { ++loads; });
  board->Resize(5, 6);
  EXPECT_EQ(loads, 0);
  board->Resize(4, 6);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(board->Level()->Width(), 4);
  // In a 4x6 grid (3, 5) is the last cell. Column 4 existed before the resize and must be gone.
  EXPECT_NE(board->GetCellView(3, 5), nullptr);
  EXPECT_EQ(board->GetCellView(4, 5), nullptr);
}

// ---- the pointer on the board plane ----

class MouseToWorldTest : public LevelViewTest {
 protected:
  void SetUp() override {
    // The base must run first: it resets the process state and creates the board, and the rig
    // added afterwards has to survive.
    LevelViewTest::SetUp();
    engine::GameObject* rigObject = engine::GameObject::Create("Rig");
    rig = rigObject->AddComponent<CameraRig>();
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera", rigObject->transform());
    camera = cameraObject->AddComponent<engine::Camera>();
    rig->Camera = camera;
    camera->orthographicSize = 5.f;
    // A fixed aspect keeps the result independent of the window size.
    camera->SetAspect(0.5f);
  }
  CameraRig* rig = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(MouseToWorldTest, GivesTheBoardPointUnderTheScreenPoint) {
  // The screen point is worked out once, from the camera's starting place, and then mapped back
  // from two distances. Both must return the same board point, so the camera's distance must not
  // affect the result.
  const engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3(1.5f, -2.f, 0.f));
  for (float distance : {10.f, 50.f}) {
    camera->transform()->SetPosition(engine::Vector3(0.f, 0.f, -distance));
    const engine::Vector2 p = board->MouseToWorld(engine::Vector2(screen.x, screen.y));
    EXPECT_NEAR(p.x, 1.5f, 1e-4f);
    EXPECT_NEAR(p.y, -2.f, 1e-4f);
  }
}

TEST_F(MouseToWorldTest, MissesGiveTheOrigin) {
  // Looking along the board plane.
  camera->transform()->SetPosition(engine::Vector3(3.f, 3.f, -10.f));
  // Turned by 90 degrees, the view runs parallel to the plane z = 0 and never meets it, so there
  // is no distance to divide out.
  camera->transform()->SetEulerAngles(engine::Vector3(0.f, 90.f, 0.f));
  EXPECT_EQ(board->MouseToWorld(engine::Vector2(100.f, 100.f)), engine::Vector2(0.f, 0.f));
  // Looking away from it.
  camera->transform()->SetEulerAngles(engine::Vector3(0.f, 180.f, 0.f));
  // From z = -10 the camera now faces away, so the plane is met only behind it. Such a hit has to
  // count as a miss; otherwise a point on the board would come back.
  EXPECT_EQ(board->MouseToWorld(engine::Vector2(100.f, 100.f)), engine::Vector2(0.f, 0.f));
}

}  // namespace
