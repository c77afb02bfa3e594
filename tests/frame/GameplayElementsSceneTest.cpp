// The gameplay elements in the game scene: the shipped levels give their pieces the elements,
// a toaster's toast flies to its goal tile and counts there, the gates come from their template
// and the background cross-fades at each level load.
#include <gtest/gtest.h>

#include <cmath>

#include "GameSceneFixture.h"
#include "board/BackgroundTransition.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ScriptedInput.h"
#include "engine/Scene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/TextMesh.h"
#include "gameplay/GPEs/GPE_TV.h"
#include "gameplay/GPEs/MultiColorGPE.h"
#include "gameplay/GPEs/MultiStepGPE.h"
#include "gameplay/GPEs/ObjectiveEmitterGPE.h"
#include "gameplay/GPEs/SafeGPE.h"
#include "gameplay/GarageDoorBlocker.h"
#include "gameplay/GolfBallVisual.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/TiledSurface.h"
#include "ui/IngameScreen.h"
#include "ui/ObjectiveDisplay.h"
#include "ui/UIController.h"

namespace {

using Grid::Item;
using TileItem = Grid::Level::Cell::TileItem;

// Adds a way into a running level and lookups for its pieces. The frame counts in tests that use
// Play rest on its step of 0.02 s: 50 frames are one second of game time.
class GameplayElementsSceneTest : public frametest::GameSceneTest {
 protected:
  // Starts the game, selects the level and presses play through the UI, as a player would. The
  // returned board belongs to the running scene.
  Grid::LevelView* Play(int level) {
    GameManager* game = StartGame();
    engine::Application::UseFixedStep(0.02f);
    game->SetLevelIndex(level);
    engine::Application::RunFrames(40);  // past the play button's guard
    UIController::Instance()->PlayLevel();
    engine::Application::Step();
    // Lays out the screen right away, so that goal tiles have their final positions before a test
    // measures against them.
    engine::Canvas::ForceUpdateCanvases();
    return game->LevelView.Get();
  }
  // Scans column by column and returns the pieces in that order, so index 0 is the piece met first
  // from the lowest x.
  static std::vector<Item*> Pieces(Grid::LevelView* board, TileItem kind) {
    std::vector<Item*> found;
    for (int x = 0; x < board->Level()->Width(); ++x)
      for (int y = 0; y < board->Level()->Height(); ++y) {
        Item* item = board->GetCellView(x, y)->CurrentItem;
        // A piece that covers several cells is the current item of each of them, so it is added
        // only when first met.
        if (item && item->GetTileItem() == kind && std::find(found.begin(), found.end(), item) == found.end())
          found.push_back(item);
      }
    return found;
  }
  // Looks on the object of the piece's visual, not on the piece itself; the result is null when
  // the component is not there.
  template <class T>
  static T* On(Item* item) {
    return item->GetItemVisual()->gameObject()->GetComponent<T>();
  }
};

TEST_F(GameplayElementsSceneTest, TheShippedLevelsPiecesCarryTheirElements) {
  struct Case {
    int level;
    TileItem kind;
    size_t count;
  };
  for (Case c : {Case{15, TileItem::Breakable2x2MultiColor, 2}, Case{16, TileItem::Breakable2x2MultiHit, 3},
                 Case{17, TileItem::Safe, 4}, Case{18, TileItem::Television, 4}, Case{21, TileItem::Toaster, 2},
                 Case{22, TileItem::GolfBall, 3}}) {
    SCOPED_TRACE(c.level);
    // The first case starts the game and the later ones reuse it, changing only the level.
    GameManager* game = GameManager::Instance() ? GameManager::Instance() : StartGame();
    // Changing the index loads the level onto the board at once, so its pieces can be read without
    // running a frame.
    game->SetLevelIndex(c.level);
    Grid::LevelView* board = game->LevelView.Get();
    std::vector<Item*> pieces = Pieces(board, c.kind);
    // Also protects the access to the first piece below.
    ASSERT_EQ(pieces.size(), c.count);
    engine::GameObject* visual = pieces[0]->GetItemVisual()->gameObject();
    // An element can be any of three kinds of component, and one of them is enough.
    const bool carries = visual->GetComponent<GPEs::GPEBase>() || visual->GetComponent<GPEs::ObjectiveEmitterGPE>() ||
                         visual->GetComponent<GolfBallVisual>();
    EXPECT_TRUE(carries);
  }
  // The flask shelves take their colours from their cells.
  Grid::LevelView* board = GameManager::Instance()->LevelView.Get();
  // The loop ended on level 22, so the shelf level is loaded again; the board object stays the
  // same.
  GameManager::Instance()->SetLevelIndex(15);
  std::vector<Item*> shelves = Pieces(board, TileItem::Breakable2x2MultiColor);
  ASSERT_EQ(shelves.size(), 2u);
  // One colour for each of the four cells of a shelf, joined with bars. The two shelves differ, so
  // the colours cannot come from a shared default.
  EXPECT_EQ(On<GPEs::MultiColorGPE>(shelves[0])->GetState(), "Pink|Green|Pink|Green");
  EXPECT_EQ(On<GPEs::MultiColorGPE>(shelves[1])->GetState(), "Blue|Purple|Green|Pink");
}

TEST_F(GameplayElementsSceneTest, AToastFliesToItsGoalTileAndCountsThere) {
  Grid::LevelView* board = Play(21);
  std::vector<Item*> toasters = Pieces(board, TileItem::Toaster);
  ASSERT_EQ(toasters.size(), 2u);
  auto* emitter = On<GPEs::ObjectiveEmitterGPE>(toasters[0]);
  ASSERT_NE(emitter, nullptr);
  std::shared_ptr<Objectives::ItemObjective> objective = board->ObjectiveManager->GetObjective(TileItem::Toaster);
  ASSERT_NE(objective, nullptr);
  EXPECT_EQ(objective->Target, 8);
  engine::Transform* screen = UIController::Instance()->InGameScreen()->transform();
  engine::Transform* tile = UIController::Instance()->GetObjectiveRect(TileItem::Toaster);
  ASSERT_NE(tile, nullptr);
  // Flying pieces are children of the in-level screen, so a rise over this number means that
  // something took off.
  const int before = screen->childCount();

  // A hit on the toaster sends one toast.
  toasters[0]->TakeAHit(std::nullopt);
  // 20 frames are 0.4 s, enough for the toast to appear but not to land.
  engine::Application::RunFrames(20);
  ASSERT_GT(screen->childCount(), before);
  engine::Transform* toast = nullptr;
  // Searches by sprite and not by position in the list, since the screen has other children too.
  for (int i = 0; i < screen->childCount(); ++i) {
    engine::Transform* child = screen->GetChild(i);
    if (auto* image = child->gameObject()->GetComponent<engine::Image>();
        image && image->sprite == engine::SpriteLibrary::Get("pieces/Toast"))
      toast = child;
  }
  ASSERT_NE(toast, nullptr);
  // The count must still be 0 in flight: the toast counts on landing, not at the hit.
  EXPECT_EQ(objective->Current(), 0);
  float nearest = 1e9f;
  // Follows the toast until it counts, for at most 150 frames or 3 s, and keeps the smallest
  // distance to the tile.
  for (int f = 0; f < 150 && objective->Current() == 0; ++f) {
    engine::Application::Step();
    if (toast) nearest = std::min(nearest, engine::Vector3::Distance(toast->position(), tile->position()));
  }
  EXPECT_EQ(objective->Current(), 1);
  // Shows that the toast really came down at its tile, and did not just count after a delay.
  EXPECT_LT(nearest, 2.f);

  // The developer key sends a toast that counts nothing, and only when enabled.
  engine::ScriptedInput keys;
  keys.KeyPress(engine::KeyCode::K);
  // Long enough for a toast to land, so one wrongly sent and counted would show up in the next
  // check.
  engine::Application::RunFrames(150);
  EXPECT_EQ(objective->Current(), 1);
  emitter->_debugKeyEnabled = true;
  // A fresh baseline, because the screen's children may have changed since the first toast.
  const int quiet = screen->childCount();
  keys.KeyPress(engine::KeyCode::K);
  engine::Application::RunFrames(20);
  EXPECT_GT(screen->childCount(), quiet);
  engine::Application::RunFrames(150);
  // The toast of the developer key has had time to land by now, and the count has not moved.
  EXPECT_EQ(objective->Current(), 1);
}

TEST_F(GameplayElementsSceneTest, TheLastToastEndsEveryToasterAndLateToastsCountNothing) {
  Grid::LevelView* board = Play(21);
  std::vector<Item*> toasters = Pieces(board, TileItem::Toaster);
  auto* emitter = On<GPEs::ObjectiveEmitterGPE>(toasters[0]);
  std::shared_ptr<Objectives::ItemObjective> objective = board->ObjectiveManager->GetObjective(TileItem::Toaster);
  // With instant play an emitted toast counts inside the call, so no frames are needed to bring
  // the objective close to its end.
  Grid::LevelView::InstantPlay = true;
  for (int i = 0; i < 7; ++i) emitter->Emit();
  EXPECT_EQ(objective->Current(), 7);
  // At 7 of 8 the goal is still open, so both toasters must stay on the board.
  EXPECT_EQ(Pieces(board, TileItem::Toaster).size(), 2u);
  // The flag is static and has to be cleared here, or the next two toasts would count at once
  // instead of flying together.
  Grid::LevelView::InstantPlay = false;
  // Two toasts in flight when the objective is one short: the first to land ends it.
  emitter->Emit();
  emitter->Emit();
  // 200 frames are 4 s, time for both toasts to land.
  engine::Application::RunFrames(200);
  EXPECT_TRUE(objective->Completed);
  // Stays at 8 and does not reach 9: the second toast lands on a completed objective.
  EXPECT_EQ(objective->Current(), 8);
  // Both toasters went with the goal, and the board holds none any more.
  EXPECT_TRUE(Pieces(board, TileItem::Toaster).empty());
}

TEST_F(GameplayElementsSceneTest, AToasterTakenFromThePoolCountsForTheBoardsNewObjectives) {
  Grid::LevelView* board = Play(21);
  // Remembers the visuals by address, to recognise them when the pool hands them out again.
  std::vector<ItemVisual*> used;
  for (Item* toaster : Pieces(board, TileItem::Toaster)) used.push_back(toaster->GetItemVisual());
  Grid::LevelView::InstantPlay = true;
  // One emitter sends all eight toasts of the target; the objective is shared by both toasters.
  for (int i = 0; i < 8; ++i) used[0]->gameObject()->GetComponent<GPEs::ObjectiveEmitterGPE>()->Emit();
  ASSERT_TRUE(board->ObjectiveManager->GetObjective(TileItem::Toaster)->Completed);
  board->Stabilize(500);
  // Both toasters have to be off the board first, or their visuals would not be in the pool.
  ASSERT_TRUE(Pieces(board, TileItem::Toaster).empty());
  // The level's objectives made anew while both toaster visuals wait in their pool, as a replay
  // that keeps the pools does: each counts for the new objective, as a new visual would.
  board->InitEntrancesAndObjectives();
  // Two rounds, because the first item keeps its visual, which leaves the other one for the second
  // round.
  for (int i = 0; i < 2; ++i) {
    ItemVisual* visual = board->CreateItem(TileItem::Toaster)->GetItemVisual();
    // A newly made visual would count correctly anyway and prove nothing about reuse, so the test
    // stops unless a pooled one came back.
    ASSERT_NE(std::find(used.begin(), used.end(), visual), used.end());
    visual->gameObject()->GetComponent<GPEs::ObjectiveEmitterGPE>()->Emit();
  }
  Grid::LevelView::InstantPlay = false;
  // Exactly 2, one for each visual: a visual still tied to the old objective would leave the count
  // short.
  EXPECT_EQ(board->ObjectiveManager->GetObjective(TileItem::Toaster)->Current(), 2);
}

TEST_F(GameplayElementsSceneTest, AMatchedGolfBallFliesToItsGoalTileASecondLater) {
  Grid::LevelView* board = Play(22);
  std::vector<Item*> balls = Pieces(board, TileItem::GolfBall);
  ASSERT_EQ(balls.size(), 3u);
  engine::Transform* screen = UIController::Instance()->InGameScreen()->transform();
  const int before = screen->childCount();
  balls[0]->MatchDisappear();
  // 45 frames are 0.9 s, just short of the delay; the ten frames that follow make it 1.1 s, just
  // past it.
  engine::Application::RunFrames(45);
  EXPECT_EQ(screen->childCount(), before);
  engine::Application::RunFrames(10);
  EXPECT_EQ(screen->childCount(), before + 1);
  // Under instant play the delay still runs, and then nothing flies.
  Grid::LevelView::InstantPlay = true;
  balls[1]->MatchDisappear();
  // 1.2 s, so the delay of the second ball has certainly run out.
  engine::Application::RunFrames(60);
  Grid::LevelView::InstantPlay = false;
  // An upper bound and not an exact number, because the first ball may have landed in the
  // meantime. A second flight on top of the first would exceed it.
  EXPECT_LE(screen->childCount(), before + 1);
}

TEST_F(GameplayElementsSceneTest, AMatchedSafeHidesAndFliesToItsTileOncePerPieceThatShowsIt) {
  Grid::LevelView* board = Play(17);
  Item* safe = Pieces(board, TileItem::Safe)[0];
  engine::Transform* screen = UIController::Instance()->InGameScreen()->transform();
  ItemVisual* visual = safe->GetItemVisual();
  const int before = screen->childCount();
  safe->MatchDisappear();
  // Checked before any frame runs: the safe's own visual disappears at once, and only the flying
  // copy is seen.
  EXPECT_FALSE(visual->gameObject()->activeSelf());
  engine::Application::Step();
  EXPECT_EQ(screen->childCount(), before + 1);
  engine::Application::RunFrames(150);
  // The first flight must be over, or it would be counted as part of the second one below.
  ASSERT_EQ(screen->childCount(), before);
  // The visual, back in its pool, shows the next safe: one flight for it, not one per piece it showed.
  safe->RemoveVisualTemplate();
  Item* next = board->CreateItem(TileItem::Safe);
  // Only a reused visual can carry something over from its earlier piece, so the rest is
  // meaningful only with the same one.
  ASSERT_EQ(next->GetItemVisual(), visual);
  next->MatchDisappear();
  engine::Application::Step();
  // A reaction left over from the first safe would start a second flight and give before + 2.
  EXPECT_EQ(screen->childCount(), before + 1);
}

// The jelly drawn over the board follows its cells by the end of the frame: a gate closing over
// one hides it, and clearing another removes it.
TEST_F(GameplayElementsSceneTest, TheAboveSurfaceIsRedrawnWhenACellUnderItIsLockedOrCleared) {
  Grid::LevelView* board = Play(10);
  std::vector<Grid::CellView*> above;
  for (int x = 0; x < board->Level()->Width(); ++x)
    for (int y = 0; y < board->Level()->Height(); ++y)
      if (Grid::CellView* c = board->GetCellView(x, y); c && c->GetSurfaceGPE() == Grid::Level::Cell::SurfaceGPE::Above)
        above.push_back(c);
  // One cell is locked and a different one is cleared, so that each change can be measured on its
  // own.
  ASSERT_GE(above.size(), 2u);
  engine::MeshFilter* drawn = board->AboveSurface->meshFilter();
  // Reads the filter's mesh anew at each call, since a redraw puts another mesh in its place.
  auto mesh = [drawn] { return drawn->sharedMesh; };
  const auto start = mesh();
  above[0]->SetAreaLocked(true);
  engine::Application::Step();
  const auto locked = mesh();
  // The redraw makes a new mesh instead of editing the old one, which is why the earlier vertex
  // count is still there to compare with.
  EXPECT_NE(locked, start);
  EXPECT_LT(locked->vertices.size(), start->vertices.size());
  above[1]->ClearSurfaceGPE();
  engine::Application::Step();
  // Compared with the mesh after the lock, not with the first one: the locked cell stays hidden,
  // and clearing takes away more.
  EXPECT_LT(mesh()->vertices.size(), locked->vertices.size());
}

// A reset shows a row of the fresh objectives, each once, and the level's full moves.
TEST_F(GameplayElementsSceneTest, AResetShowsTheFreshObjectivesOnce) {
  Grid::LevelView* board = Play(10);
  // Kept across the reset, so that the old objectives can be looked for among the displays.
  const auto before = board->ObjectiveManager;
  board->ResetCurrentLevel(7);
  ASSERT_NE(board->ObjectiveManager, before);
  engine::Application::Step();
  const auto& objectives = board->ObjectiveManager->Objectives;
  // With no objectives the loops below would pass without checking anything.
  ASSERT_FALSE(objectives.empty());
  std::vector<const Objectives::ObjectiveBase*> shown;
  // Collects addresses, because a fresh objective can have the same kind and target as the old one
  // and only its identity tells them apart.
  for (auto* display : engine::FindObjectsOfType<Objectives::ObjectiveDisplay>()) shown.push_back(display->Objective().get());
  // A count of 0 shows that the old row is gone; the count of 1 in the next loop rules out both a
  // missing and a doubled display.
  for (const auto& objective : before->Objectives) EXPECT_EQ(std::count(shown.begin(), shown.end(), objective.get()), 0);
  for (const auto& objective : objectives) EXPECT_EQ(std::count(shown.begin(), shown.end(), objective.get()), 1);
  EXPECT_EQ(board->MovesLeft(), board->Level()->NbMoves);
}

TEST_F(GameplayElementsSceneTest, GatesComeFromTheirTemplateAndTheBackgroundChangesAtEachLoad) {
  Grid::LevelView* board = Play(19);
  ASSERT_EQ(board->GarageDoorBlockers().size(), 3u);
  Grid::GarageDoorBlocker* gate = board->GarageDoorBlockers()[0].Get();
  EXPECT_EQ(gate->ObjectiveColor(), Grid::Level::Cell::TileColor::Purple);
  EXPECT_EQ(gate->RemainingObjective(), 8);
  ASSERT_NE(gate->_gateMaterial, nullptr);
  EXPECT_NE(gate->_gateMaterial->GetTexture("_FrameTex"), nullptr);
  // This cell lies behind the first gate, so its lock shows whether that gate is closed.
  EXPECT_TRUE(board->GetCellView(1, 8)->AreaLocked());
  // The safe behind it is hidden, its life-point label too, until the gate opens.
  Item* safe = board->GetCellView(1, 8)->CurrentItem;
  ASSERT_NE(safe, nullptr);
  engine::GameObject* label = safe->_lifepointsCounterRoot->gameObject();
  EXPECT_FALSE(label->activeSelf());
  Grid::LevelView::InstantPlay = true;
  // Reports all 8 that remain. Under instant play the gate opens within the call, so the cell can
  // be checked without running frames.
  gate->Report(8, engine::Vector3());
  Grid::LevelView::InstantPlay = false;
  EXPECT_FALSE(board->GetCellView(1, 8)->AreaLocked());
  EXPECT_TRUE(label->activeSelf());
  // Opening the gate reveals the label with its full points: the report did not touch the safe
  // itself.
  EXPECT_EQ(safe->_lifepointsCounter->text, "3/3");

  auto transitions = engine::FindObjectsOfType<BackgroundTransition>();
  ASSERT_EQ(transitions.size(), 1u);
  BackgroundTransition* backgrounds = transitions[0];
  ASSERT_EQ(backgrounds->backgrounds.size(), 3u);
  // 60 frames are 1.2 s, time for the fade of this load to finish before the alphas are read.
  engine::Application::RunFrames(60);
  auto alphaOf = [](engine::MeshRenderer* r) { return r->material()->color().a; };
  const float first = alphaOf(backgrounds->firstBackground.Get());
  const float next = alphaOf(backgrounds->nextBackground.Get());
  // One of the two shows the picture of this load, the other is faded out.
  EXPECT_NEAR(first + next, 1.f, 1e-3f);
  GameManager::Instance()->SetLevelIndex(20);
  engine::Application::RunFrames(60);
  // The next load fades the other way, so the first background ends where the second one stood. If
  // they were at 1 and 0 before, the first is now at 0.
  EXPECT_NEAR(alphaOf(backgrounds->firstBackground.Get()), next, 1e-3f);
}

}  // namespace
