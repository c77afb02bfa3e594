// The small components that ride on piece visuals and board effects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "board/CellView.h"
#include "board/InfiniteParticleSystemController.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/draw/DrawBatch.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TrailRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/DiscoTrail.h"
#include "gameplay/FXColorizer.h"
#include "gameplay/FireworkVisual.h"
#include "gameplay/FlaskShelfVisual.h"
#include "gameplay/FoamFX.h"
#include "gameplay/GPEs/MultiColorGPE.h"
#include "gameplay/PowerUpPattern.h"
#include "gameplay/SortingOrder.h"
#include "gameplay/SpriteVisualBuilder.h"
#include "scenes/GPETemplates.h"
#include "VisualTestSupport.h"

namespace {

class SpecialVisualsTest : public VisualTest {};

TEST_F(SpecialVisualsTest, ARocketFliesOncePerArmingAndAPooledFireworkIsArmedAgain) {
  SpriteVisual* fireworkTemplate = scenes::BuildFirework(true);
  auto* visual = static_cast<SpriteVisual*>(ItemVisual::New(fireworkTemplate, parent));
  visual->transform()->SetPosition(engine::Vector3(3.f, -2.f, 0.f));
  engine::Application::RunFrames(1);
  // The argument true also finds components on inactive objects. The rockets wait inactive until
  // the match, so without it the list would not hold them.
  std::vector<FireworkVisual*> rockets = visual->gameObject()->GetComponentsInChildren<FireworkVisual>(true);
  ASSERT_EQ(rockets.size(), 2u);
  FireworkVisual* left = rockets[0];
  // At 0.1 s a unit, the 12 units checked below take 1.2 s.
  left->_pattern->DelayPerUnit = 0.1f;
  EXPECT_FALSE(left->gameObject()->activeSelf());
  EXPECT_TRUE(left->armed());

  float unused = 0.f;
  // Matching the visual is what launches the rocket: it is switched on and gives up its armed
  // state, so another flight needs a new arming.
  visual->MatchDisappear(unused);
  EXPECT_TRUE(left->gameObject()->activeSelf());
  EXPECT_FALSE(left->armed());
  // Twelve units along its own left in 1.2 s, from where it stood.
  Advance(1.2f);
  EXPECT_NEAR(left->transform()->position().x, 3.f - 12.f, 1e-3f);
  EXPECT_NEAR(rockets[1]->transform()->position().x, 3.f + 12.f, 1e-3f);

  visual->Release();
  auto* again = static_cast<SpriteVisual*>(ItemVisual::New(fireworkTemplate, parent));
  ASSERT_EQ(again, visual);
  again->transform()->SetPosition(engine::Vector3(1.f, 0.f, 0.f));
  EXPECT_TRUE(left->armed());
  EXPECT_FALSE(left->gameObject()->activeSelf());
  // Being armed again includes going back to the parent: had the rocket kept its flight offset of
  // -12, it would be at 1 - 12 = -11.
  EXPECT_NEAR(left->transform()->position().x, 1.f, 1e-4f);
  again->MatchDisappear(unused);
  EXPECT_TRUE(left->gameObject()->activeSelf());
}

TEST_F(SpecialVisualsTest, AFlaskShelfVisualReportsItsFlasksOrNothing) {
  auto* shelf = static_cast<ItemVisuals::FlaskShelfVisual*>(ItemVisual::New(scenes::BuildFlaskShelf(), parent));
  EXPECT_EQ(shelf->GetState(), "Pink|Pink|Pink|Pink");  // the template's flasks before any cell
  // The state holds one entry per flask, joined by bars. An empty flask leaves its entry blank, so
  // this string means four flasks of which just the second is filled.
  shelf->RestoreState(std::string("|Green||"));
  EXPECT_EQ(shelf->GetState(), "|Green||");

  // This visual is built without flasks. Restoring a state then changes nothing, and GetState
  // still returns a string and not an absent value.
  auto* bare = SpriteVisualBuilder::BuildAs<ItemVisuals::FlaskShelfVisual>("BareShelf", "pieces/FlaskShelf");
  auto* plain = static_cast<ItemVisuals::FlaskShelfVisual*>(ItemVisual::New(bare, parent));
  EXPECT_EQ(plain->GetState(), std::optional<std::string>(""));
  plain->RestoreState(std::string("Pink|||"));
  EXPECT_EQ(plain->GetState(), std::optional<std::string>(""));
}

TEST_F(SpecialVisualsTest, ADiscoLineBlendsItsTrailsToAPalerColourAndShrinksThem) {
  // The two channels at 0 are raised to 0.4, while the full red channel and the alpha stay at 1.
  EXPECT_EQ(Grid::DiscoTrail::BaseColor(engine::Color(1.f, 0.f, 0.f, 1.f)), engine::Color(1.f, 0.4f, 0.4f, 1.f));
  Grid::DiscoTrail* line = engine::Instantiate(scenes::BuildDiscoLine());
  line->gameObject()->SetActive(true);
  line->Init(0.5f, engine::Color(1.f, 0.f, 0.f, 1.f));
  EXPECT_EQ(line->_glowSprite->color, engine::Color(1.f, 0.f, 0.f, 1.f));
  EXPECT_EQ(line->_baseSprite->color, engine::Color(1.f, 0.4f, 0.4f, 1.f));
  engine::TrailRenderer* trail = line->_trails[0].Get();
  EXPECT_EQ(trail->colorGradient.Evaluate(0.f), engine::Color(1.f, 0.f, 0.f, 1.f));
  // The two 0.4 values below have different sources: the green is that of the paler colour, which
  // the trail has reached by this point, and the alpha comes from the template's own fade.
  const engine::Color beyond = trail->colorGradient.Evaluate(0.6f);
  EXPECT_NEAR(beyond.g, 0.4f, 1e-4f);
  EXPECT_NEAR(beyond.a, 0.4f, 1e-4f);  // the template's alpha keys stay

  // Moving, the trail is drawn red at its head.
  for (int i = 0; i < 4; ++i) {
    line->transform()->SetPosition(engine::Vector3(0.3f * static_cast<float>(i), 0.f, 0.f));
    engine::Application::RunFrames(1);
  }
  std::vector<engine::DrawBatch> batches;
  // A trail has geometry only once its object has moved, hence the steps of 0.3 units above. The
  // first vertex lies at the head.
  trail->CollectBatches(batches);
  ASSERT_FALSE(batches.empty());
  EXPECT_NEAR(batches[0].vertices[0].color.r, 1.f, 1e-3f);
  EXPECT_NEAR(batches[0].vertices[0].color.g, 0.f, 0.05f);
  // Init was given 0.5 s, and the trail's time shrinks to zero over that span. The four frames
  // above used up part of it, so this runs past the end.
  Advance(0.5f);
  EXPECT_NEAR(trail->time, 0.f, 1e-4f);
}

TEST_F(SpecialVisualsTest, SortingOrderAppliesToItsRendererOnly) {
  auto* renderer = engine::GameObject::Create("Plane")->AddComponent<engine::SpriteRenderer>();
  auto* order = renderer->gameObject()->AddComponent<SortingOrder>();
  order->sortingOrder = 12;
  // A value set in the field reaches the renderer once a frame has run, whereas SetOrder takes
  // effect within the call and can change the layer too.
  engine::Application::RunFrames(1);
  EXPECT_EQ(renderer->sortingOrder, 12);
  EXPECT_EQ(renderer->sortingLayerName, "Default");
  order->SetOrder(1, "Pipes");
  EXPECT_EQ(renderer->sortingOrder, 1);
  EXPECT_EQ(renderer->sortingLayerName, "Pipes");
  auto* lonely = engine::GameObject::Create("Empty")->AddComponent<SortingOrder>();
  lonely->SetOrder(3, "FrontFXs");  // no renderer: nothing to do, nothing breaks
  EXPECT_EQ(lonely->sortingOrder, 3);
}

TEST_F(SpecialVisualsTest, EffectsAreRecolouredAndFoamBurstsByShares) {
  engine::GameObject* fx = engine::GameObject::Create("FX");
  auto* colorizer = fx->AddComponent<FXColorizer>();
  auto* first = engine::GameObject::Create("A", fx->transform())->AddComponent<engine::ParticleSystem>();
  auto* second = engine::GameObject::Create("B", first->transform())->AddComponent<engine::ParticleSystem>();
  for (auto* s : {first, second}) {
    // Neither system may start by itself, or isPlaying below would prove nothing about
    // ColorizeAndPlay.
    s->main.playOnAwake = false;
    s->main.loop = false;
    s->main.duration = 0.5f;
    s->main.startLifetime = engine::MinMaxFloat(0.2f, 0.8f);
  }
  colorizer->_systems = {first, second};
  colorizer->ColorizeAndPlay(engine::Color(0.f, 1.f, 0.f, 1.f));
  EXPECT_EQ(second->main.startColor.max, engine::Color(0.f, 1.f, 0.f, 1.f));
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());  // played with its parent
  // The time is the duration plus the longest lifetime, 0.5 + 0.8 = 1.3 s, since a particle born
  // at the very end may live that long.
  EXPECT_FLOAT_EQ(colorizer->PlayTime(), 1.3f);
  second->main.loop = true;
  // A looping system has no end to compute, so the value passed in comes back instead.
  EXPECT_FLOAT_EQ(colorizer->PlayTime(2.f), 2.f);

  auto* soap = ItemVisual::New(scenes::BuildSoap(), parent);
  auto* foam = soap->gameObject()->GetComponent<FoamFX>();
  ASSERT_NE(foam, nullptr);
  EXPECT_EQ(foam->_maxBurst, 16.f);
  // The share is multiplied by the largest burst: 0.5 x 16 = 8 particles, held in a single burst.
  foam->Anim_Play(0.5f);
  EXPECT_EQ(foam->_system->emission.bursts.size(), 1u);
  EXPECT_EQ(foam->_system->emission.bursts[0].count, 8);
  EXPECT_TRUE(foam->_system->isPlaying());
  foam->Test();
  EXPECT_EQ(soap->Animator->GetCurrentAnimatorStateInfo(0).name, "Destroy");
}

TEST_F(SpecialVisualsTest, ARectangularPatternListsTheCellsOfItsRectangleAsAWave) {
  board->Load(std::make_shared<Grid::Level>(5, 5), 0, 3);
  auto* pattern = engine::GameObject::Create("Pattern")->AddComponent<RectangularPowerUpPattern>();
  auto at = [this](int x, int y) { return board->GetCellView(x, y); };
  pattern->Min = engine::Vector2Int(-1, -1);
  pattern->Max = engine::Vector2Int(1, 1);
  // Cells come column by column, each from low y to high, without the origin: (0,1), (0,3), (1,1),
  // (1,2), (1,3). The delay is 0.1 plus 0.1 per unit of distance, so a direct neighbour gets 0.2
  // and a diagonal one about 0.241.
  auto cells = pattern->GetDestructionPattern(at(0, 2));
  ASSERT_EQ(cells.size(), 5u);  // the column to the left is off the board
  EXPECT_EQ(cells[0].first, at(0, 1));
  EXPECT_NEAR(cells[0].second, 0.2f, 1e-5f);
  EXPECT_EQ(cells[2].first, at(1, 1));
  EXPECT_NEAR(cells[2].second, 0.1f + 0.1f * std::sqrt(2.f), 1e-5f);

  pattern->Min = engine::Vector2Int(-3, 0);
  pattern->Max = engine::Vector2Int(3, 0);
  // From x = 1 the rectangle spans -2 to 4. The board keeps 0 to 4, and dropping the origin leaves
  // 0, 2, 3 and 4.
  cells = pattern->GetDestructionPattern(at(1, 4));
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0].first, at(0, 4));
  EXPECT_EQ(cells[1].first, at(2, 4));
  EXPECT_EQ(cells[3].first, at(4, 4));
  // A minimum above the maximum makes an empty rectangle, which gives an empty list and not an
  // error.
  pattern->Min = engine::Vector2Int(1, 0);
  pattern->Max = engine::Vector2Int(0, 0);
  EXPECT_TRUE(pattern->GetDestructionPattern(at(1, 1)).empty());

  // On a visual the patterns merge; without one there is none.
  auto* plain = ItemVisual::New(SpriteVisualBuilder::Build("Plain", "pieces/Blue"), parent);
  EXPECT_FALSE(plain->GetDestructionPattern(at(2, 2)).has_value());
  auto* firework = ItemVisual::New(scenes::BuildFirework(false), parent);
  auto column = firework->GetDestructionPattern(at(2, 2));
  ASSERT_TRUE(column.has_value());
  // The line through (2,2) has five cells on this board; less the firework's own, four remain.
  EXPECT_EQ(column->size(), 4u);
}

TEST_F(SpecialVisualsTest, StrayParticlesEndOutsideTheRadius) {
  engine::GameObject* go = engine::GameObject::Create("Motes");
  go->transform()->SetPosition(engine::Vector3(2.f, 0.f, 0.f));
  auto* system = go->AddComponent<engine::ParticleSystem>();
  system->main.playOnAwake = false;
  system->main.startLifetime = engine::MinMaxFloat(10.f);
  // With no speed, a 10 s lifetime and world space, the particles stay where they are put and
  // cannot die of age within two frames, so a missing one was taken out by the controller.
  system->main.startSpeed = engine::MinMaxFloat(0.f);
  system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  system->Emit(3);
  // GetParticles copies into memory the caller provides, so the three elements must exist
  // beforehand.
  std::vector<engine::Particle> particles(3);
  ASSERT_EQ(system->GetParticles(particles.data(), 3), 3);
  particles[0].position = engine::Vector3(2.5f, 0.f, 0.f);
  particles[1].position = engine::Vector3(4.f, 0.f, 0.f);
  particles[2].position = engine::Vector3(2.f, -0.9f, 0.f);
  system->SetParticles(particles.data(), 3);
  // The distances from the centre at (2, 0) are 0.5, 2 and 0.9, so the second particle goes and
  // two remain. The controller joins after the positions are set, so its first update already sees
  // them.
  auto* keeper = go->AddComponent<InfiniteParticleSystemController>();
  engine::Application::RunFrames(2);
  // The controller's buffer must have room for as many particles as the system may hold, not just
  // for those alive now.
  EXPECT_GE(keeper->m_Particles.size(), static_cast<size_t>(system->main.maxParticles));
  ASSERT_EQ(system->particleCount(), 2);
  for (const engine::Particle& p : system->particles()) EXPECT_LT(engine::Vector3::Distance(p.position, go->transform()->position()), 1.f);
}

}  // namespace
