/*
 * Checks a piece visual from its spawn out of the pool to its release: draw order and layers, clip
 * plane, tints, and the animations for matches, hits, clicks, glow and power-ups. The fixture
 * takes one blue visual through ItemVisual::New and runs a frame, and the tests then read results
 * from the renderer, its property block or the transform. Tests on pooling release the visual and
 * take it again, relying on getting the same object back with its state reset. Setting InstantPlay
 * checks the other path, where no tween may be started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "board/CellView.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/SpriteRenderer.h"
#include "gameplay/PimboFace.h"
#include "gameplay/SpriteVisual.h"
#include "gameplay/SpriteVisualBuilder.h"
#include "VisualTestSupport.h"

namespace {

using TileItem = Grid::Level::Cell::TileItem;

const engine::Color CLEAR(0.f, 0.f, 0.f, 0.f);
// The alpha is 0 because this is a tint added to the sprite's colour; a white flash must not
// change its opacity.
const engine::Color WHITE_ADD(1.f, 1.f, 1.f, 0.f);
// A clip line holds the plane's normal in xyz and its offset in w, and a point is kept while
// normal · point + w is positive. Here that is y + 10000, which holds for anything on the board,
// so nothing is cut.
const engine::Vector4 NO_CLIP(0.f, 1.f, 0.f, 10000.f);

// A visual whose main renderer is a mesh renderer.
class MeshVisual : public SpriteVisual {
  ENGINE_COMPONENT(MeshVisual)

 public:
  // Puts a renderer of another kind where a sprite renderer is normally found, to reach the branch
  // of SetSprite that cannot work with it.
  void UseRenderer(engine::Renderer* r) { _renderer = r; }
};

// Reads the renderer's property block and not its material, as the two are set separately and a
// test may need to know which one was written.
engine::Vector4 BlockVector(engine::Renderer* r, const char* name) {
  engine::MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  return block.GetVector(name);
}

engine::Color BlockColor(engine::Renderer* r, const char* name) {
  engine::MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  return block.GetColor(name);
}

class SpriteVisualTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    blueTemplate = SpriteVisualBuilder::BuildForItem(TileItem::Blue);
    // The visual comes through the pool and not by a plain instantiation, so that Release and a
    // second New can be tested on it.
    visual = static_cast<SpriteVisual*>(ItemVisual::New(blueTemplate, parent));
    engine::Application::RunFrames(1);
  }

  SpriteVisual* blueTemplate = nullptr;
  SpriteVisual* visual = nullptr;
};

TEST_F(SpriteVisualTest, DrawOrderFollowsThePositionWithTheExtraRenderersAroundIt) {
  struct Case {
    engine::Vector3 position;
    int order;
  };
  // The order is x - 100 * y rounded down: (3, -2) gives 203 and (3.4, -2.5) gives 253.4, so 253.
  // The last case shows that it is rounding down and not cutting off: -0.5 becomes -1, not 0.
  for (Case c : {Case{{3.f, -2.f, 0.f}, 203}, Case{{3.4f, -2.5f, 0.f}, 253}, Case{{0.f, 0.f, 0.f}, 0},
                 Case{{-0.5f, 0.f, 0.f}, -1}}) {
    visual->transform()->SetPosition(c.position);
    engine::Application::RunFrames(1);
    EXPECT_EQ(visual->renderer()->sortingOrder, c.order);
    EXPECT_EQ(visual->glowRenderer()->sortingOrder, c.order - 1);
    EXPECT_EQ(visual->pimboFace()->renderer()->sortingOrder, c.order + 1);
  }
}

TEST_F(SpriteVisualTest, LayersForPathFlightAndFront) {
  engine::Renderer* face = visual->pimboFace()->renderer();
  visual->SetOrder(true);
  EXPECT_EQ(visual->renderer()->sortingLayerName, "FrontItems");
  EXPECT_EQ(face->sortingLayerName, "FrontItems");
  visual->SetOrder(false);
  EXPECT_EQ(visual->renderer()->sortingLayerName, "Default");
  EXPECT_EQ(face->sortingLayerName, "Default");
  // SetFront moves the piece's own renderer alone. The face was put back on Default just before,
  // so its layer below shows that it was left there.
  visual->SetFront();
  EXPECT_EQ(visual->renderer()->sortingLayerName, "FrontFXs");
  EXPECT_EQ(face->sortingLayerName, "Default");
}

TEST_F(SpriteVisualTest, MatchDisappearUnderInstantPlayIsImmediateButStillRaisesItsEvents) {
  int matched = 0, disappeared = 0;
  visual->OnMatched.Subscribe([&] { ++matched; });
  visual->OnMatchDisappear.Subscribe([&] { ++disappeared; });
  Grid::LevelView::InstantPlay = true;
  // Starting at -1 shows that the call really writes the delay; a start at 0 would pass even if it
  // were left untouched.
  float destroyDelay = -1.f;
  EXPECT_EQ(visual->MatchDisappear(destroyDelay), 0.f);
  EXPECT_EQ(destroyDelay, 0.f);
  EXPECT_EQ(engine::TweenManager::ActiveTweens(), 0);
  EXPECT_EQ(matched, 1);
  EXPECT_EQ(disappeared, 1);
}

TEST_F(SpriteVisualTest, MatchDisappearFlashesWhiteAndShrinksWhileTheCellMayCollapseEarlier) {
  EXPECT_EQ(visual->DisappearTiming(), 0.25f);
  float destroyDelay = 0.f;
  // Two times come out of the call: the returned 0.25 s is when the cell may collapse, and
  // destroyDelay, 0.3 s, is when the visual itself is done. The checks at 0.16 s and 0.36 s lie
  // inside and past the shrink.
  EXPECT_EQ(visual->MatchDisappear(destroyDelay), 0.25f);
  EXPECT_EQ(destroyDelay, 0.3f);
  Advance(0.16f);
  const float half = visual->transform()->localScale().x;
  EXPECT_GT(half, 0.f);
  EXPECT_LT(half, 1.f);
  Advance(0.2f);
  EXPECT_EQ(visual->transform()->localScale(), engine::Vector3(0.f, 0.f, 0.f));
  EXPECT_EQ(visual->renderer()->sharedMaterial()->GetColor("_AddColor"), WHITE_ADD);
  // The flash went to the renderer's own copy, not to the material every piece shares.
  EXPECT_NE(visual->renderer()->sharedMaterial(), SpriteVisualBuilder::MaskedSpriteMaterial());
  EXPECT_EQ(SpriteVisualBuilder::MaskedSpriteMaterial()->GetColor("_AddColor"), CLEAR);

  // Taken again from the pool, it starts from the shared material with no tint.
  visual->Release();
  // The pool hands back the same object, so what the match left behind, the zero scale and the
  // private white material, must have been undone by now or the next piece would be invisible.
  auto* again = static_cast<SpriteVisual*>(ItemVisual::New(blueTemplate, parent));
  ASSERT_EQ(again, visual);
  EXPECT_EQ(again->renderer()->sharedMaterial(), SpriteVisualBuilder::MaskedSpriteMaterial());
  EXPECT_EQ(again->transform()->localScale(), engine::Vector3(1.f, 1.f, 1.f));
}

TEST_F(SpriteVisualTest, AMatchStateOnAnEnabledAnimatorReplacesFlashAndShrink) {
  auto controller = std::make_shared<engine::AnimatorController>();
  // The states carry no clips, as only their names matter here: Idle is where the animator starts
  // and Match is what MatchAnimName asks for.
  controller->layers.push_back({"Base", {{"Idle", nullptr, 1.f}, {"Match", nullptr, 1.f}}, "Idle", {}});
  auto* animator = visual->gameObject()->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = controller;
  visual->Animator = animator;
  visual->MatchAnimName = "Match";
  float destroyDelay = 0.f;
  EXPECT_EQ(visual->MatchDisappear(destroyDelay), 0.25f);
  Advance(0.4f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Match");
  // 0.4 s is past the 0.3 s the shrink would take, so a full scale and the shared material show
  // that neither tween ran.
  EXPECT_EQ(visual->transform()->localScale(), engine::Vector3(1.f, 1.f, 1.f));
  EXPECT_EQ(visual->renderer()->sharedMaterial(), SpriteVisualBuilder::MaskedSpriteMaterial());
}

TEST_F(SpriteVisualTest, HighlightColourGoesThroughThePropertyBlock) {
  visual->SetHighLightColor(engine::Color(0.5f, 0.f, 0.f, 0.f));
  EXPECT_EQ(BlockColor(visual->renderer(), "_AddColor"), engine::Color(0.5f, 0.f, 0.f, 0.f));
  EXPECT_EQ(visual->renderer()->sharedMaterial(), SpriteVisualBuilder::MaskedSpriteMaterial());
  // The colour lives in this renderer's block alone. Writing it to the shared material would tint
  // the other pieces that use it.
  EXPECT_FALSE(SpriteVisualBuilder::MaskedSpriteMaterial()->HasProperty("_AddColor"));
}

TEST_F(SpriteVisualTest, ClipPlaneIsWrittenOnceAndOnlyWhileMaskable) {
  engine::Renderer* r = visual->renderer();
  const engine::Vector3 point(2.f, -0.5f, 0.f);
  engine::Renderer* face = visual->pimboFace()->renderer();
  // The normal is given with length 2 and must be brought to length 1 first. The offset is then
  // -(normal · point) = -((-1) x (-0.5)) = -0.5.
  visual->SetClipPlane(point, engine::Vector3(0.f, -2.f, 0.f));
  EXPECT_EQ(BlockVector(r, "_ClipLine"), engine::Vector4(0.f, -1.f, 0.f, -0.5f));
  EXPECT_EQ(BlockVector(r, "_WarpPoint"), engine::Vector4(2.f, -0.5f, 0.f, 0.f));
  // The face, drawn apart, is cut at the same line.
  EXPECT_EQ(BlockVector(face, "_ClipLine"), engine::Vector4(0.f, -1.f, 0.f, -0.5f));
  EXPECT_EQ(r->sharedMaterial(), SpriteVisualBuilder::MaskedSpriteMaterial());

  // The same plane again leaves the material alone.
  r->SetSharedMaterial(nullptr);
  // The null material set above serves as a marker: had the plane been applied again, the masked
  // material would be back. The normal's length differs from the first call, but once normalised
  // the plane is the same.
  visual->SetClipPlane(point, engine::Vector3(0.f, -1.f, 0.f));
  EXPECT_EQ(r->sharedMaterial(), nullptr);
  // A moved point is a change.
  visual->SetClipPlane(point + engine::Vector3(0.1f, 0.f, 0.f), engine::Vector3(0.f, -1.f, 0.f));
  EXPECT_EQ(r->sharedMaterial(), SpriteVisualBuilder::MaskedSpriteMaterial());

  // Switching masking off swaps the material and opens the clip line but keeps the plane itself,
  // so switching it on again restores the cut without a new SetClipPlane. ResetClipPlane, further
  // down, forgets the plane as well.
  visual->SetMaskable(false);
  EXPECT_EQ(r->sharedMaterial(), SpriteVisualBuilder::SpriteMaterial());
  EXPECT_EQ(BlockVector(r, "_ClipLine"), NO_CLIP);
  ASSERT_TRUE(visual->clipPlane().has_value());
  visual->SetMaskable(true);
  EXPECT_EQ(BlockVector(r, "_ClipLine"), engine::Vector4(0.f, -1.f, 0.f, -0.5f));

  visual->ResetClipPlane();
  EXPECT_EQ(BlockVector(r, "_ClipLine"), NO_CLIP);
  EXPECT_EQ(BlockVector(face, "_ClipLine"), NO_CLIP);
  EXPECT_FALSE(visual->clipPlane().has_value());
}

TEST_F(SpriteVisualTest, HighlightSwitchesTheFaceRowAndHoldsTheNextBlinkBack) {
  PimboFace* face = visual->pimboFace();
  const float before = face->nextDelay();
  bool lastState = false;
  visual->OnMatchHighlight.Subscribe([&](bool s) { lastState = s; });
  visual->MatchHighlight(true);
  EXPECT_TRUE(lastState);
  EXPECT_EQ(face->id(), PimboFace::ROW_HIGHLIGHTED);
  // Blue is the sixth colour: atlas column 5.
  EXPECT_EQ(BlockVector(face->renderer(), "_MainTex_ST"), engine::Vector4(0.125f, 0.25f, 0.625f, 0.f));
  // No frame runs in this test, so the shift of nextDelay comes from the highlight alone. Each
  // switch, on or off, adds 15 to 25 s, hence at least 30 s after both.
  const float pushed = face->nextDelay() - before;
  EXPECT_GE(pushed, 15.f);
  EXPECT_LE(pushed, 25.f);
  visual->MatchHighlight(false);
  EXPECT_EQ(face->id(), PimboFace::ROW_OPEN);
  // The atlas has 8 columns and 4 rows, so a cell measures 0.125 by 0.25. Column 5 starts at 5 x
  // 0.125 = 0.625, the highlighted row 0 at 0 and the open row 3 at 0.75.
  EXPECT_EQ(BlockVector(face->renderer(), "_MainTex_ST"), engine::Vector4(0.125f, 0.25f, 0.625f, 0.75f));
  EXPECT_GE(face->nextDelay() - before, 30.f);
}

TEST_F(SpriteVisualTest, SetSpriteNeedsASpriteRenderer) {
  engine::Sprite* sprite = engine::SpriteLibrary::Get("pieces/Green");
  visual->SetSprite(sprite);
  EXPECT_EQ(static_cast<engine::SpriteRenderer*>(visual->renderer())->sprite, sprite);

  auto* other = engine::GameObject::Create("Mesh")->AddComponent<MeshVisual>();
  other->UseRenderer(other->gameObject()->AddComponent<engine::MeshRenderer>());
  // The capture has to exist before the call, or the error would be logged before anything
  // listens.
  engine::LogCapture log;
  other->SetSprite(sprite);  // logged, and play goes on
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not draw with a sprite renderer"));
}

TEST_F(SpriteVisualTest, BrightnessFlashFadesFromWhiteToNoTint) {
  visual->PowerUpCreation(1.f);  // no appearance object: nothing
  EXPECT_EQ(engine::TweenManager::ActiveTweens(), 0);
  visual->PowerUpAppear = engine::GameObject::Create("Appear", visual->transform());
  visual->PowerUpAppear->SetActive(false);
  visual->PowerUpCreation(1.f);
  EXPECT_TRUE(visual->PowerUpAppear->activeSelf());
  // The flash lasts 1 s. The samples at 0.02 s, 0.52 s and 1.12 s see it near white, part way and
  // finished; at the end the tint must be exactly clear, or the piece would stay slightly bright.
  Advance(0.02f);
  EXPECT_GT(BlockColor(visual->renderer(), "_AddColor").r, 0.9f);
  Advance(0.5f);
  const float middle = BlockColor(visual->renderer(), "_AddColor").r;
  EXPECT_GT(middle, 0.1f);
  EXPECT_LT(middle, 0.9f);
  Advance(0.6f);
  EXPECT_EQ(BlockColor(visual->renderer(), "_AddColor"), CLEAR);

  Grid::LevelView::InstantPlay = true;
  visual->SetBright(0.f, 1.f, 1.f);
  EXPECT_EQ(engine::TweenManager::ActiveTweens(), 0);
}

TEST_F(SpriteVisualTest, AHitPunchesTheSpriteBackToItsBaseScale) {
  // The punch scales the renderer's own transform and not the visual's root.
  engine::Transform* sprite = visual->renderer()->transform();
  int hits = 0;
  visual->OnHit.Subscribe([&] { ++hits; });
  visual->TakeAHit(std::nullopt);
  Advance(0.06f);
  EXPECT_NE(sprite->localScale(), engine::Vector3(1.f, 1.f, 1.f));
  Advance(0.2f);
  EXPECT_EQ(sprite->localScale(), visual->baseScale);
  // Killed halfway, the punch still puts the scale back.
  visual->TakeAHit(Grid::Level::Cell::TileColor::Blue);
  Advance(0.06f);
  // The release comes 0.06 s into a punch that is over by 0.26 s at the latest. Without putting
  // the scale back on a kill, the pooled piece would return at a distorted size.
  visual->Release();
  ItemVisual::New(blueTemplate, parent);
  EXPECT_EQ(sprite->localScale(), visual->baseScale);
  Grid::LevelView::InstantPlay = true;
  visual->TakeAHit(std::nullopt);
  EXPECT_EQ(engine::TweenManager::ActiveTweens(), 0);
  // The hit under InstantPlay counts as well: it skips the tween but not the event.
  EXPECT_EQ(hits, 3);
}

TEST_F(SpriteVisualTest, ClickWiggleTurnsAwayAndBackEasedByTheManagersCurve) {
  // Half-way back the curve overshoots the rest angle by half the swing.
  game->ItemWiggleCurve = engine::Curve::Linear(0.f, 0.f, 0.5f, 1.5f);
  game->ItemWiggleCurve.AddKey(1.f, 1.f);
  visual->OnClickWiggle();
  Advance(0.12f);
  // Euler angles may be reported between 0 and 360, so a turn of -10 would read as 350; the
  // remainder brings it back to -10. The direction of the turn is left open, which is why the size
  // is compared.
  const float angle = std::remainder(visual->transform()->localEulerAngles().z, 360.f);
  EXPECT_NEAR(std::abs(angle), 10.f, 0.5f);
  Advance(0.15f);
  const float overshoot = std::remainder(visual->transform()->localEulerAngles().z, 360.f);
  // At the curve's peak of 1.5 the way back has covered one and a half times the swing: 10 - 1.5 x
  // 10 = -5 degrees, on the other side of rest.
  EXPECT_LT(overshoot * angle, 0.f) << "past the rest angle";
  EXPECT_NEAR(std::abs(overshoot), 5.f, 1.5f);
  Advance(0.19f);
  EXPECT_NEAR(std::remainder(visual->transform()->localEulerAngles().z, 360.f), 0.f, 0.01f);
  EXPECT_FALSE(visual->wiggleTween.IsActive());
}

TEST_F(SpriteVisualTest, GlowFadesInLoopsAndHides) {
  engine::SpriteRenderer* glow = visual->glowRenderer();
  EXPECT_FALSE(glow->gameObject()->activeSelf());
  visual->ShowGlow(0.1f, false);
  EXPECT_TRUE(glow->gameObject()->activeSelf());
  Advance(0.12f);
  EXPECT_FLOAT_EQ(glow->color.a, 1.f);
  visual->ShowGlow(0.5f, true);
  Advance(0.5f);
  // This lands 0.76 s into a 0.5 s loop. A single fade would have ended at alpha 1 by then,
  // outside the range checked below.
  Advance(0.26f);
  EXPECT_GT(glow->color.a, 0.4f);
  EXPECT_LT(glow->color.a, 0.95f);
  EXPECT_TRUE(engine::TweenManager::IsTweening(glow));
  // Hiding must also end the running loop, or it would raise the alpha again. The object is
  // switched off once the fade is done.
  visual->HideGlow(0.1f);
  Advance(0.12f);
  EXPECT_FLOAT_EQ(glow->color.a, 0.f);
  EXPECT_FALSE(glow->gameObject()->activeSelf());
}

TEST_F(SpriteVisualTest, BoundsAreTheMainRenderersWorldBox) {
  visual->transform()->SetPosition(engine::Vector3(2.f, -3.f, 0.f));
  const engine::Bounds bounds = visual->GetBounds();
  EXPECT_EQ(bounds.center, engine::Vector3(2.f, -3.f, 0.f));
  EXPECT_NEAR(bounds.extents.x, 0.5f, 1e-4f);
}

TEST_F(SpriteVisualTest, PowerUpSpawnedOutsideThePoolFiresThenGoesAway) {
  board->CreateEmpty(4, 4);
  Grid::CellView* cell = board->GetCellView(2, 1);
  SpriteVisual* bomb = SpriteVisualBuilder::BuildForItem(TileItem::BombPU);
  // NextMatchId hands out a new number with each call. Firing takes one in between, so the next
  // reading is before + 2 and not before + 1.
  const int before = Grid::LevelView::NextMatchId();

  Grid::LevelView::InstantPlay = true;
  SpriteVisual::InstantiatePowerUp(bomb, cell);
  EXPECT_TRUE(engine::FindObjectsOfType<SpriteVisual>().size() == 1u);  // only the pooled test visual
  EXPECT_EQ(Grid::LevelView::NextMatchId(), before + 2);

  Grid::LevelView::InstantPlay = false;
  SpriteVisual::InstantiatePowerUp(bomb, cell);
  SpriteVisual* spawned = nullptr;
  // The fixture's own visual is in the scene too, so the spawned one is the one that differs from
  // it.
  for (SpriteVisual* v : engine::FindObjectsOfType<SpriteVisual>())
    if (v != visual) spawned = v;
  ASSERT_NE(spawned, nullptr);
  // The handle turns false once the object is destroyed, which a raw pointer cannot tell.
  engine::Ref<SpriteVisual> handle(spawned);
  // Rows count downwards on the board, so cell (2, 1) lies at y = -1.
  EXPECT_EQ(spawned->transform()->position(), engine::Vector3(2.f, -1.f, 0.f));
  EXPECT_EQ(spawned->renderer()->sortingLayerName, "FrontItems");
  // With no pool to go back to, the power-up is destroyed at the end and not kept for reuse.
  EXPECT_EQ(spawned->pool(), nullptr);
  Advance(0.24f);
  EXPECT_GT(spawned->transform()->localScale().x, 0.5f);
  Advance(0.4f);
  EXPECT_EQ(spawned->transform()->localScale(), engine::Vector3(0.f, 0.f, 0.f));
  // The checks add up to 0.24, 0.64, 7.14 and 7.34 s. The visual has already shrunk to nothing at
  // 0.64 s but must live on until 7.25 s, so the last two lie on either side of its end.
  Advance(6.5f);  // released 7 s after firing, 7.25 s after the spawn
  EXPECT_TRUE(handle);
  Advance(0.2f);
  EXPECT_FALSE(handle);
}

}  // namespace
