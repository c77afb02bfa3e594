// The boost controller on the real scene: the select, use and cancel flow with its guards, the
// saved counts, the events that drive the bar, the cells each boost fires on, and the tornado.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/canvas/Button.h"
#include "frame/BoostController.h"
#include "frame/Reward.h"
#include "frame/Save.h"
#include "gameplay/Boost.h"
#include "gameplay/SpriteVisual.h"
#include "gameplay/TornadoBoost.h"
#include "ui/BoostPanel.h"
#include "ui/IngameScreen.h"
#include "ui/UIController.h"

namespace {

// Plays a settled level 10 and records the controller's events as strings in the order they
// arrive. Tests compare the whole list, so an extra, missing or reordered event fails them.
class BoostControllerTest : public frametest::GameSceneTest {
 protected:
  void SetUp() override {
    frametest::GameSceneTest::SetUp();
    game = StartGame();
    boosts = game->BoostController.Get();
    board = game->LevelView.Get();
    ASSERT_NE(boosts, nullptr);
    // Comes before the subscriptions so that events raised by this first load stay out of the
    // list; a load can raise "unlock".
    Play(10);
    boosts->OnUseBoost.Subscribe([this](BoostName b) { events.push_back("use " + ToString(b)); });
    boosts->OnCancelBoost.Subscribe([this] { events.push_back("cancel"); });
    boosts->OnUpdateBoost.Subscribe([this](BoostName b) { events.push_back("update " + ToString(b)); });
    boosts->OnLockBoost.Subscribe([this] { events.push_back("lock"); });
    boosts->OnUnlockBoost.Subscribe([this] { events.push_back("unlock"); });
    boosts->OnClick.Subscribe([this] { events.push_back("click"); });
  }

  // The level loaded and settled, ready for a press.
  void Play(int level) {
    game->SetLevelIndex(level);
    GameManagerTestAccess::SetLevelReady(*game, true);
    // Stops at the first stable frame, or after 600 frames, when the assertion below reports the
    // unsettled board.
    for (int frame = 0; frame < 600 && !board->IsBoardStable(); ++frame) engine::Application::RunFrames(1);
    ASSERT_TRUE(board->IsBoardStable());
  }
  static void RunSeconds(float seconds) {
    // Measures unscaled time, so a change of time scale does not alter the wait. The small
    // tolerance in the loop keeps float rounding from adding one more step.
    const float end = engine::Time::unscaledTime() + seconds;
    while (engine::Time::unscaledTime() < end - 1e-4f) engine::Application::Step();
  }
  // Selected and past the selection's guard.
  void Arm(BoostName boost) {
    boosts->SelectBoost(boost);
    // The extra 0.02 seconds puts the next call clearly past the guard rather than on its edge.
    RunSeconds(BoostController::SELECT_GUARD + 0.02f);
  }
  int SpendRecords(const std::string& boost) const {
    int n = 0;
    for (const auto& e : analytics->events) {
      if (e.name != AnalyticsService::EVENT_SPEND_VIRTUAL_CURRENCY) continue;
      const auto* item = e.Find(AnalyticsService::PARAMETER_ITEM_NAME);
      const auto* name = e.Find(AnalyticsService::PARAMETER_VIRTUAL_CURRENCY_NAME);
      // Both parameters are checked for null before their values are read. A record counts when
      // its item is "InGame" and its currency name is the boost, so the boost is treated as the
      // currency being spent.
      n += item && name && std::get<std::string>(item->value) == "InGame" &&
           std::get<std::string>(name->value) == boost;
    }
    return n;
  }
  // Where the active copies of a boost's visual stand.
  static std::vector<engine::Vector3> Fired(const std::string& visual) {
    std::vector<engine::Vector3> at;
    for (SpriteVisual* v : engine::FindObjectsOfType<SpriteVisual>()) {
      // Copies are recognised by their object name, so a visual that is renamed would no longer be
      // found here.
      if (v->gameObject()->name == visual) at.push_back(v->transform()->position());
    }
    return at;
  }
  Grid::CellView* Cell(int x, int y) const { return board->GetCellView(x, y); }

  GameManager* game = nullptr;
  BoostController* boosts = nullptr;
  Grid::LevelView* board = nullptr;
  std::vector<std::string> events;
};

TEST_F(BoostControllerTest, AUseSpendsOneCountAfterTheSelectionGuardAndLocksTheBarForTwoSeconds) {
  const int hammers = boosts->GetBoostNumber(BoostName::Hammer);
  // With no hammer in stock the use below would turn into a cancel, so the test needs at least
  // one.
  ASSERT_GT(hammers, 0);
  boosts->SelectBoost(BoostName::Hammer);
  // Hints go off at selection, before anything is used.
  EXPECT_FALSE(board->HintEnabled);
  // Within the guard a release neither uses nor cancels.
  boosts->UseBoost(Cell(2, 3));
  boosts->CancelBoost();
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Hammer), hammers);
  ASSERT_NE(boosts->CurrentBoost, nullptr);
  // The early use and cancel left no event behind, and the hammer is still selected.
  EXPECT_EQ(events, std::vector<std::string>{"click"});

  RunSeconds(BoostController::SELECT_GUARD + 0.02f);
  boosts->UseBoost(Cell(2, 3));
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Hammer), hammers - 1);
  EXPECT_EQ(boosts->CurrentBoost, nullptr);
  EXPECT_EQ(SpendRecords("Hammer"), 1);
  // The use is announced before the bar locks, and listeners may rely on that order.
  EXPECT_EQ(events, (std::vector<std::string>{"click", "use Hammer", "lock"}));
  // A cancel while the use runs does nothing; hints stay off for the whole use.
  boosts->CancelBoost();
  // The two waits straddle the two-second lock: at 1.9 seconds the bar is still locked, and at
  // 2.05 seconds it has been released.
  RunSeconds(1.9f);
  EXPECT_EQ(events.back(), "lock");
  EXPECT_FALSE(board->HintEnabled);
  RunSeconds(0.15f);
  EXPECT_EQ(events.back(), "unlock");
  EXPECT_TRUE(board->HintEnabled);

  Arm(BoostName::Rocket);
  boosts->UseBoost(Cell(1, 1));
  // Names are joined by commas in the order of use, without a space.
  EXPECT_EQ(boosts->BoostUsed(), "Hammer,Rocket");
  EXPECT_EQ(boosts->BoostUsedCount(), 2);
}

TEST_F(BoostControllerTest, ACancelOfAnArmedBoostBringsTheHintsBackAtOnce) {
  const int lasers = boosts->GetBoostNumber(BoostName::LaserPistol);
  Arm(BoostName::LaserPistol);
  boosts->CancelBoost();
  EXPECT_EQ(boosts->CurrentBoost, nullptr);
  // No time passes between the cancel and this check, unlike after a use, where the hints wait for
  // the lock to end.
  EXPECT_TRUE(board->HintEnabled);
  EXPECT_EQ(events, (std::vector<std::string>{"click", "cancel"}));
  // Nothing is armed any more: a release uses nothing.
  boosts->UseBoost(Cell(0, 0));
  // The count matches the one read before arming, so neither the cancel nor the later release
  // spent a laser.
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::LaserPistol), lasers);
}

TEST_F(BoostControllerTest, EachBoostFiresItsVisualFromItsOwnCellAndTakesItsReach) {
  Play(9);  // 6 x 7, every cell open
  using engine::Vector2Int;
  // Builds n cells from a start and a step: line({0, 5}, {1, 0}, 6) gives (0, 5) to (5, 5), the
  // whole of row 5 on a board 6 wide.
  auto line = [](Vector2Int from, Vector2Int step, int n) {
    std::vector<Vector2Int> cells;
    for (int i = 0; i < n; ++i) cells.push_back(Vector2Int(from.x + step.x * i, from.y + step.y * i));
    return cells;
  };
  struct Case {
    BoostName boost;
    const char* visual;
    Vector2Int pressed, fired;
    // What it takes, and what lies beside it and stays.
    std::vector<Vector2Int> reach, beside;
  };
  // The hammer fires where it is pressed and takes that cell. The laser pressed at (2, 5) fires
  // from the row's left end, (0, 5), and takes row 5. The rocket pressed at (3, 2) fires from the
  // column's bottom, (3, 6), and takes column 3.
  const Case cases[] = {
      {BoostName::Hammer, "BoostHammer", {4, 3}, {4, 3}, {{4, 3}}, {{3, 3}, {5, 3}, {4, 4}}},
      {BoostName::LaserPistol, "BoostLaserPistol", {2, 5}, {0, 5}, line({0, 5}, {1, 0}, 6), line({0, 6}, {1, 0}, 6)},
      {BoostName::Rocket, "BoostRocket", {3, 2}, {3, 6}, line({3, 0}, {0, 1}, 7), line({2, 0}, {0, 1}, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visual);
    // The previous boost leaves holes, so the board has to settle before pieces are picked for the
    // next case.
    ASSERT_TRUE(board->Stabilize(500));
    // Handles follow the pieces, not the cells. A refilled cell holds a new piece, so looking at
    // the cell again could not tell whether the old one was taken.
    std::vector<Grid::ItemHandle> reach, beside;
    for (Vector2Int at : c.reach) reach.emplace_back(Cell(at.x, at.y)->CurrentItem);
    for (Vector2Int at : c.beside) beside.emplace_back(Cell(at.x, at.y)->CurrentItem);
    Arm(c.boost);
    boosts->UseBoost(Cell(c.pressed.x, c.pressed.y));
    // Comparing the full list also requires exactly one active copy, standing at the expected
    // cell.
    EXPECT_EQ(Fired(c.visual), (std::vector<engine::Vector3>{Cell(c.fired.x, c.fired.y)->transform()->position()}));
    // Waits out the use, so the boost has had its effect and the next case can arm another one.
    RunSeconds(BoostController::USE_GUARD);
    for (size_t i = 0; i < reach.size(); ++i) EXPECT_FALSE(reach[i]) << "taken: " << c.reach[i].x << "," << c.reach[i].y;
    for (size_t i = 0; i < beside.size(); ++i) EXPECT_TRUE(beside[i]) << "kept: " << c.beside[i].x << "," << c.beside[i].y;
  }
}

TEST_F(BoostControllerTest, CountsNeverGoBelowZeroAndABoostWithNoneLeftIsCancelled) {
  struct Case {
    int start;
    void (BoostController::*change)(BoostName, int);
    int by, expected;
  };
  // The cases clamp at both ends: 2 less 3 gives 0, 4 plus -10 gives 0, and 5 plus INT_MAX stays
  // at INT_MAX instead of overflowing. The last is a plain sum, 1 plus 2 gives 3.
  for (const Case& c : {Case{2, &BoostController::RemoveBoost, 3, 0}, Case{4, &BoostController::AddBoost, -10, 0},
                        Case{5, &BoostController::AddBoost, INT_MAX, INT_MAX}, Case{1, &BoostController::AddBoost, 2, 3}}) {
    boosts->SetBoostNumber(BoostName::Rocket, c.start);
    // Drops whatever setting the start count raised, so the comparison below sees the change's own
    // event alone.
    events.clear();
    (boosts->*c.change)(BoostName::Rocket, c.by);
    EXPECT_EQ(boosts->GetBoostNumber(BoostName::Rocket), c.expected) << c.start << " by " << c.by;
    EXPECT_EQ(events, std::vector<std::string>{"update Rocket"});
  }
  // Setting a count directly is clamped at zero too, which also leaves no rocket for the next
  // part.
  boosts->SetBoostNumber(BoostName::Rocket, -5);
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Rocket), 0);

  events.clear();
  Arm(BoostName::Rocket);
  boosts->UseBoost(Cell(1, 1));
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Rocket), 0);
  EXPECT_EQ(SpendRecords("Rocket"), 0);
  // Selecting is still allowed with none left; the attempt to use it ends in "cancel", with no
  // "use", no "lock" and no spend record.
  EXPECT_EQ(events, (std::vector<std::string>{"click", "cancel"}));
  EXPECT_TRUE(Fired("BoostRocket").empty());

  ASSERT_TRUE(engine::Console::Execute("AddBoost Rocket 2").ok);
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Rocket), 2);
  EXPECT_EQ(events.back(), "update Rocket");
}

TEST_F(BoostControllerTest, ACellBoostUsedWithoutACellSpendsNothingAndStaysArmed) {
  const int hammers = boosts->GetBoostNumber(BoostName::Hammer);
  Arm(BoostName::Hammer);
  // The hammer needs a target. A null cell leaves the selection in place, so the next call
  // succeeds without selecting again.
  boosts->UseBoost(nullptr);
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Hammer), hammers);
  boosts->UseBoost(Cell(1, 1));
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Hammer), hammers - 1);
}

TEST_F(BoostControllerTest, ASaveWithTooFewCountsIsCompletedWithZeros) {
  game->Save()->Boosts = std::vector<int>{7};
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Shuffle), 0);
  // Asking for a count is enough to extend the saved list to four entries, and the 7 already there
  // is kept.
  EXPECT_EQ(*game->Save()->Boosts, (std::vector<int>{7, 0, 0, 0}));
  // Here the list is absent altogether, not short; adding a boost creates it with zeros. The laser
  // pistol's count sits at index 1.
  game->Save()->Boosts.reset();
  boosts->AddBoost(BoostName::LaserPistol, 1);
  EXPECT_EQ(*game->Save()->Boosts, (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(BoostControllerTest, AWinLocksTheBarOnceAndNothingMoreUntilTheNextLoad) {
  ASSERT_TRUE(engine::Console::Execute("CompleteLevel").ok);
  EXPECT_EQ(events, std::vector<std::string>{"lock"});
  Arm(BoostName::Hammer);
  boosts->UseBoost(Cell(1, 1));
  // An explicit request to lock is also swallowed while the win holds the bar.
  boosts->LockBoost(false);
  RunSeconds(BoostController::USE_GUARD + 0.1f);
  // The hammer can still be used after the win, but its usual "lock" and later "unlock" are
  // missing. The wait of more than USE_GUARD is what shows that no delayed unlock follows.
  EXPECT_EQ(events, (std::vector<std::string>{"lock", "click", "use Hammer"}));

  events.clear();
  Play(11);
  // Loading a level ends the win's lock with a single event and clears the record of used boosts.
  EXPECT_EQ(events, std::vector<std::string>{"unlock"});
  EXPECT_EQ(boosts->BoostUsedCount(), 0);
  EXPECT_EQ(boosts->BoostUsed(), "");
}

TEST_F(BoostControllerTest, TheTornadoIsUsedFromItsActionButtonAndSpinsOverTheBoardsCentre) {
  UI::BoostPanel* bar = UIController::Instance()->InGameScreen()->BoostPanel.Get();
  engine::GameObject* panel = bar->TornadoPanel.Get();
  const int shuffles = boosts->GetBoostNumber(BoostName::Shuffle);
  Arm(BoostName::Shuffle);
  // The panel follows the selection: shown while the tornado is armed, hidden by a cancel and,
  // further down, by a use.
  EXPECT_TRUE(panel->activeSelf());
  boosts->CancelBoost();
  EXPECT_FALSE(panel->activeSelf());

  Arm(BoostName::Shuffle);
  bar->TornadoActionButton->onClick.Invoke();  // the bar is not on screen here
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Shuffle), shuffles - 1);
  EXPECT_FALSE(panel->activeSelf());
  engine::GameObject* shaker = engine::GameObject::Find("TornadoShaker");
  ASSERT_NE(shaker, nullptr);
  const float W = static_cast<float>(board->Level()->Width()), H = static_cast<float>(board->Level()->Height());
  // Cells stand one unit apart with y falling as rows go down, so the centre is half of (W - 1, 1
  // - H). A 6 x 7 board would give (2.5, -3, 0).
  EXPECT_EQ(shaker->transform()->position(), engine::Vector3((W - 1.f) * 0.5f, (1.f - H) * 0.5f, 0.f));
  // The spinning object has to remove itself once its lifetime is over.
  RunSeconds(TornadoBoost::SHAKER_LIFETIME + 0.1f);
  EXPECT_EQ(engine::GameObject::Find("TornadoShaker"), nullptr);
}

TEST_F(BoostControllerTest, TheTornadoShufflesOnlyTheBoardItWasUsedOn) {
  Arm(BoostName::Shuffle);
  // Unlike the hammer, the tornado works on the whole board and takes no cell.
  boosts->UseBoost(nullptr);
  // The checks fall 0.05 seconds before and 0.05 seconds after the delay, so a shuffle that starts
  // early or late fails.
  RunSeconds(TornadoBoost::SHUFFLE_DELAY - 0.05f);
  EXPECT_FALSE(board->IsShuffling());
  RunSeconds(0.1f);
  EXPECT_TRUE(board->IsShuffling());
  RunSeconds(1.f);
  EXPECT_FALSE(board->IsShuffling());

  // The same level refilled for a new attempt, another level loaded, then none at all before
  // the shuffle: no board is shuffled.
  RunSeconds(2.f);
  Arm(BoostName::Shuffle);
  boosts->UseBoost(nullptr);
  // The level stays the same but its pieces are new, so comparing levels alone would not be enough
  // to drop the pending shuffle.
  board->ResetCurrentLevel(-1);
  RunSeconds(TornadoBoost::SHUFFLE_DELAY + 0.1f);
  EXPECT_FALSE(board->IsShuffling());
  // Lets the previous use run out before the tornado is armed again.
  RunSeconds(2.f);
  Arm(BoostName::Shuffle);
  boosts->UseBoost(nullptr);
  Play(11);
  RunSeconds(TornadoBoost::SHUFFLE_DELAY + 0.1f);
  EXPECT_FALSE(board->IsShuffling());
  RunSeconds(2.f);
  Arm(BoostName::Shuffle);
  boosts->UseBoost(nullptr);
  // With the level gone, the delayed shuffle must end quietly, without a board to work on.
  board->ExitLevel();
  RunSeconds(TornadoBoost::SHUFFLE_DELAY + 0.1f);
  EXPECT_FALSE(board->IsShuffling());
}

TEST_F(BoostControllerTest, ABoostRewardAddsThroughTheControllerAndShowsTheBoostsPicture) {
  const int rockets = boosts->GetBoostNumber(BoostName::Rocket);
  const Quests::Reward reward = Quests::Reward::AmountReward(Quests::RewardItem::Rocket, 2);
  reward.Collect("Quest");
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Rocket), rockets + 2);
  // The update event shows that the reward went through the controller, so the bar hears about it;
  // writing to the save directly would leave it out.
  EXPECT_EQ(events, std::vector<std::string>{"update Rocket"});
  // Two missing pictures would compare equal below, so null is ruled out first.
  ASSERT_NE(reward.GetPicto(), nullptr);
  EXPECT_EQ(reward.GetPicto(), boosts->GetBoostData(BoostName::Rocket)->Sprite);
}

}  // namespace
