// The tutorials of the shipped levels through the real game scene: the bars make way for the
// overlays, the grid display dims around the board, and the hand shows a step's path.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "LevelRoadSupport.h"
#include "board/CameraRig.h"
#include "engine/Console.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "gameplay/TiledSurface.h"
#include "tests/board/SmallBoard.h"
#include "engine/canvas/Image.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SortingGroup.h"
#include "frame/ApparitionValues.h"
#include "frame/Save.h"
#include "ui/BoostPanel.h"
#include "ui/GridDisplay.h"
#include "ui/LevelTopPanel.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/TutoHand.h"
#include "ui/UIMarieLouise.h"
#include "ui/UITutoSetter.h"

namespace {

using UI::RuzizAdodedIvoriva;
using TileItem = Grid::Level::Cell::TileItem;
using Cells = std::set<std::pair<int, int>>;

class TutorialRoadTest : public uitest::LevelRoadTest {
 protected:
  // The level at `index` of the list, started from the menu as a player does.
  void PlayLevelAt(int index) {
    game->Save()->LevelIndex = index;
    UI::PopUpLevelObjective* popup = TapPlay();
    ASSERT_NE(popup, nullptr);
    StartLevel(popup);
    ASSERT_EQ(Opened<UI::PopUpLevelObjective>(), nullptr);
    ASSERT_TRUE(game->IsLevelReady());
  }
  RuzizAdodedIvoriva* Overlays() const { return game->RuzizAdodedIvoriva.Get(); }
  bool BarsShown() const { return Screen()->levelTopPanel->IsDisplayed() && Screen()->BoostPanel->IsDisplayed(); }
  bool BarsHidden() const { return !Screen()->levelTopPanel->IsDisplayed() && !Screen()->BoostPanel->IsDisplayed(); }
  engine::Vector3 ScreenPoint(Grid::CellView* cell) const {
    return CameraRig::Instance()->Camera->WorldToScreenPoint(cell->transform()->position());
  }
  engine::Vector2 ScreenOf(engine::Vector2Int at) const {
    const engine::Vector3 p = ScreenPoint(board->GetCellView(at));
    return {p.x, p.y};
  }
  // Pressed on the first cell, a few frames over each next one, then released.
  void Drag(const std::vector<engine::Vector2Int>& cells) {
    input.Press(ScreenOf(cells.front()));
    engine::Application::Step();
    for (size_t i = 1; i < cells.size(); ++i) {
      const engine::Vector2 from = input.position(), to = ScreenOf(cells[i]);
      for (int s = 1; s <= 3; ++s) {
        input.MoveTo(engine::Vector2::Lerp(from, to, static_cast<float>(s) / 3.f));
        engine::Application::Step();
      }
    }
    input.Release();
    engine::Application::Step();
  }
  // Frames until the test holds, at most `seconds` of game time.
  static bool WaitFor(const std::function<bool()>& holds, float seconds) {
    const float end = engine::Time::time() + seconds;
    while (!holds()) {
      if (engine::Time::time() > end) return false;
      engine::Application::Step();
    }
    return true;
  }
  bool StepShown(int index) const {
    return Overlays()->InGameplayTuto() && Overlays()->CurrentTutoStepIndex() == index;
  }
  Cells MaskHoles() const { return boardtest::MaskHoles(*board); }
  bool MaskShown() const { return board->TutoMask->gameObject()->activeSelf(); }
  // The cells the hand passes over during `seconds`, in order, each once per visit.
  std::vector<engine::Vector2Int> HandCells(float seconds) const {
    UI::TutoHand* hand = ui->TutoHand();
    std::vector<engine::Vector2Int> visited;
    const float end = engine::Time::time() + seconds;
    while (engine::Time::time() < end) {
      engine::Application::Step();
      if (!hand->IsActive()) continue;
      const engine::Vector3 at = hand->transform()->position();
      for (int x = 0; x < board->Level()->Width(); ++x) {
        for (int y = 0; y < board->Level()->Height(); ++y) {
          const engine::Vector3 p = ScreenPoint(board->GetCellView(x, y));
          if (std::abs(p.x - at.x) > 8.f || std::abs(p.y - at.y) > 8.f) continue;
          if (visited.empty() || visited.back() != engine::Vector2Int(x, y)) visited.emplace_back(x, y);
        }
      }
    }
    return visited;
  }
  // One stroke of the hand over a path: its cells, neighbours one after the other.
  static bool IsPathThrough(const std::vector<engine::Vector2Int>& visited, const Cells& cells) {
    if (visited.size() != cells.size() || CellsOf(visited) != cells) return false;
    for (size_t i = 1; i < visited.size(); ++i) {
      if (std::abs(visited[i].x - visited[i - 1].x) > 1 || std::abs(visited[i].y - visited[i - 1].y) > 1) return false;
    }
    return true;
  }
  static Cells CellsOf(const std::vector<engine::Vector2Int>& cells) {
    Cells set;
    for (const engine::Vector2Int& c : cells) set.insert({c.x, c.y});
    return set;
  }
};

TEST_F(TutorialRoadTest, AnElementIntroductionDimsAroundTheBoardUntilTapped) {
  PlayLevelAt(11);  // where the bushes first grow
  const TutoGPEData* data = nullptr;
  ASSERT_TRUE(game->ApparitionValues()->IsGPETutoApparitionLevel("Level_11", data));
  ASSERT_EQ(data->Mode, Mode::UnderGPE);
  EXPECT_TRUE(game->InTuto());
  EXPECT_TRUE(Overlays()->HasTutoUI());
  EXPECT_TRUE(board->IsInTuto());
  EXPECT_TRUE(BarsHidden());
  UI::UIMarieLouise* overlay = Overlays()->GPETutoSetter()->GetComponentInChildren<UI::UIMarieLouise>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->CaptionText()->text, RuzizAdodedIvoriva::PrettyPrintCaption(data->Caption));

  // The board's group goes under the raised bushes; the bars' pictures dim, what is tapped does not.
  UI::GridDisplay* grid = UI::GridDisplay::Instance();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->SortingGroup->sortingLayerName, "UnderFrontItems");
  RunSeconds(0.6f);
  const float dim = grid->DimmValue;
  EXPECT_EQ(grid->DimmableUIMaterial->color(), engine::Color(dim, dim, dim, 1.f));
  EXPECT_FLOAT_EQ(grid->FadeBackground->material()->color().a, UI::GridDisplay::BACKGROUND_ALPHA);
  auto* header = Screen()->levelTopPanel->panel->GetComponent<engine::Image>();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->material, grid->DimmableUIMaterial);
  EXPECT_EQ(Screen()->settingsButton->GetComponent<engine::Image>()->material, nullptr);

  ASSERT_TRUE(overlay->IsClickable());
  input.Tap({40.f, 40.f});  // on the mat, away from the window
  engine::Application::Step();
  RunSeconds(0.3f);
  EXPECT_FALSE(game->InTuto());
  EXPECT_FALSE(Overlays()->HasTutoUI());
  EXPECT_FALSE(board->IsInTuto());  // the level has no gameplay tutorial
  EXPECT_TRUE(BarsShown());
  EXPECT_EQ(grid->SortingGroup->sortingLayerName, "Default");
  EXPECT_EQ(grid->DimmableUIMaterial->color(), engine::Color::white);
  EXPECT_FLOAT_EQ(grid->FadeBackground->material()->color().a, 0.f);
}

TEST_F(TutorialRoadTest, TheFirstLevelsStepsTakeTheBarsAwayAndTheHandDrawsTheStepsPath) {
  PlayLevelAt(1);
  const TutoGameplay* tutorial = game->TutoGameplay();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->LevelOfApparition, "Level_1_tuto");
  const TutoStep* step = nullptr;
  ASSERT_TRUE(tutorial->GetTutoStep(0, step));
  std::vector<Grid::CellView*> path;
  for (const engine::Vector2Int& p : step->ConcernedCellsPositions) path.push_back(board->GetCellView(p));
  // The step's cells are the group the hint picks on the designed board.
  board->FindBestHint(false);
  ASSERT_TRUE(board->HasHint());
  for (Grid::CellView* cell : path) {
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->MatchSize(), 3);
    EXPECT_EQ(cell->FirstInCluster(), path.front()->FirstInCluster());
  }

  ASSERT_TRUE(game->RefreshGamePlayTuto(0));
  EXPECT_TRUE(Overlays()->InGameplayTuto());
  EXPECT_TRUE(BarsHidden());
  UI::TutoHand* hand = ui->TutoHand();
  hand->ShowPath(path);
  EXPECT_TRUE(hand->IsActive());
  EXPECT_NEAR(hand->transform()->position().x, ScreenPoint(path.front()).x, 1.f);
  EXPECT_NEAR(hand->transform()->position().y, ScreenPoint(path.front()).y, 1.f);

  // The next step closes this one: its hand is put away at once and the bars stay away, until
  // the new step's hint brings the hand back.
  RunSeconds(0.5f);
  ASSERT_TRUE(game->RefreshGamePlayTuto(1));
  EXPECT_EQ(Overlays()->CurrentTutoStepIndex(), 1);
  EXPECT_TRUE(BarsHidden());
  RunSeconds(0.3f);
  EXPECT_FALSE(hand->IsActive());
  EXPECT_TRUE(WaitFor([hand] { return hand->IsActive(); }, 1.f));
  Overlays()->HideGameplayTutorialMarieLouise(false);
  EXPECT_TRUE(BarsShown());

  // A loop waiting to come back when the level is built again finds its cells gone.
  hand->ShowPath(path);
  RunSeconds(2.5f);
  ASSERT_FALSE(hand->IsActive());
  game->ReloadLevel();
  for (int i = 0; i < 30; ++i) {
    RunSeconds(0.1f);
    ASSERT_FALSE(hand->IsActive()) << i;
  }
}

TEST_F(TutorialRoadTest, TheFirstTutorialLevelIsPlayedThroughItsStepsToTheWin) {
  PlayLevelAt(1);
  const TutoGameplay* tutorial = game->TutoGameplay();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_EQ(tutorial->LevelOfApparition, "Level_1_tuto");
  ASSERT_EQ(tutorial->Steps.size(), 2u);
  const std::vector<engine::Vector2Int> first = tutorial->Steps[0].ConcernedCellsPositions;
  const std::vector<engine::Vector2Int> second = tutorial->Steps[1].ConcernedCellsPositions;

  // The first step shows by itself once the board has slid in and settled.
  ASSERT_TRUE(WaitFor([this] { return StepShown(0); }, 2.f));
  EXPECT_TRUE(board->IsInTuto());
  EXPECT_TRUE(BarsHidden());
  EXPECT_TRUE(MaskShown());
  EXPECT_EQ(MaskHoles(), CellsOf(first));
  // The hand draws the hint, which is the step's group, along its longest path.
  UI::TutoHand* hand = ui->TutoHand();
  ASSERT_TRUE(WaitFor([hand] { return hand->IsActive(); }, 2.f));
  EXPECT_EQ(hand->HandIntent(), UI::TutoHand::Intent::Hold);
  // One stroke: the press, three cells at a third of a second each, then the lift.
  EXPECT_TRUE(IsPathThrough(HandCells(1.4f), CellsOf(first))) << "the hand's path";

  // Two pieces are no move: the step stays.
  Drag({first[0], first[1]});
  RunSeconds(0.5f);
  EXPECT_EQ(board->MovesMade(), 0);
  EXPECT_TRUE(StepShown(0));

  Drag(first);
  const float movedAt = engine::Time::time();
  EXPECT_EQ(board->MovesMade(), 1);
  EXPECT_FALSE(Overlays()->InGameplayTuto());  // the move closes its step at once
  // The next step waits for the refill to settle, and at least 0.2 s.
  ASSERT_TRUE(WaitFor([this] { return StepShown(1); }, 4.f));
  EXPECT_GE(engine::Time::time() - movedAt, 0.2f - 1e-4f);
  EXPECT_TRUE(board->IsBoardStable());
  EXPECT_TRUE(board->IsInTuto());
  EXPECT_EQ(MaskHoles(), CellsOf(second));
  ASSERT_TRUE(WaitFor([hand] { return hand->IsActive(); }, 2.f));
  EXPECT_TRUE(IsPathThrough(HandCells(1.4f), CellsOf(second))) << "the hand's diagonal path";
  for (const engine::Vector2Int& at : second) {
    ASSERT_NE(board->GetCellView(at)->CurrentItem, nullptr);
    EXPECT_EQ(board->GetCellView(at)->CurrentItem->GetTileItem(), TileItem::Purple);
  }

  // The diagonal link wins the level, and the tutorial is over.
  Drag(second);
  EXPECT_EQ(board->MovesMade(), 2);
  EXPECT_FALSE(board->IsInTuto());
  ASSERT_TRUE(WaitFor([this] { return board->IsLevelWin(); }, 3.f));
  RunSeconds(0.6f);
  EXPECT_FALSE(Overlays()->InGameplayTuto());
  EXPECT_EQ(Overlays()->CurrentTutoStepIndex(), -1);
  EXPECT_FALSE(MaskShown());
}

TEST_F(TutorialRoadTest, ALevelWonOrLostFromTheConsoleClosesTheTutorialStep) {
  for (const char* command : {"CompleteLevel", "FailLevel"}) {
    SCOPED_TRACE(command);
    PlayLevelAt(1);
    ASSERT_TRUE(WaitFor([this] { return StepShown(0); }, 5.f));
    ASSERT_TRUE(engine::Console::Execute(command).ok);
    RunSeconds(1.f);
    EXPECT_FALSE(Overlays()->InGameplayTuto());
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(ui->TutoHand()->IsActive());
    // Back on the menu for the next try.
    board->ExitLevel();
    ui->CloseAllPopUps();
    RunSeconds(1.f);
  }
}

TEST_F(TutorialRoadTest, TheSecondTutorialLevelAsksForFiveAndThenForTheFireworksTap) {
  PlayLevelAt(2);
  const TutoGameplay* tutorial = game->TutoGameplay();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_EQ(tutorial->LevelOfApparition, "Level_2_tuto");
  const std::vector<engine::Vector2Int> column = tutorial->Steps[0].ConcernedCellsPositions;
  ASSERT_EQ(column.size(), 5u);
  ASSERT_TRUE(WaitFor([this] { return StepShown(0); }, 2.f));
  EXPECT_EQ(MaskHoles(), CellsOf(column));
  EXPECT_EQ(Overlays()->TutoMinClusterSize(), 5);
  UI::TutoHand* hand = ui->TutoHand();
  ASSERT_TRUE(WaitFor([hand] { return hand->IsActive(); }, 2.f));
  EXPECT_TRUE(IsPathThrough(HandCells(2.2f), CellsOf(column))) << "the hand's path down the column";

  // Four of the five are refused while the step asks for five.
  const Grid::ItemHandle top(board->GetCellView(column[0])->CurrentItem);
  Drag({column[0], column[1], column[2], column[3]});
  RunSeconds(0.5f);
  EXPECT_EQ(board->MovesMade(), 0);
  EXPECT_TRUE(top);

  Drag(column);
  EXPECT_EQ(board->MovesMade(), 1);
  ASSERT_TRUE(WaitFor([this] { return StepShown(1); }, 4.f));
  // The firework made by the five has fallen to the column's foot; the mask opens on it alone.
  const engine::Vector2Int foot = column.back();
  Grid::Item* firework = board->GetCellView(foot)->CurrentItem;
  ASSERT_NE(firework, nullptr);
  EXPECT_TRUE(firework->GetTileItem() == TileItem::FireworkHPU || firework->GetTileItem() == TileItem::FireworkVPU);
  EXPECT_EQ(MaskHoles(), (Cells{{foot.x, foot.y}}));
  EXPECT_TRUE(board->IsInTuto());
  // No group is left, so the hint is the firework and the hand taps it.
  ASSERT_TRUE(WaitFor([hand] { return hand->IsActive(); }, 2.f));
  EXPECT_EQ(hand->HandIntent(), UI::TutoHand::Intent::Tap);
  EXPECT_EQ(HandCells(0.5f), (std::vector<engine::Vector2Int>{foot}));

  // The tap fires it, costs the last tutorial move, and the tutorial closes for good.
  const Grid::ItemHandle fired(firework);
  input.Tap(ScreenOf(foot));
  engine::Application::Step();
  engine::Application::Step();
  EXPECT_EQ(board->MovesMade(), 2);
  EXPECT_FALSE(board->IsInTuto());
  EXPECT_FALSE(Overlays()->InGameplayTuto());
  RunSeconds(2.f);
  EXPECT_FALSE(fired);
  EXPECT_EQ(Overlays()->CurrentTutoStepIndex(), -1);
  EXPECT_FALSE(MaskShown());
  EXPECT_TRUE(BarsShown());
  EXPECT_TRUE(board->IsPlaying());
}

}  // namespace
