// The hit-taking gameplay elements on the game's own templates: which hits they take, how each
// hit looks, how they end, and how a pooled element starts again.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "board/Item.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/SpriteRenderer.h"
#include "gameplay/FXColorizer.h"
#include "gameplay/GPEs/ColorGPE.h"
#include "gameplay/GPEs/GPE_TV.h"
#include "gameplay/GPEs/MultiColorGPE.h"
#include "gameplay/GPEs/MultiStepGPE.h"
#include "gameplay/GPEs/SafeGPE.h"
#include "gameplay/SpriteVisual.h"
#include "scenes/GPETemplates.h"
#include "scenes/GameTables.h"
#include "VisualTestSupport.h"

namespace {

using Grid::Item;
using TileColor = Grid::Level::Cell::TileColor;
using TileItem = Grid::Level::Cell::TileItem;

// Pieces here carry real templates, and hits go through Item::TakeAHit, so the tests cover the
// path from the piece to the element on its visual.
class GameplayElementsTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    scenes::LoadGameTables(*game);
  }
  // A piece on the board's item parent showing a copy of `visualTemplate`.
  Item* Piece(SpriteVisual* visualTemplate, int lifePoints = 4) {
    Item* item = board->CreateItem();
    item->SetVisualTemplate(visualTemplate);
    item->SetLifePoints(lifePoints);
    return item;
  }
  // Gives null when the visual's object has no such component, so a wrong template shows up as a
  // null pointer.
  template <class T>
  static T* Element(Item* item) {
    return item->GetItemVisual()->gameObject()->GetComponent<T>();
  }
  // A thrown part is a separate sprite with no parent, on its own layer and order. The search
  // covers the whole scene, so parts thrown by any piece are counted until they are gone.
  static int Ejected() {
    int clones = 0;
    for (engine::SpriteRenderer* r : engine::FindObjectsOfType<engine::SpriteRenderer>())
      clones += r->sortingLayerName == "FrontFXs" && r->sortingOrder == 10 && !r->transform()->parent();
    return clones;
  }
};

TEST_F(GameplayElementsTest, ColourSchemesGiveTheFourFlaskColours) {
  using C = TileColor;
  // A missing scheme differs from an empty one in type only: both must give the default colours.
  struct Case {
    std::optional<std::vector<C>> scheme;
    std::vector<C> flasks;
  };
  // One colour fills all four flasks, two alternate, three repeat the last one, and anything after
  // the fourth is dropped.
  const Case cases[] = {
      {std::nullopt, {C::Pink, C::Green, C::Blue, C::Yellow}},
      {std::vector<C>{}, {C::Pink, C::Green, C::Blue, C::Yellow}},
      {std::vector<C>{C::Orange}, {C::Orange, C::Orange, C::Orange, C::Orange}},
      {std::vector<C>{C::Orange, C::Blue}, {C::Orange, C::Blue, C::Orange, C::Blue}},
      {std::vector<C>{C::Orange, C::Blue, C::Purple}, {C::Orange, C::Blue, C::Purple, C::Purple}},
      {std::vector<C>{C::Orange, C::Blue, C::Purple, C::Green, C::Pink}, {C::Orange, C::Blue, C::Purple, C::Green}},
  };
  for (const Case& c : cases) EXPECT_EQ(GPEs::MultiColorGPE::InterpretColorScheme(c.scheme), c.flasks);
}

TEST_F(GameplayElementsTest, FlasksBreakOnePerHitByColourAndTheLastOneEndsThePiece) {
  // Nine life points are more than the four flasks, which lets the end of the piece be told apart
  // from simply running out of points.
  Item* item = Piece(scenes::BuildFlaskShelf(), 9);
  auto* shelf = Element<GPEs::MultiColorGPE>(item);
  ASSERT_NE(shelf, nullptr);
  Grid::Level::Cell cell(2, 3);
  // Pink appears twice to show that a pink hit breaks one flask and not all of that colour.
  cell.ColorScheme = std::vector<TileColor>{TileColor::Pink, TileColor::Green, TileColor::Pink, TileColor::Yellow};
  item->Init(cell);
  EXPECT_EQ(shelf->GetState(), "Pink|Green|Pink|Yellow");
  EXPECT_EQ(shelf->_items[1].Sprite->sprite, game->GetSpriteForTileColor(TileColor::Green).get());

  // A match of a colour no flask has is refused before it lands; a power-up hit never is.
  EXPECT_FALSE(item->CanBeHitBy(1, TileColor::Blue, false));
  // A hit without a colour is how a power-up arrives here, and it matches any whole flask.
  EXPECT_TRUE(item->CanBeHitBy(2, std::nullopt, false));
  item->TakeAHit(TileColor::Pink);
  // A broken flask leaves an empty field between the bars, so the others keep their positions in
  // the string.
  EXPECT_EQ(shelf->GetState(), "|Green|Pink|Yellow");
  item->TakeAHit(TileColor::Pink);
  EXPECT_EQ(shelf->GetState(), "|Green||Yellow");
  // Pink is still in the cell's scheme, but both pink flasks are broken: the answer follows the
  // flasks that are left.
  EXPECT_FALSE(item->CanBeHitBy(3, TileColor::Pink, false));
  // No colour: the first whole flask in list order.
  item->TakeAHit(std::nullopt);
  EXPECT_EQ(shelf->GetState(), "|||Yellow");
  // Three hits have taken one point each from nine.
  EXPECT_EQ(item->Lifepoints(), 6);
  item->TakeAHit(TileColor::Yellow);
  EXPECT_EQ(shelf->GetState(), "|||");
  // Plain counting would leave 5. Breaking the last flask drops the points to zero, so the piece
  // ends however many it had.
  EXPECT_EQ(item->Lifepoints(), 0);

  // Takes the same format that GetState writes. It brings broken flasks back and sets their
  // colours too: orange was never in this cell's scheme.
  shelf->RestoreState("Blue||Orange|");
  EXPECT_TRUE(shelf->_items[0].IsActive());
  EXPECT_EQ(shelf->_items[0].Color(), TileColor::Blue);
  EXPECT_FALSE(shelf->_items[1].IsActive());
  EXPECT_EQ(shelf->GetState(), "Blue||Orange|");
  // Three bars are four empty fields, so all flasks go, including the blue one just restored, and
  // their attachments are hidden.
  shelf->RestoreState("|||");
  EXPECT_EQ(shelf->GetState(), "|||");
  EXPECT_FALSE(shelf->_items[0].Attach->gameObject()->activeSelf());
}

TEST_F(GameplayElementsTest, ABrokenFlasksEffectGoesOnceItHasPlayed) {
  Item* item = Piece(scenes::BuildFlaskShelf());
  // The cell names no scheme, so the shelf has the default colours and the green hit below finds a
  // flask.
  item->Init(Grid::Level::Cell(0, 0));
  // Compared as a difference, so colorizers that are already in the scene do not disturb the
  // count.
  const size_t before = engine::FindObjectsOfType<FXColorizer>().size();
  item->TakeAHit(TileColor::Green);
  auto effects = engine::FindObjectsOfType<FXColorizer>();
  ASSERT_EQ(effects.size(), before + 1);
  const float lifetime = effects.back()->PlayTime();
  EXPECT_GT(lifetime, 0.f);
  // The extra 0.1 s leaves room for the effect's removal after its play time has run out.
  Advance(lifetime + 0.1f);
  EXPECT_EQ(engine::FindObjectsOfType<FXColorizer>().size(), before);
}

TEST_F(GameplayElementsTest, AColourBlockerRefusesOtherColoursAndForwardsItsHits) {
  Item* item = Piece(scenes::BuildColorBlocker(TileItem::BreakableBlocker1_Blue, TileColor::Blue), 2);
  // The piece finds its colour element as soon as the visual is set; no Init with a cell is
  // needed.
  ASSERT_NE(item->ColorGPE(), nullptr);
  EXPECT_FALSE(item->CanBeHitBy(1, TileColor::Pink, false));
  EXPECT_TRUE(item->CanBeHitBy(2, TileColor::Blue, false));
  EXPECT_TRUE(item->CanBeHitBy(3, std::nullopt, false));
  EXPECT_TRUE(item->DestroyableBy(TileColor::Blue));
  EXPECT_FALSE(item->DestroyableBy(TileColor::Green));
  // Back in the pool the piece forgets the element with its visual.
  item->Release();
  // If the link stayed, a reused piece with another visual would go on asking this blocker which
  // colours it takes.
  EXPECT_EQ(item->ColorGPE(), nullptr);
}

TEST_F(GameplayElementsTest, EachHitThrowsOffOnePartAndAPooledStackStartsWhole) {
  SpriteVisual* stackTemplate = scenes::BuildCrateStack();
  Item* item = Piece(stackTemplate);
  auto* stack = Element<GPEs::MultiStepGPE>(item);
  ASSERT_EQ(stack->_steps.size(), 4u);
  // This pointer is used again after the release below. That works because the pool keeps the
  // visual alive and hands the same one back.
  engine::SpriteRenderer* top = stack->_steps[0].Sprites[0].Get();
  ASSERT_TRUE(top->enabled());
  item->TakeAHit(TileColor::Green);
  EXPECT_EQ(stack->_currentStep, 1);
  // The original sprite is only switched off, and a clone does the flying. That is why the stack
  // can be made whole again later.
  EXPECT_FALSE(top->enabled());
  EXPECT_EQ(Ejected(), 1);
  EXPECT_TRUE(stack->_steps[1].Sprites[0]->enabled());
  // The thrown plank flies for a second, then goes.
  Advance(1.1f);
  EXPECT_EQ(Ejected(), 0);
  // Past the last step nothing is played and nothing breaks.
  for (int i = 0; i < 4; ++i) item->TakeAHit(std::nullopt);
  // One hit before and four now. The counter goes on past the four steps, so code that uses it as
  // an index has to check the range.
  EXPECT_EQ(stack->_currentStep, 5);

  item->Release();
  Item* again = Piece(stackTemplate);
  auto* reused = Element<GPEs::MultiStepGPE>(again);
  // Proves that the visual came from the pool; without it the checks below would also pass on a
  // new clone.
  ASSERT_EQ(reused, stack);
  EXPECT_EQ(reused->_currentStep, 0);
  EXPECT_TRUE(top->enabled());
}

TEST_F(GameplayElementsTest, ASafeShowsItsNextStepAndThrowsItsPartsOff) {
  Item* item = Piece(scenes::BuildSafe(), 3);
  auto* safe = Element<GPEs::SafeGPE>(item);
  // The door shows from the start, the cracked door replaces it after the first hit, and the third
  // sprite is the part that gets thrown after the second.
  engine::SpriteRenderer* door = safe->_steps[0].ActivatedSprites[0].Get();
  engine::SpriteRenderer* cracked = safe->_steps[1].ActivatedSprites[0].Get();
  engine::SpriteRenderer* thrown = safe->_steps[2].EjectedSprites[0].Get();
  EXPECT_TRUE(door->enabled());
  EXPECT_FALSE(cracked->enabled());
  EXPECT_FALSE(thrown->enabled());

  item->TakeAHit(TileColor::Pink);
  EXPECT_FALSE(door->enabled());
  EXPECT_TRUE(cracked->enabled());
  EXPECT_EQ(Ejected(), 2);  // both bolts
  EXPECT_EQ(safe->_anim->GetCurrentAnimatorStateInfo(0).name, "Hit");

  // The door's throw waits a moment; another hit throws it at once.
  item->TakeAHit(TileColor::Pink);
  // The part to throw is visible but still in place, so the count stays at the two bolts.
  EXPECT_FALSE(cracked->enabled());
  EXPECT_TRUE(thrown->enabled());
  EXPECT_EQ(Ejected(), 2);
  item->TakeAHit(TileColor::Pink);
  EXPECT_FALSE(thrown->enabled());
  // No time passes in this test, so the third part can only come from the hit itself, which
  // completes the waiting throw. The bolts are still counted because they have not finished
  // flying.
  EXPECT_EQ(Ejected(), 3);
}

TEST_F(GameplayElementsTest, TheTelevisionPlaysItsStepsThenOnlyItsHitAndStartsAgainWhenReused) {
  SpriteVisual* tvTemplate = scenes::BuildTelevision();
  Item* item = Piece(tvTemplate, 3);
  auto* tv = Element<GPEs::GPE_TV>(item);
  // The material of this one renderer, whose picture the steps replace.
  engine::Material* screen = tv->_screen->material();
  EXPECT_EQ(screen->GetTexture(engine::Material::MAIN_TEX), engine::SpriteLibrary::GetTexture("pieces/TVScreen"));
  engine::Renderer* antenna = tv->_steps[0].Ejectable.Get();

  item->TakeAHit(TileColor::Blue);
  EXPECT_FALSE(antenna->enabled());
  engine::Animator* animator = item->GetItemVisual()->Animator.Get();
  // A hit drives two layers at once: the general hit on layer 0 and the crack of the current step
  // on layer 1.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Hit");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "TV_Crack1");
  Advance(0.1f);  // the step's animation events change the picture
  EXPECT_EQ(screen->GetTexture(engine::Material::MAIN_TEX), engine::SpriteLibrary::GetTexture("pieces/TVScreenCracked"));

  for (int i = 0; i < 4; ++i) item->TakeAHit(TileColor::Blue);
  // The steps are used up by now, yet the counter still rises and layer 0 still plays its hit.
  EXPECT_EQ(tv->_currentStep, 5);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Hit");

  item->Release();
  Item* again = Piece(tvTemplate, 3);
  ASSERT_EQ(Element<GPEs::GPE_TV>(again), tv);
  EXPECT_EQ(tv->_currentStep, 0);
  EXPECT_TRUE(antenna->enabled());
  // Read through the renderer again, so the check holds for whatever material the reused set draws
  // with.
  EXPECT_EQ(tv->_screen->material()->GetTexture(engine::Material::MAIN_TEX),
            engine::SpriteLibrary::GetTexture("pieces/TVScreen"));
}

TEST_F(GameplayElementsTest, UnderInstantPlayAThrowOnlyHidesThePartAndNothingSwings) {
  // The flag is static and has to be on before the hit. The step still advances under it, only
  // without movement.
  Grid::LevelView::InstantPlay = true;
  Item* item = Piece(scenes::BuildCrateStack());
  auto* stack = Element<GPEs::MultiStepGPE>(item);
  // The root of the step that comes next, which must not be set swinging here.
  engine::Transform* later = stack->_steps[1].Root.Get();
  item->TakeAHit(std::nullopt);
  EXPECT_EQ(stack->_currentStep, 1);
  EXPECT_FALSE(engine::TweenManager::IsTweening(later));
  engine::SpriteRenderer* plank = stack->_steps[1].Sprites[0].Get();
  // Called directly to check the throw by itself: the sprite is switched off at once and no flying
  // clone is made.
  GPEs::GPEBase::EjectSprites(plank, stack->_ejectCurve, nullptr, 0);
  EXPECT_FALSE(plank->enabled());
  EXPECT_EQ(Ejected(), 0);
}

TEST_F(GameplayElementsTest, AGiggleSwingsToOneSideAndSettlesBack) {
  engine::Transform* t = engine::GameObject::Create("Swinging")->transform();
  // A fixed seed gives the same random swing on each run.
  engine::Random::InitState(3);
  GPEs::GPEBase::Giggle(t, 15.f, 10.f, 0.2f, 0.9f);
  Advance(0.2f);
  const float swung = t->localEulerAngles().z;
  // The swing is between 0.6 and 1.2 times 15 degrees from the rest angle of 10, so between 19 and
  // 28, with half a degree of slack.
  EXPECT_GT(swung, 10.f + 15.f * 0.6f - 0.5f);
  EXPECT_LT(swung, 10.f + 15.f * 1.2f + 0.5f);
  Advance(1.6f);
  // It settles on the rest angle passed in, 10, and not on zero.
  EXPECT_NEAR(t->localEulerAngles().z, 10.f, 0.05f);
  GPEs::GPEBase::Giggle(t, 15.f, 0.f, 0.2f, 0.1f);
  Advance(0.2f);
  // With the same factors the swing is -9 to -18 degrees from zero, which reads as 351 down to
  // 342.
  EXPECT_GT(t->localEulerAngles().z, 180.f);  // the negative side, read as a positive angle
}

}  // namespace
