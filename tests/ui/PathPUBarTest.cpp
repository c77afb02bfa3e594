/*
 * Checks the bar that shows how close the drawn path is to earning a power-up. The tests raise the
 * board's path-count event by hand; the bar answers with its counter text, fill, tick highlights,
 * blink and burst. A growing count moves the fill, while a count of 0 means release and either
 * activates the highest tick reached or just empties the bar. Text, highlights and tick states are
 * expected at once, the fill's length and fade only after its tween, so some tests raise the event
 * directly and others wait through Path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "tests/support/ScriptReach.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/PathPUBar.h"
#include "ui/PetitTaquet.h"

using namespace hudtest;
using TileItem = Grid::Level::Cell::TileItem;

namespace {

// Works with thresholds at 4, 6 and 8, so ticks 0, 1 and 2 stand for those lengths and 8 is the
// full bar.
class PathPUBarTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // Set before the bar is shown, because showing it is what builds the ticks from these entries.
    game->SetPowerUps({{4, {TileItem::FireworkHPU, TileItem::FireworkVPU}},
                       {6, {TileItem::BombPU}},
                       {8, {TileItem::DiscoBallPU}}});
    ShowTopBar();
    bar = top->PathBar();
    ASSERT_NE(bar, nullptr);
    slider = bar->GetComponent<engine::Slider>();
    fill = slider->fillRect->GetComponent<engine::Image>();
    counter = bar->transform()->Find("Counter")->GetComponent<engine::TextLabel>();
    particle = bar->transform()->Find("FullFX")->GetComponent<engine::ParticleSystem>();
  }
  // The path reaches `count` and the fill's tween has run.
  void Path(int count) {
    board->OnPathCountChanged.Invoke(count);
    RunSeconds(0.3f);
  }
  // A missing tick makes at() throw, which fails the test instead of reading past the end.
  UI::PetitTaquet* Tick(int i) const { return bar->PetitTaquets().at(static_cast<std::size_t>(i)).Get(); }
  std::string State(int i) const {
    return Tick(i)->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
  }
  std::vector<bool> Highlights() const {
    std::vector<bool> out;
    for (const auto& t : bar->PetitTaquets()) out.push_back(t->Highlight());
    return out;
  }

  UI::PathPUBar* bar = nullptr;
  engine::Slider* slider = nullptr;
  engine::Image* fill = nullptr;
  engine::TextLabel* counter = nullptr;
  engine::ParticleSystem* particle = nullptr;
};

TEST_F(PathPUBarTest, OneTickPerThresholdAlongTheBar) {
  ASSERT_EQ(bar->PetitTaquets().size(), 3u);
  EXPECT_EQ(bar->HighestMatchCount(), 8);
  const float w = static_cast<engine::RectTransform*>(bar->transform())->rect().width;
  const int values[] = {4, 6, 8};
  // Each tick shows its entry's first power-up.
  const TileItem kinds[] = {TileItem::FireworkHPU, TileItem::BombPU, TileItem::DiscoBallPU};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Tick(i)->Value, values[i]);
    // Positions count from the bar's centre. For a width of 400 the ticks stand at 400 * 4 / 8 -
    // 200 = 0, then at 100 and at 200, the right end.
    EXPECT_NEAR(Tick(i)->transform()->localPosition().x, w * values[i] / 8.f - 0.5f * w, 1e-3f);
    EXPECT_EQ(Tick(i)->transform()->localPosition().y, -20.f);
    EXPECT_EQ(Tick(i)->transform()->Find("PowerUp")->GetComponent<engine::Image>()->sprite,
              game->GetItemData(kinds[i]).Image);
  }
  EXPECT_NEAR(bar->ComputePetitTaquetX(8), 0.5f * w, 1e-3f);
  auto* minimum = static_cast<engine::RectTransform*>(bar->transform()->Find("MinimumBG"));
  // The zone of paths too short to count reaches to 3 of 8, less a fixed 8 units: a width of 400
  // gives 150 - 8 = 142.
  EXPECT_NEAR(minimum->rect().width, 3.f / 8.f * w - 8.f, 1e-3f);
  EXPECT_EQ(minimum->rect().height, 43.f);
  EXPECT_EQ(counter->text, "0");
  EXPECT_EQ(slider->value(), 0.f);
}

TEST_F(PathPUBarTest, FillSpriteHighlightAndBlinkFollowTheGrowingPath) {
  engine::Sprite* notEnough = engine::SpriteLibrary::Get("ui/ButtonGrey");
  engine::Sprite* normal = engine::SpriteLibrary::Get("ui/Button");
  engine::Sprite* full = engine::SpriteLibrary::Get("ui/GoalTile");
  struct Case {
    int count;
    engine::Sprite* sprite;
    std::vector<bool> highlights;
    bool blinking;
  };
  // The sprite changes at 3 and at 8. Only the highest threshold reached is lit: 7 lights the tick
  // for 6 and no longer the one for 4.
  const std::vector<Case> cases = {
      {1, notEnough, {false, false, false}, false}, {2, notEnough, {false, false, false}, false},
      {3, normal, {false, false, false}, false},    {4, normal, {true, false, false}, false},
      {5, normal, {true, false, false}, false},     {7, normal, {false, true, false}, false},
      {8, full, {false, false, true}, true},        {11, full, {false, false, true}, true},
  };
  // The cases run on one bar without a reset, so their rising order matters: each is a path
  // growing from the one before.
  for (const Case& c : cases) {
    Path(c.count);
    SCOPED_TRACE(c.count);
    EXPECT_EQ(counter->text, std::to_string(c.count));
    EXPECT_EQ(fill->sprite, c.sprite);
    // The fill stops at its end: 11 / 8 would be 1.375 and is held at 1, while the counter goes on
    // to show 11.
    EXPECT_NEAR(slider->value(), std::min(1.f, c.count / 8.f), 1e-4f);
    EXPECT_EQ(Highlights(), c.highlights);
    EXPECT_EQ(bar->IsBlinking(), c.blinking);
  }
  // Past the highest threshold the fill stays at its end and keeps blinking between black
  // and the blink colour.
  bool lit = false;
  // Sampled over twenty frames, because the blink passes through black and a single frame could
  // catch it there.
  for (int i = 0; i < 20; ++i) {
    engine::Application::Step();
    lit = lit || fill->color.r > 0.05f;
  }
  EXPECT_TRUE(lit);

  // Shortening below the highest threshold stops the blink and turns the fill black.
  Path(7);
  // Coming down from 11, the blink must stop for good and leave no half-lit colour on the fill.
  EXPECT_FALSE(bar->IsBlinking());
  EXPECT_EQ(fill->color, engine::Color::black);
  EXPECT_EQ(fill->sprite, normal);
  EXPECT_EQ(Highlights(), (std::vector<bool>{false, true, false}));
}

TEST_F(PathPUBarTest, TickStatesPlayOnlyWhenTheHighlightChanges) {
  Path(5);
  EXPECT_EQ(State(0), "On");
  EXPECT_EQ(State(1), "Off");
  auto* anim = Tick(0)->GetComponent<engine::Animator>();
  anim->Play("Activate");  // a marker: an unchanged highlight must not play "On" again
  Path(5);
  EXPECT_EQ(State(0), "Activate");
  // Reaching 6 moves the highlight on, so now both ticks change state: the first goes off as the
  // second goes on.
  Path(6);
  EXPECT_EQ(State(0), "Off");
  EXPECT_EQ(State(1), "On");
}

TEST_F(PathPUBarTest, ReleasingAnEarningPathFadesTheFillAndActivatesTheTick) {
  Path(3);
  Path(6);
  // Raised directly and not through Path, so that the tick's state is seen before the fade has
  // run.
  board->OnPathCountChanged.Invoke(0);
  EXPECT_EQ(State(1), "Activate");
  EXPECT_FALSE(Tick(1)->Highlight());
  // 6 earns a power-up but is short of the full 8, and the burst is kept for full-length paths.
  EXPECT_FALSE(particle->isPlaying());
  RunSeconds(0.3f);
  // The release fades the fill's opacity and leaves its length alone, at 6 / 8 = 0.75.
  EXPECT_NEAR(fill->color.a, 0.f, 1e-4f);
  EXPECT_NEAR(slider->value(), 6.f / 8.f, 1e-4f);  // kept until the next change

  // The next change starts from an empty, black bar.
  board->OnPathCountChanged.Invoke(1);
  // Checked before a frame runs: colour and opacity are back at once, and the fill starts from
  // empty. Without that reset it would grow unseen, or shrink from 0.75 down to 0.125.
  EXPECT_EQ(fill->color, engine::Color::black);
  EXPECT_LT(slider->value(), 1.f / 8.f + 1e-4f);
  RunSeconds(0.3f);
  EXPECT_NEAR(slider->value(), 1.f / 8.f, 1e-4f);

  // A full-length path also bursts.
  Path(9);
  // 9 lies past the last threshold, so the tick for 8 is the one activated, and the release also
  // has to end the blink.
  board->OnPathCountChanged.Invoke(0);
  EXPECT_TRUE(particle->isPlaying());
  EXPECT_EQ(State(2), "Activate");
  EXPECT_FALSE(bar->IsBlinking());
}

TEST_F(PathPUBarTest, ReleasingAShortPathEmptiesTheBarWithoutActivation) {
  // 3 is long enough for the normal sprite but below the first threshold of 4, so letting go earns
  // nothing: no fade, no activation, and the bar is empty.
  Path(3);
  Path(0);
  EXPECT_EQ(slider->value(), 0.f);
  EXPECT_EQ(fill->color, engine::Color::black);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(State(i), "Off");
  EXPECT_FALSE(particle->isPlaying());
}

TEST_F(PathPUBarTest, HidingDropsTheTicksAndShowingRebuildsThemAndListensOnce) {
  Path(5);
  top->Hide();
  EXPECT_TRUE(bar->PetitTaquets().empty());
  // While hidden the bar no longer listens to the board, so the counter keeps the 5 from before.
  board->OnPathCountChanged.Invoke(7);
  EXPECT_EQ(counter->text, "5");
  RunSeconds(0.3f);

  top->Show();
  ASSERT_EQ(bar->PetitTaquets().size(), 3u);
  // Showing starts afresh from 0; neither the old 5 nor the 7 sent meanwhile comes back.
  EXPECT_EQ(counter->text, "0");
  EXPECT_EQ(slider->value(), 0.f);
  RunSeconds(0.3f);
  board->OnPathCountChanged.Invoke(4);
  EXPECT_EQ(counter->text, "4");
  EXPECT_EQ(Highlights(), (std::vector<bool>{true, false, false}));
  // The old ticks are gone at the end of the frame; only the new ones stay under the bar.
  engine::Application::Step();
  EXPECT_EQ(bar->transform()->Find("Ticks")->childCount(), 3);
}

TEST_F(PathPUBarTest, ScriptsReachTheTopBarThePathBarAndTheTicks) {
  for (const char* name : {"UI.LevelTopPanel", "UI.PathPUBar", "UI.PetitTaquet", "UI.CoinPanel", "UI.CoinUI",
                           "Objectives.ObjectiveDisplay"}) {
    // The name is added to the message so that a failure tells which type scripts cannot find.
    EXPECT_NO_THROW(scriptreach::Find(name)) << name;
  }
  const ZibScript::Type* barType = scriptreach::Find("UI.PathPUBar");
  // Calls the bar's handler through the script layer, past the board's event. A count of 6 lights
  // the second tick, which the property read below confirms.
  scriptreach::Call(barType, "OnPathCountChanged", ZibScript::ToValue(bar), {ZibScript::ToValue(6)});
  EXPECT_EQ(counter->text, "6");
  const ZibScript::Type* tickType = scriptreach::Find("UI.PetitTaquet");
  EXPECT_TRUE(ZibScript::FromValue<bool>(tickType->GetProperty("Highlight")->GetValue(ZibScript::ToValue(Tick(1)))));
  scriptreach::Call(scriptreach::Find("UI.LevelTopPanel"), "ShowCoins", ZibScript::ToValue(top), {ZibScript::ToValue(true)});
  EXPECT_TRUE(top->CoinTranform()->parent()->gameObject()->activeSelf());
}

}  // namespace
