// The tutorials of the shipped levels through the real game scene: the bars make way for the
// overlays, the grid display dims around the board, and the hand shows a step's path.
#include <gtest/gtest.h>

#include <vector>

#include "LevelRoadSupport.h"
#include "board/CameraRig.h"
#include "board/CellView.h"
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
};

TEST_F(TutorialRoadTest, AnElementIntroductionDimsAroundTheBoardUntilTapped) {
  PlayLevelAt(11);  // where the bushes first grow
  const TutoGPEData* data = nullptr;
  ASSERT_TRUE(game->ApparitionValues()->IsGPETutoApparitionLevel("Level_11", data));
  ASSERT_EQ(data->Mode, Mode::UnderGPE);
  EXPECT_TRUE(game->InTuto());
  EXPECT_TRUE(Overlays()->HasTutoUI());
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
    EXPECT_EQ(cell->FirstInCluster, path.front()->FirstInCluster);
  }

  ASSERT_TRUE(game->RefreshGamePlayTuto(0));
  EXPECT_TRUE(Overlays()->InGameplayTuto());
  EXPECT_TRUE(BarsHidden());
  UI::TutoHand* hand = ui->TutoHand();
  hand->ShowPath(path);
  EXPECT_TRUE(hand->IsActive());
  EXPECT_NEAR(hand->transform()->position().x, ScreenPoint(path.front()).x, 1.f);
  EXPECT_NEAR(hand->transform()->position().y, ScreenPoint(path.front()).y, 1.f);

  // The next step closes this one: its hand is put away for good and the bars stay away.
  RunSeconds(0.5f);
  ASSERT_TRUE(game->RefreshGamePlayTuto(1));
  EXPECT_EQ(Overlays()->CurrentTutoStepIndex(), 1);
  EXPECT_TRUE(BarsHidden());
  RunSeconds(0.3f);
  EXPECT_FALSE(hand->IsActive());
  RunSeconds(3.f);
  EXPECT_FALSE(hand->IsActive());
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

}  // namespace
