// The game manager's side of a level's road: the board's slides, the one introduction or
// tutorial of a level, the progress in the save and the level events.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "GameSceneFixture.h"
#include "board/LevelView.h"
#include "engine/Time.h"
#include "frame/ApparitionValues.h"
#include "frame/CurrencyManager.h"
#include "frame/JsonUtils.h"
#include "gameplay/Objectives/ObjectiveManager.h"

namespace {

// Builds on a started game with recorded analytics, so the tests can compare board position, save
// contents and reported events after each step.
class LevelFlowTest : public frametest::StartedGameTest {
 protected:
  float BoardX() const { return board->transform()->position().x; }
  // Searches from the newest event backwards and returns null when there is none. The pointer
  // refers into the recorded list, so use it before more events are added.
  const frametest::RecordingAnalytics::Event* Last(const std::string& name) const {
    for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }
  // Gives at most the first count names in order. A null event or one with too few parameters
  // yields a shorter list, so the comparison fails instead of reading out of range.
  std::vector<std::string> KeysOf(const frametest::RecordingAnalytics::Event* event, size_t count) const {
    std::vector<std::string> keys;
    for (size_t i = 0; event && i < count && i < event->parameters.size(); ++i) keys.push_back(event->parameters[i].name);
    return keys;
  }
  // A level at `index`, started from its pre-level popup and come to rest.
  void PlayAt(int index) {
    game->Save()->LevelIndex = index;
    game->LoadLevel(false);
    game->PlayLevel();
    // Longer than the slide, which is over within 0.4 s in the test below.
    RunSeconds(0.5f);
  }
};

TEST_F(LevelFlowTest, TheBoardIsBuiltParkedThenSlidesInAndTheStartIsReported) {
  game->Save()->LevelIndex = 0;
  game->LoadLevel(false);
  // Level numbers start at 1; a saved 0 is raised to 1 on loading, and the corrected value is
  // written to the file at once.
  EXPECT_EQ(game->Save()->LevelIndex, 1);
  // The board waits 12 units to the right until PlayLevel brings it to 0, and the level does not
  // count as ready before it arrives.
  EXPECT_EQ(BoardX(), 12.f);
  EXPECT_FALSE(game->IsLevelReady());
  std::optional<Save> saved = JsonUtils::LoadJson<Save>(game->SaveFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->LevelIndex, 1);

  game->PlayLevel();
  const auto* start = Last("level_start");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(KeysOf(start, 6), (std::vector<std::string>{"level", "level_name", "level_hash", "total_playtime", "panel",
                                                         "starting_pu_use"}));
  RunSeconds(0.15f);
  EXPECT_GT(BoardX(), 0.f);
  EXPECT_LT(BoardX(), 12.f);
  RunSeconds(0.25f);
  EXPECT_EQ(BoardX(), 0.f);
  EXPECT_TRUE(game->IsLevelReady());
}

TEST_F(LevelFlowTest, AfterALevelCommandTheBoardEntersAtOnceWithoutAStartEvent) {
  game->LoadLevel(false);
  game->SetEditorChangeLevel(true);
  // Counted after loading, so the comparison covers just what PlayLevel and the two frames report.
  const size_t events = analytics->events.size();
  game->PlayLevel();
  engine::Application::RunFrames(2);
  EXPECT_EQ(BoardX(), 0.f);
  EXPECT_TRUE(game->IsLevelReady());
  EXPECT_EQ(Last("level_start"), nullptr);
  EXPECT_EQ(analytics->events.size(), events);
}

TEST_F(LevelFlowTest, AWinMovesToTheNextLevelAndReportsTheLevelJustPlayed) {
  PlayAt(3);
  game->Save()->Attempts = 3;
  game->CurrencyManager->SetCurrentCurrencyWon(17);
  // Taken before completion, because completing moves the index to 4 and CurrentLevelFile then
  // names the next level.
  const std::string played = game->CurrentLevelFile();
  game->OnLevelCompleted();

  const auto* end = Last("level_end");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(KeysOf(end, 11),
            (std::vector<std::string>{"level", "success", "completion", "moves_made", "moves_made_sq", "attempts",
                                      "level_name", "level_hash", "level_playtime", "boost_use", "starting_pu_use"}));
  EXPECT_EQ(std::get<int64_t>(end->Find("level")->value), 3);
  EXPECT_EQ(std::get<int64_t>(end->Find("attempts")->value), 3);
  EXPECT_EQ(std::get<std::string>(end->Find("level_name")->value), played);
  EXPECT_EQ(std::get<int64_t>(Last("level_up")->Find("level")->value), 3);
  EXPECT_EQ(std::get<int64_t>(Last("earn_virtual_currency")->Find("value")->value), 17);

  EXPECT_EQ(game->Save()->LevelIndex, 4);
  // The three attempts belonged to the level just won, so the count starts over at 1 for the next.
  EXPECT_EQ(game->Save()->Attempts, 1);
  EXPECT_EQ(game->CurrentLevelFile(), "Level_4");
  // Not written here; quitting writes it.
  EXPECT_EQ(JsonUtils::LoadJson<Save>(game->SaveFile)->LevelIndex, 3);
  engine::Application::Quit();
  EXPECT_EQ(JsonUtils::LoadJson<Save>(game->SaveFile)->LevelIndex, 4);
}

TEST_F(LevelFlowTest, ALossCountsAnAttemptAndARetrySlidesOutAndBuildsTheLevelAgain) {
  PlayAt(1);
  ASSERT_TRUE(engine::Console::Execute("FailLevel").ok);
  EXPECT_EQ(game->Save()->Attempts, 2);
  // A copy, as the retry replaces the manager's objectives; it is compared with LastObjectives and
  // then with the rebuilt set.
  const auto failedObjectives = board->ObjectiveManager->Objectives;
  int loads = 0;
  board->OnLevelLoaded.Subscribe([&] { ++loads; });

  game->ReloadLevel();
  EXPECT_EQ(std::get<int64_t>(Last("level_end")->Find("success")->value), 0);
  EXPECT_EQ(std::get<int64_t>(Last("level_end")->Find("attempts")->value), 2);
  EXPECT_EQ(board->LastObjectives, failedObjectives);
  // The rebuild waits for the board to leave. It slides out to the left, and once away it is
  // loaded again and parked at 12, so x jumps from negative to 12 within 0.25 s.
  EXPECT_EQ(loads, 0);
  RunSeconds(0.1f);
  EXPECT_LT(BoardX(), 0.f);
  RunSeconds(0.15f);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(BoardX(), 12.f);
  EXPECT_NE(board->ObjectiveManager->Objectives, failedObjectives);
  // The loss already counted the attempt, going from 1 to 2; the retry must not count it again.
  EXPECT_EQ(game->Save()->Attempts, 2);
}

TEST_F(LevelFlowTest, TheLastLevelIndexNeverOverflows) {
  // Both the command and a win add one to the index, which at INT_MAX would be signed overflow;
  // the index stays put instead. At the other end, PrevLevel stops at 1.
  game->Save()->LevelIndex = INT_MAX;
  ASSERT_TRUE(engine::Console::Execute("NextLevel").ok);
  EXPECT_EQ(game->Save()->LevelIndex, INT_MAX);
  game->OnLevelCompleted();
  EXPECT_EQ(game->Save()->LevelIndex, INT_MAX);
  game->Save()->LevelIndex = 1;
  ASSERT_TRUE(engine::Console::Execute("PrevLevel").ok);
  EXPECT_EQ(game->Save()->LevelIndex, 1);
}

TEST_F(LevelFlowTest, IntroductionLevelsAreFoundByExactNameInListOrder) {
  ApparitionValues values;
  // Two boosts share a level on purpose: the laser comes before the rocket in the list and wins.
  values.LaserLevelName = "Level_3";
  values.RocketLevelName = "Level_3";
  values.ShuffleLevelName = "";
  BoostName boost = BoostName::Shuffle;
  EXPECT_TRUE(values.IsBoostApparitionLevel("Level_3", boost));
  EXPECT_EQ(boost, BoostName::LaserPistol);
  EXPECT_FALSE(values.IsBoostApparitionLevel("level_3", boost));
  // A miss still writes the output, resetting it to Hammer, so the return value has to be checked
  // before the boost is used.
  EXPECT_EQ(boost, BoostName::Hammer);
  EXPECT_TRUE(values.IsBoostApparitionLevel("", boost));  // a set empty name is a name
  EXPECT_EQ(boost, BoostName::Shuffle);
  EXPECT_EQ(values.GetBoostApparitionLevel(BoostName::Hammer), std::nullopt);

  values._tutoGpeDatas = {TutoGPEData{"Level_4", "first"}, TutoGPEData{"Level_4", "second"}};
  const TutoGPEData* gpe = nullptr;
  ASSERT_TRUE(values.IsGPETutoApparitionLevel("Level_4", gpe));
  EXPECT_EQ(gpe->Caption, "first");
  EXPECT_FALSE(values.IsGPETutoApparitionLevel("Level_5", gpe));
  // Unlike the boost search, a miss here sets the pointer to null.
  EXPECT_EQ(gpe, nullptr);
}

TEST_F(LevelFlowTest, OneIntroductionAtRestAndTheTutorialOnlyInTheSecondLoop) {
  ::ApparitionValues& values = *game->ApparitionValues();
  values.HammerLevelName = "Level_3";
  values._tutoGpeDatas = {TutoGPEData{"Level_3", "An element"}};
  TutoGameplay tutorial;
  tutorial.LevelOfApparition = "Level_3";
  tutorial.Steps = {TutoStep{}};
  values._tutoGameplayDatas = {tutorial};

  // First loop: the boost's introduction only.
  PlayAt(3);
  EXPECT_TRUE(game->InTuto());
  EXPECT_EQ(game->TutoGameplay(), nullptr);
  // Without a tutorial there is nothing to refresh, so the result is false.
  EXPECT_FALSE(game->RefreshGamePlayTuto(0));

  // The second loop starts again from Level_3: no introduction, the tutorial is kept.
  game->SetInTuto(false);
  // One past the list's length is the first level of the second loop.
  PlayAt(static_cast<int>(game->Levels.size()) + 1);
  ASSERT_EQ(game->CurrentLevelFile(), "Level_3");
  EXPECT_FALSE(game->InTuto());
  ASSERT_NE(game->TutoGameplay(), nullptr);
  EXPECT_TRUE(game->RefreshGamePlayTuto(5));  // a move without a step still counts as a tutorial

  // A first-loop element introduction when no boost is introduced there.
  values.HammerLevelName.reset();
  // The flag was false just before, so it is the element's introduction that sets it now that the
  // boost has none.
  PlayAt(3);
  EXPECT_TRUE(game->InTuto());
}

TEST_F(LevelFlowTest, ChosenPowerUpsWaitAsLeftoversUntilTheBoardCanTakeThem) {
  game->LoadLevel(false);
  game->AddPregamePUs({Grid::Level::Cell::TileItem::BombPU, Grid::Level::Cell::TileItem::DiscoBallPU},
                      "BombPU;DiscoBallPU", "Amount;Duration", 1);
  EXPECT_EQ(game->PregamePUs().size(), 2u);
  game->PlayLevel();
  // The value is the last argument given to AddPregamePUs, not the number of power-ups, which is
  // 2.
  EXPECT_EQ(std::get<int64_t>(Last("level_start")->Find("starting_pu_use")->value), 1);
  RunSeconds(0.35f);  // at rest: placing begins
  // The chosen list is emptied even though neither power-up was placed; they move to the
  // leftovers, and the level is held back meanwhile.
  EXPECT_TRUE(game->PregamePUs().empty());
  EXPECT_TRUE(game->LeftoversPregamePUsNotPlaced());
  EXPECT_FALSE(game->IsLevelReady());
  // Two power-ups at 0.4 s each make 0.8 s, after which the level becomes ready although leftovers
  // remain; completing it clears them.
  RunSeconds(0.8f);  // 0.4 s per power-up still waiting
  EXPECT_TRUE(game->IsLevelReady());
  game->OnLevelCompleted();
  EXPECT_FALSE(game->LeftoversPregamePUsNotPlaced());
}

}  // namespace
