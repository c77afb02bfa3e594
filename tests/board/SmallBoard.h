#pragma once
// A small board drawn as rows of letters, with the shipped tables, gameplay elements and
// power-ups, on a GameManager of its own; played frame by frame on the fixed step.
//
// Pieces: p g y o k b the six colours, B bomb, H and V fireworks, D disco ball, A guided
// power-up, C coin, X a one-layer blocker, S a safe, U an unbreakable blocker, '#' a cell
// outside the board, '.' an empty inside cell. Surfaces, in rows of their own: '1' grass, 'J'
// jelly, 'I' ice, '.' none. No entrance: what goes is not refilled.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/TiledSurface.h"
#include "scenes/BoardTemplates.h"
#include "scenes/GPETemplates.h"
#include "scenes/GameTables.h"
#include "scenes/PowerUpTemplates.h"
#include "tests/support/DataFolder.h"
#include "tests/support/ProcessState.h"

namespace boardtest {

using Grid::CellView;
using Grid::Item;
using Grid::Level;
using Grid::LevelView;
using TileItem = Level::Cell::TileItem;
using SurfaceGPE = Level::Cell::SurfaceGPE;

// A board on a GameManager of its own, with the shipped tables and the board's templates; the
// whole process reset first and frames on a fixed step.
struct BoardGameSetup {
  float step = 0.02f;
  // The templates the board builds from: the gameplay elements', or the game scene's whole board.
  void (*templates)(LevelView&, GameManager&) = scenes::BuildGameplayElements;
  bool powerUps = false;
  // The power-ups' appear effect and the surfaces' bursts, with the power-ups.
  bool powerUpEffects = false;
  bool instantPlay = false;
  int seed = 0;  // 0: the generator as the reset leaves it
};
// The cells of the board that its tutorial mask leaves open. A covered cell has its four quarter
// quads centred a quarter cell from its centre, at (x, -y) in the mask's own frame.
inline std::set<std::pair<int, int>> MaskHoles(const LevelView& board) {
  const engine::Mesh* mesh = board.TutoMask->meshFilter()->sharedMesh.get();
  std::set<std::pair<int, int>> covered;
  for (size_t q = 0; mesh && q + 3 < mesh->vertices.size(); q += 4) {
    // A quad of the last atlas column only covers a board's rounded corner beside a hole.
    if (mesh->uv[q].x > 0.79f) continue;
    engine::Vector3 c;
    for (size_t i = 0; i < 4; ++i) c = c + mesh->vertices[q + i] * 0.25f;
    covered.insert({static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(-c.y))});
  }
  std::set<std::pair<int, int>> holes;
  for (int x = 0; x < board.Level()->Width(); ++x) {
    for (int y = 0; y < board.Level()->Height(); ++y) {
      if (!covered.count({x, y})) holes.insert({x, y});
    }
  }
  return holes;
}

// A test on a data folder of its own and a board game, both gone at the test's end.
class BoardGameTest : public ::testing::Test {
 protected:
  void StartBoardGame(const std::string& folderTag, const BoardGameSetup& setup) {
    _dir = UseNewDataFolder(folderTag);
    ResetProcessStateForTests();
    engine::Application::UseFixedStep(setup.step);
    engine::TweenManager::Reset();
    GameManager::ResetStaticsForTests();
    LevelView::InstantPlay = setup.instantPlay;
    if (setup.seed != 0) engine::Random::InitState(setup.seed);
    board = engine::GameObject::Create("Board")->AddComponent<LevelView>();
    engine::GameObject* object = engine::GameObject::Create("GameManager");
    object->SetActive(false);
    game = object->AddComponent<GameManager>();
    game->LevelView = board;
    scenes::LoadGameTables(*game);
    setup.templates(*board, *game);
    if (setup.powerUps) {
      scenes::BuildPowerUps(*game);
      if (setup.powerUpEffects) {
        board->FXPowerUpAppear = scenes::BuildPowerUpAppear();
        scenes::BuildSurfaceBursts(*game);
      }
    }
    object->SetActive(true);
  }
  void TearDown() override {
    LevelView::InstantPlay = false;
    ResetProcessStateForTests();
    engine::TweenManager::Reset();
    GameManager::ResetStaticsForTests();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }

  LevelView* board = nullptr;
  GameManager* game = nullptr;

 private:
  std::filesystem::path _dir;
};

inline TileItem PieceOf(char ch) {
  static const std::string colours = "pgyokb";
  if (const size_t i = colours.find(ch); i != std::string::npos) return static_cast<TileItem>(i + 1);
  switch (ch) {
    case 'B': return TileItem::BombPU;
    case 'H': return TileItem::FireworkHPU;
    case 'V': return TileItem::FireworkVPU;
    case 'D': return TileItem::DiscoBallPU;
    case 'A': return TileItem::AutoGuidedPU;
    case 'C': return TileItem::Coin;
    case 'X': return TileItem::BreakableBlocker1;
    case 'S': return TileItem::Safe;
    case 'U': return TileItem::UnbreakableBlocker;
    default: return TileItem::Empty;
  }
}
inline SurfaceGPE SurfaceOf(char ch) {
  switch (ch) {
    case '1': return SurfaceGPE::Under1;
    case 'J': return SurfaceGPE::Above;
    case 'I': return SurfaceGPE::AboveIce;
    default: return SurfaceGPE::None;
  }
}

// The level of the rows, not loaded yet.
inline std::shared_ptr<Level> LevelOf(const std::vector<std::string>& rows, const std::vector<std::string>& surfaces = {},
                                      std::vector<std::shared_ptr<Objectives::ItemObjective>> objectives = {}) {
  const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
  auto level = std::make_shared<Level>(w, h);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      Level::Cell& cell = level->Cells(x, y);
      cell.Access = Level::Cell::CellAccess::None;
      const char ch = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      if (ch == '#') cell.Type = Level::Cell::CellType::Outside;
      cell.StartItem = PieceOf(ch);
      if (!surfaces.empty()) cell.StartSurface = SurfaceOf(surfaces[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    }
  }
  level->SerializedItemObjectives = std::move(objectives);
  return level;
}

// Every cell inside and left to the level's colours; no entrance unless a test makes one.
inline std::shared_ptr<Level> NoEntranceLevel(int w, int h) {
  auto level = std::make_shared<Level>(w, h);
  for (int x = 0; x < w; ++x) level->Cells(x, 0).Access = Level::Cell::CellAccess::None;
  return level;
}

inline std::shared_ptr<Objectives::ItemObjective> Goal(TileItem item, int amount = 10) {
  return std::make_shared<Objectives::ItemObjective>(amount, item);
}

class SmallBoardTest : public BoardGameTest {
 protected:
  void SetUp() override { StartBoardGame("smallboard", {.powerUps = true, .powerUpEffects = true, .seed = 7}); }

  void Load(const std::vector<std::string>& rows, const std::vector<std::string>& surfaces = {},
            std::vector<std::shared_ptr<Objectives::ItemObjective>> objectives = {}) {
    board->Load(LevelOf(rows, surfaces, std::move(objectives)), 0, 11);
  }

  CellView* Cell(int x, int y) const { return board->GetCellView(x, y); }
  Item* At(int x, int y) const { return board->GetCellView(x, y)->CurrentItem; }
  TileItem KindAt(int x, int y) const {
    const Item* item = At(x, y);
    return item ? item->GetTileItem() : TileItem::Empty;
  }
  static void Advance(float seconds) { engine::Application::RunFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

}  // namespace boardtest
