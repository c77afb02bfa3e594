#pragma once
// A bare GameManager in a fresh data folder, and a look at what it handed to the board.

#include <memory>

#include "FrameTestSupport.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "frame/GameManager.h"
#include "tests/support/ProcessState.h"

struct GameManagerLevelsTestAccess {
  static const LevelOccurence* Entry(const GameManager& game, int idx) { return game.LevelEntry(idx); }
  static const Grid::Level* BoardLevel(const GameManager& game) { return game._boardLevel.get(); }
  static int BoardMoves(const GameManager& game) { return game._boardMoves; }
  static Grid::LevelDifficulty BoardDifficulty(const GameManager& game) { return game._boardDifficulty; }
};

namespace frametest {

class LevelManagerTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    ResetProcessStateForTests();
    game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Start reads the save; with no configuration the start-up waits, which these tests want.
    engine::Application::RunFrames(1);
    ASSERT_NE(game->Save(), nullptr);
  }
  void TearDown() override {
    ResetProcessStateForTests();
    DataFolderTest::TearDown();
  }
  const Grid::Level* BoardLevel() const { return GameManagerLevelsTestAccess::BoardLevel(*game); }

  GameManager* game = nullptr;
};

}  // namespace frametest
