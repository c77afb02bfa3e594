/*
 * Checks the life of an item visual from ItemVisual::New through Release and back. New looks in
 * the static Pools map under the template's pointer, takes the visual released last or clones a
 * new one, and Release parks the visual beneath the board's inactive object. The names given along
 * the way show which path was taken. Destruction by ClearPools or a plain Release finishes only at
 * the end of the frame, so tests run a frame before testing handles. The last tests cover merged
 * destruction patterns, the transition tween and item reports to quests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/CellView.h"
#include "engine/Log.h"
#include "frame/Quest.h"
#include "frame/QuestManager.h"
#include "engine/Scene.h"
#include "engine/draw/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/SpriteVisual.h"
#include "gameplay/SpriteVisualBuilder.h"
#include "VisualTestSupport.h"

namespace {

using TileItem = Grid::Level::Cell::TileItem;

// The two fields are templates, not visuals in play: they are passed to New and serve as the keys
// of the pools.
class ItemVisualPoolTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    blue = SpriteVisualBuilder::BuildForItem(Grid::Level::Cell::TileItem::Blue);
    bomb = SpriteVisualBuilder::BuildForItem(Grid::Level::Cell::TileItem::BombPU);
  }

  SpriteVisual* blue = nullptr;
  SpriteVisual* bomb = nullptr;
};

TEST_F(ItemVisualPoolTest, WithoutPoolingEveryNewClonesAndEveryReleaseDestroys) {
  struct Case {
    bool useItemPools;
    bool poolInstances;
  };
  // Either switch alone turns pooling off: the game's setting or the template's own.
  for (Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.useItemPools ? "template not pooled" : "pooling off");
    game->UseItemPools = c.useItemPools;
    blue->PoolInstances = c.poolInstances;
    ItemVisual* a = ItemVisual::New(blue, parent);
    EXPECT_EQ(a->gameObject()->name, "Blue_NonPoolable");
    EXPECT_TRUE(a->gameObject()->activeInHierarchy());
    EXPECT_EQ(a->transform()->parent(), parent);
    EXPECT_EQ(a->pool(), nullptr);
    // The handle reads as false once the visual is destroyed, whereas the raw pointer must not be
    // used after that.
    engine::Ref<ItemVisual> handle(a);
    a->Release();
    engine::Application::RunFrames(1);
    EXPECT_FALSE(handle);
    // No pool may be created either, not even an empty one.
    EXPECT_TRUE(ItemVisual::Pools.empty());
  }
}

TEST_F(ItemVisualPoolTest, AReleasedVisualComesBackFromItsPoolGrabbedAndReset) {
  ItemVisual* first = ItemVisual::New(blue, parent);
  EXPECT_EQ(first->gameObject()->name, "Blue_NewInstance");
  ASSERT_NE(first->pool(), nullptr);
  EXPECT_EQ(ItemVisual::Pools.at(blue), first->pool());

  auto* sprite = static_cast<SpriteVisual*>(first);
  // Changes what a piece can alter on its visual. The checks after Release show that all of it is
  // undone on the way into the pool, not when the visual is next taken.
  sprite->SetOrder(true);
  sprite->SetMaskable(false);
  sprite->SetClipPlane(engine::Vector3(0.f, 0.5f, 0.f), engine::Vector3(0.f, -1.f, 0.f));
  sprite->SetHighLightColor(engine::Color(1.f, 0.f, 0.f, 0.f));
  first->Release();
  // Release adds a suffix to the name, and taking the visual again rewrites it after the
  // template's name, so names do not grow with each round.
  EXPECT_EQ(first->gameObject()->name, "Blue_NewInstance_InPool");
  EXPECT_EQ(first->transform()->parent(), board->ItemVisualInactivePool());
  EXPECT_TRUE(first->isParked());
  EXPECT_EQ(sprite->renderer()->sortingLayerName, "Default");
  EXPECT_TRUE(sprite->maskable());
  EXPECT_FALSE(sprite->clipPlane().has_value());
  engine::MaterialPropertyBlock block;
  sprite->renderer()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_AddColor"), engine::Color(0.f, 0.f, 0.f, 0.f));

  // A tween left running on a parked visual dies when it is taken again.
  first->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
  // Ten seconds is far longer than the test, so the tween can only be gone below because it was
  // killed. Left alive, it would go on scaling the visual in its new place.
  engine::TransformTweens::Scale(first->transform(), 3.f, 10.f);
  ItemVisual* again = ItemVisual::New(blue, parent);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->gameObject()->name, "Blue_FromPool");
  EXPECT_EQ(again->transform()->parent(), parent);
  EXPECT_TRUE(again->gameObject()->activeInHierarchy());
  EXPECT_FALSE(engine::TweenManager::IsTweening(again->transform()));
  // The scale was changed while the visual was parked, so this reset has to happen when it is
  // taken.
  EXPECT_EQ(again->transform()->localScale(), engine::Vector3(1.f, 1.f, 1.f));
  again->Release();
  EXPECT_EQ(again->gameObject()->name, "Blue_FromPool_InPool");
}

TEST_F(ItemVisualPoolTest, PoolsAreLastInFirstOutAndKeptPerTemplate) {
  ItemVisual* a = ItemVisual::New(blue, parent);
  ItemVisual* b = ItemVisual::New(blue, parent);
  ItemVisual* c = ItemVisual::New(bomb, parent);
  // The release order is a, then b, so b must come out first.
  a->Release();
  b->Release();
  c->Release();
  EXPECT_EQ(ItemVisual::Pools.size(), 2u);
  // The bomb was released last of all, yet the blue requests below still get blue visuals, because
  // each template has its own pool.
  EXPECT_EQ(ItemVisual::New(bomb, parent), c);
  EXPECT_EQ(ItemVisual::New(blue, parent), b);
  EXPECT_EQ(ItemVisual::New(blue, parent), a);
  // Both parked blue visuals are in use again, so the pool is empty and New has to clone.
  ItemVisual* fresh = ItemVisual::New(blue, parent);
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);
  EXPECT_EQ(fresh->gameObject()->name, "Blue_NewInstance");
}

TEST_F(ItemVisualPoolTest, ASecondReleaseIsRefusedAndLeavesTheListAsItWas) {
  ItemVisual* a = ItemVisual::New(blue, parent);
  ItemVisual* b = ItemVisual::New(blue, parent);
  a->Release();
  b->Release();
  engine::LogCapture log;
  // The two cases differ: a has a link to a neighbour and b has none. A test for a link alone
  // would let b through.
  a->Release();  // has a successor on the list
  b->Release();  // the head, without one
  EXPECT_EQ(log.Count("Item already released"), 2);
  // The refusal comes before any change, so the name has not received a second suffix.
  EXPECT_EQ(b->gameObject()->name, "Blue_NewInstance_InPool");
  // A visual put on the list twice would be handed to two pieces. Here b and a each come out once,
  // and the third request gets something else.
  EXPECT_EQ(ItemVisual::New(blue, parent), b);
  EXPECT_EQ(ItemVisual::New(blue, parent), a);
  EXPECT_NE(ItemVisual::New(blue, parent), a);
}

TEST_F(ItemVisualPoolTest, AParkedVisualDestroyedElsewhereReadsAsAnEmptyPool) {
  ItemVisual* a = ItemVisual::New(blue, parent);
  a->Release();
  // Destroys the object at once while the pool still refers to it, so New must notice the dead
  // entry and clone instead of returning it.
  engine::DestroyImmediate(a->gameObject());
  ItemVisual* fresh = ItemVisual::New(blue, parent);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->name, "Blue_NewInstance");
}

TEST_F(ItemVisualPoolTest, ClearPoolsDestroysParkedVisualsOnly) {
  ItemVisual* parked = ItemVisual::New(blue, parent);
  ItemVisual* inUse = ItemVisual::New(blue, parent);
  engine::Ref<ItemVisual> parkedHandle(parked), inUseHandle(inUse);
  parked->Release();
  ItemVisual::ClearPools();
  // The parked visual dies at the end of the frame; a piece made before then must not get it.
  ItemVisual* sameFrame = ItemVisual::New(blue, parent);
  // The parked visual is still alive at this point, so it is not enough for New to skip dead
  // objects: the old pool itself must be out of reach.
  EXPECT_NE(sameFrame, parked);
  sameFrame->Release();
  engine::Application::RunFrames(1);
  EXPECT_FALSE(parkedHandle);
  // The release of sameFrame went into a pool made after the clear. Dropping that one too leaves
  // inUse tied to a pool that the map no longer knows.
  ItemVisual::Pools.clear();
  EXPECT_TRUE(inUseHandle);
  EXPECT_TRUE(ItemVisual::Pools.empty());
  // A visual of the old pool given back afterwards is parked, never handed out again.
  inUse->Release();
  EXPECT_NE(ItemVisual::New(blue, parent), inUse);
}

TEST_F(ItemVisualPoolTest, TheBoardParksVisualsOutOfSightAndUnloadingEmptiesThePools) {
  auto* other = engine::GameObject::Create("OtherBoard")->AddComponent<Grid::LevelView>();
  // The parent is switched off, which hides parked visuals through the hierarchy.
  EXPECT_FALSE(other->ItemVisualInactivePool()->gameObject()->activeSelf());
  ItemVisual* parked = ItemVisual::New(blue, parent);
  engine::Ref<ItemVisual> handle(parked);
  parked->Release();
  EXPECT_FALSE(parked->gameObject()->activeInHierarchy());
  board->UnloadLevel();
  // The map is empty as soon as the level is unloaded, while the visual itself lives until the
  // frame ends.
  EXPECT_TRUE(ItemVisual::Pools.empty());
  EXPECT_NE(ItemVisual::New(blue, parent), parked);
  engine::Application::RunFrames(1);
  EXPECT_FALSE(handle);
}

TEST_F(ItemVisualPoolTest, MergedPatternsKeepTheFirstDelayOfEachCell) {
  // Without a cell there is no pattern at all, which differs from an empty pattern.
  EXPECT_FALSE(blue->GetDestructionPattern(nullptr).has_value());
  auto* c1 = engine::GameObject::Create("C1")->AddComponent<Grid::CellView>();
  auto* c2 = engine::GameObject::Create("C2")->AddComponent<Grid::CellView>();
  auto* c3 = engine::GameObject::Create("C3")->AddComponent<Grid::CellView>();
  // The first delay wins even when a later one is shorter: c2 keeps 0.2 over 0.05, and c1 keeps
  // 0.1 over 0.
  const ItemVisual::DestructionPattern merged =
      ItemVisual::MergeDestructionPatterns({{{c1, 0.1f}, {c2, 0.2f}}, {{c2, 0.05f}, {c3, 0.3f}, {c1, 0.f}}});
  const ItemVisual::DestructionPattern expected{{c1, 0.1f}, {c2, 0.2f}, {c3, 0.3f}};
  EXPECT_EQ(merged, expected);
  EXPECT_TRUE(ItemVisual::MergeDestructionPatterns({{}, {}}).empty());
}

TEST_F(ItemVisualPoolTest, TransitionPunchesAndShakesButNotUnderInstantPlay) {
  ItemVisual* visual = ItemVisual::New(blue, parent);
  Grid::LevelView::InstantPlay = true;
  visual->OnTransition();
  EXPECT_EQ(engine::TweenManager::ActiveTweens(), 0);

  Grid::LevelView::InstantPlay = false;
  bool raised = false;
  static_cast<SpriteVisual*>(visual)->OnTransitionEvent.Subscribe([&] { raised = true; });
  visual->OnTransition();
  EXPECT_TRUE(raised);
  EXPECT_TRUE(engine::TweenManager::IsTweening(visual->transform()));
  Advance(0.1f);
  const float angle = visual->transform()->localEulerAngles().z;
  // Angles read from 0 to 360, so a tilt of -5 degrees appears as 355. Both ends of the range are
  // excluded to demand a real tilt either way.
  EXPECT_TRUE(std::abs(angle) > 1.f && std::abs(angle) < 359.f) << angle;
  Advance(1.f);
  EXPECT_FALSE(engine::TweenManager::IsTweening(visual->transform()));
  EXPECT_EQ(visual->transform()->localScale(), engine::Vector3(1.f, 1.f, 1.f));
  // The remainder brings an angle such as 359.995 to -0.005, so a rest just below zero still
  // counts as upright.
  EXPECT_NEAR(std::abs(std::remainder(visual->transform()->localEulerAngles().z, 360.f)), 0.f, 0.01f);
}

TEST_F(ItemVisualPoolTest, ReportedItemsReachTheQuestsButNotTheObjectives) {
  auto* quests = engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
  quests->Looping = true;
  quests->StartingQuests = {Quests::Quest(TileItem::Blue, 100, Quests::Reward::AmountReward(Quests::RewardItem::SoftCurrency, 10))};
  game->QuestManager = quests;
  game->Save()->LevelIndex = 5;  // quests are open from level 5

  bomb->ReportItems();
  // A template without reports must not reach the quests.
  EXPECT_EQ(quests->ReportCount(), 0);
  bomb->ItemReports = {ItemReport{}, ItemReport{}, ItemReport{}};
  // The quest wants blue only. The pink entry between the two blue ones shows that the loop goes
  // on after an entry that matches nothing.
  bomb->ItemReports[0].Item = TileItem::Blue;
  bomb->ItemReports[0].Amount = 2;
  bomb->ItemReports[1].Item = TileItem::Pink;
  bomb->ItemReports[1].Amount = 3;
  bomb->ItemReports[2].Item = TileItem::Blue;
  bomb->ItemReports[2].Amount = 4;
  engine::LogCapture log;
  bomb->ReportItems();
  // Blue gives 2 + 4 = 6; the 3 pink are not counted.
  EXPECT_EQ(quests->ReportCount(), 6);
  // Each matching entry is reported by itself, so progress goes to 2 and then to 6 instead of
  // jumping once.
  EXPECT_EQ(log.Count("Quest obj refreshed"), 2);
  EXPECT_TRUE(log.Contains("Quest obj refreshed : 2 / 100 (Blue)"));
  EXPECT_TRUE(log.Contains("Quest obj refreshed : 6 / 100 (Blue)"));
}

}  // namespace
