/*
 * Builds the template objects for power-ups, their combinations and the related bursts, and stores
 * them in the GameManager's tables. Small helpers each add one aspect to a visual: the rectangles
 * of cells it reaches, sparks, rockets or disco timing. The tables must be loaded first, because
 * templates go into existing entries and the combinations are read from game.Combos. Single
 * power-ups come before combinations, which look up their partners' templates in game.Items.
 */
#include "scenes/PowerUpTemplates.h"

#include <string>

#include "board/LevelView.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/GameManager.h"
#include "gameplay/AutoGuidedPowerUp.h"
#include "gameplay/DiscoSubstitute.h"
#include "gameplay/FireworkVisual.h"
#include "gameplay/PowerUpPattern.h"
#include "gameplay/SpriteVisual.h"
#include "gameplay/SpriteVisualBuilder.h"
#include "gameplay/VisualEvents.h"
#include "scenes/GPETemplates.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2Int;
using engine::Vector3;
using TileItem = Grid::Level::Cell::TileItem;

// Reaches every cell of the largest board in a straight line.
constexpr int REACH = 12;

// Corners are cell offsets from the visual and both are included: -1 to 1 spans three rows. A
// visual may carry several of these patterns, and its reach is then their union.
RectangularPowerUpPattern* Rect(SpriteVisual* visual, Vector2Int min, Vector2Int max, float perUnit = 0.1f) {
  auto* pattern = visual->gameObject()->AddComponent<RectangularPowerUpPattern>();
  pattern->Min = min;
  pattern->Max = max;
  pattern->DelayPerUnit = perUnit;
  return pattern;
}

// A round blast of the given radius: a wide and a tall rectangle, the corners left out.
void Blast(SpriteVisual* visual, int radius) {
  // For radius 2 this is 5 by 3 plus 3 by 5 cells, sharing the middle 3 by 3: 21 cells, the full 5
  // by 5 square without its four corners. Radius 3 gives 45 of 49.
  Rect(visual, Vector2Int(-radius, -(radius - 1)), Vector2Int(radius, radius - 1));
  Rect(visual, Vector2Int(-(radius - 1), -radius), Vector2Int(radius - 1, radius));
}

// One burst of sparks from a small circle, fading out in their colour.
engine::ParticleSystem* SparkBurst(GameObject* object, int count, engine::Color color, engine::MinMaxFloat lifetime,
                                   engine::MinMaxFloat speed, engine::MinMaxFloat size, float radius, bool playOnAwake) {
  auto* ps = object->AddComponent<engine::ParticleSystem>();
  ps->main.duration = 0.1f;
  ps->main.loop = false;
  ps->main.playOnAwake = playOnAwake;
  ps->main.startLifetime = lifetime;
  ps->main.startSpeed = speed;
  ps->main.startSize = size;
  ps->main.startColor = engine::MinMaxColor(color);
  // In world space, sparks already emitted stay on their own course when the object moves.
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  // With no continuous rate, the particles come solely from the single burst at time 0.
  ps->emission.rateOverTime = engine::MinMaxFloat(0.f);
  ps->emission.bursts = {engine::ParticleBurst{0.f, count, 1, 0.01f, 1.f}};
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->shape.radius = radius;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = engine::Gradient::FromTo(color, engine::Color(color.r, color.g, color.b, 0.f));
  ps->renderer.sprite = engine::SpriteLibrary::Get("fx/Spark");
  ps->renderer.sortingLayerName = "FrontFXs";
  return ps;
}

// A burst of sparks when the visual is matched.
void Sparks(SpriteVisual* visual, int count, engine::Color color) {
  // playOnAwake is off, so these sparks wait for the match event instead of firing when the visual
  // appears.
  SparkBurst(GameObject::Create("Sparks", visual->transform()), count, color, engine::MinMaxFloat(0.35f, 0.6f),
             engine::MinMaxFloat(2.f, 5.f), engine::MinMaxFloat(0.15f, 0.3f), 0.2f, false);
  // The child is looked up by name from the object the event passes in, not captured, so a copy of
  // the template plays its own sparks. The name must match the one given at creation; otherwise
  // the handler silently does nothing.
  visual->gameObject()->AddComponent<VisualEvents>()->Bind(VisualEvents::Source::OnMatched, [](GameObject& go, bool) {
    if (auto* sparks = go.transform()->Find("Sparks")) sparks->gameObject()->GetComponent<engine::ParticleSystem>()->Play();
  });
}

// Two rockets flying away from the visual along a pattern's line.
void Rockets(SpriteVisual* visual, RectangularPowerUpPattern* pattern, bool horizontal) {
  // One rocket for each direction along the line: 0 and 180 degrees for a row, 90 and -90 for a
  // column.
  const float angles[2] = {horizontal ? 0.f : 90.f, horizontal ? 180.f : -90.f};
  for (int i = 0; i < 2; ++i) {
    // The H or V in the name keeps the four rockets apart when a visual gets both a row and a
    // column.
    auto* rocket = GameObject::Create(std::string(horizontal ? "RocketH" : "RocketV") + std::to_string(i),
                                      visual->transform())
                       ->AddComponent<engine::SpriteRenderer>();
    rocket->sprite = engine::SpriteLibrary::Get("pieces/Rocket");
    rocket->sortingLayerName = "FrontFXs";
    rocket->sortingOrder = 5;
    rocket->transform()->SetLocalEulerAngles(Vector3(0.f, 0.f, angles[i]));
    auto* fly = rocket->gameObject()->AddComponent<FireworkVisual>();
    fly->_distance = REACH;
    // Both rockets share the pattern that describes their line, so `pattern` should come from a
    // Rect() on this same visual.
    fly->_pattern = pattern;
    fly->_spriteVisual = visual;
  }
}

// The disco ball's timing: its lines must all arrive before the pieces go at DisappearTiming - 0.5.
void DiscoTiming(SpriteVisual* visual) {
  // The collapse delay stays above the destroy delay, 3.4 against 3.2.
  visual->CollapseDelay = 3.4f;
  visual->DestroyDelay = 3.2f;
}

// A burst that plays when its object is switched on: the guided flyer's take-off and impact.
GameObject* Puff(const std::string& name, engine::Transform* parent, int count, engine::Color color, float speed) {
  GameObject* object = GameObject::Create(name, parent);
  SparkBurst(object, count, color, engine::MinMaxFloat(0.3f, 0.55f), engine::MinMaxFloat(speed * 0.5f, speed),
             engine::MinMaxFloat(0.15f, 0.35f), 0.25f, true);
  // The system plays on awake, so the object is switched off here and the burst waits for whoever
  // switches it on.
  object->SetActive(false);
  return object;
}

// The guided power-up: a flyer that takes off with a puff and bursts on the cell it reaches.
// With a payload it carries the partner's picture and drops the partner there.
AutoGuidedPowerUp* Guided(const std::string& name, ItemVisual* payload, const std::string& payloadSprite,
                          int multiplication) {
  // `payload` and `payloadSprite` are independent: a null payload with an empty name makes the
  // plain flyer, and the picture depends on the name alone.
  auto* v = SpriteVisualBuilder::BuildAs<AutoGuidedPowerUp>(name, "pieces/AutoGuidedPU");
  v->Multiplication = multiplication;
  v->Payload = payload;
  v->TakeOffFX = Puff("TakeOff", v->transform(), 10, engine::Color(0.85f, 0.95f, 1.f, 1.f), 2.f);
  v->ImpactFX = Puff("Impact", v->transform(), 18, engine::Color(1.f, 0.8f, 0.4f, 1.f), 4.f);
  if (!payloadSprite.empty()) {
    auto* carried = GameObject::Create("Payload", v->transform())->AddComponent<engine::SpriteRenderer>();
    carried->sprite = engine::SpriteLibrary::Get(payloadSprite);
    carried->sortingLayerName = "FrontFlying";
    carried->sortingOrder = 1;
    carried->transform()->SetLocalPosition(Vector3(0.f, -0.3f, 0.f));
    carried->transform()->SetLocalScale(Vector3(0.55f, 0.55f, 1.f));
    v->PayLoadSprite = carried;
  }
  return v;
}

// Gives null when the kind has no entry or its template has not been set yet, so the result
// depends on what was built before the call.
ItemVisual* TemplateOf(const GameManager& game, TileItem kind) {
  const size_t index = static_cast<size_t>(kind);
  if (index >= game.Items.size() || !game.Items[index].Template) return nullptr;
  return game.Items[index].Template->GetComponent<ItemVisual>();
}

// The order of a and b makes no difference. Cases run from the strongest partner down, and the
// first match wins: a disco ball with a bomb takes the disco branch, so the later bomb test never
// sees it.
SpriteVisual* Combination(const GameManager& game, TileItem a, TileItem b) {
  const std::string name = "Combo_" + Grid::ToString(a) + "_" + Grid::ToString(b);
  auto has = [a, b](TileItem k) { return a == k || b == k; };
  auto pair = [a, b](TileItem x, TileItem y) { return (a == x && b == y) || (a == y && b == x); };
  const bool horizontal = has(TileItem::FireworkHPU), vertical = has(TileItem::FireworkVPU);
  if (pair(TileItem::DiscoBallPU, TileItem::DiscoBallPU)) {
    // Everything on the board goes.
    SpriteVisual* v = SpriteVisualBuilder::Build(name, "pieces/DiscoBallPU");
    Rect(v, Vector2Int(-REACH, -REACH), Vector2Int(REACH, REACH), 0.08f);
    Sparks(v, 30, engine::Color(1.f, 0.85f, 1.f, 1.f));
    return v;
  }
  if (has(TileItem::DiscoBallPU)) {
    // The colour's pieces turn into the partner's kind and go off in turn.
    SpriteVisual* v = SpriteVisualBuilder::Build(name, "pieces/DiscoBallPU");
    DiscoTiming(v);
    auto* substitute = v->gameObject()->AddComponent<DiscoSubstitute>();
    if (horizontal || vertical) {
      // Either firework brings in both directions. BuildPowerUps() does not set the firework
      // templates, so they must already be in game.Items, or null entries end up in this list.
      substitute->SubstituteItems = {TemplateOf(game, TileItem::FireworkHPU), TemplateOf(game, TileItem::FireworkVPU)};
    } else {
      // The partner is whichever of the two is not the disco ball; both being disco balls was
      // handled above.
      substitute->SubstituteItems = {TemplateOf(game, a == TileItem::DiscoBallPU ? b : a)};
    }
    return v;
  }
  if (pair(TileItem::AutoGuidedPU, TileItem::AutoGuidedPU)) return Guided(name, nullptr, "", 3);
  if (has(TileItem::AutoGuidedPU)) {
    // The flyer carries its partner where the partner's own reach takes most.
    const TileItem other = a == TileItem::AutoGuidedPU ? b : a;
    // The picture's name is built from the kind's own name, BombPU giving "pieces/BombPU", so
    // library art and enum names have to agree.
    return Guided(name, TemplateOf(game, other), "pieces/" + Grid::ToString(other), 1);
  }
  if (pair(TileItem::BombPU, TileItem::BombPU)) {
    SpriteVisual* v = SpriteVisualBuilder::Build(name, "pieces/BombPU");
    Blast(v, 3);
    Sparks(v, 24, engine::Color(1.f, 0.7f, 0.3f, 1.f));
    return v;
  }
  if (has(TileItem::BombPU)) {
    // Three rows and three columns.
    SpriteVisual* v = SpriteVisualBuilder::Build(name, "pieces/BombPU");
    // Each Rect() serves twice: it is the strip of three lines to clear and the pattern that the
    // pair of rockets follows.
    Rockets(v, Rect(v, Vector2Int(-REACH, -1), Vector2Int(REACH, 1), 0.06f), true);
    Rockets(v, Rect(v, Vector2Int(-1, -REACH), Vector2Int(1, REACH), 0.06f), false);
    Sparks(v, 16, engine::Color(1.f, 0.7f, 0.3f, 1.f));
    return v;
  }
  // Two fireworks: the row and the column.
  SpriteVisual* v = SpriteVisualBuilder::Build(name, horizontal ? "pieces/FireworkHPU" : "pieces/FireworkVPU");
  // Every pair not matched above lands here and gets both lines, so two horizontal fireworks clear
  // a column as well.
  Rockets(v, Rect(v, Vector2Int(-REACH, 0), Vector2Int(REACH, 0), 0.06f), true);
  Rockets(v, Rect(v, Vector2Int(0, -REACH), Vector2Int(0, REACH), 0.06f), false);
  return v;
}

}  // namespace

SpriteVisual* BuildBomb() {
  SpriteVisual* v = SpriteVisualBuilder::Build("BombPU", "pieces/BombPU");
  Blast(v, 2);
  Sparks(v, 16, engine::Color(1.f, 0.75f, 0.35f, 1.f));
  return v;
}

SpriteVisual* BuildDiscoBall() {
  SpriteVisual* v = SpriteVisualBuilder::Build("DiscoBallPU", "pieces/DiscoBallPU");
  DiscoTiming(v);
  return v;
}

SpriteVisual* BuildGuidedPowerUp() { return Guided("AutoGuidedPU", nullptr, "", 1); }

GameObject* BuildPowerUpAppear() {
  GameObject* root = GameObject::Create("FXPowerUpAppear");
  // The root is off while its children are switched on below. They stay idle under an inactive
  // parent and start together when the root is activated.
  root->SetActive(false);
  // A soft flash behind a ring of sparks, both played when a copy is switched on.
  GameObject* flash = Puff("Flash", root->transform(), 1, engine::Color(1.f, 0.95f, 0.7f, 0.9f), 0.f);
  auto* glow = flash->GetComponent<engine::ParticleSystem>();
  // These values replace Puff()'s before anything plays: one particle of size 1.4, with no speed
  // and no radius, stays at the centre for half a second.
  glow->main.startSize = engine::MinMaxFloat(1.4f, 1.4f);
  glow->main.startLifetime = engine::MinMaxFloat(0.5f, 0.5f);
  glow->shape.radius = 0.f;
  glow->renderer.sprite = engine::SpriteLibrary::Get("pieces/Glow");
  flash->SetActive(true);
  Puff("Sparks", root->transform(), 16, engine::Color(1.f, 0.9f, 0.5f, 1.f), 3.f)->SetActive(true);
  return root;
}

// Surfaces must be loaded first: for a surface without an entry the burst is still created but not
// assigned to anything.
void BuildSurfaceBursts(GameManager& game) {
  auto set = [&game](Grid::Level::Cell::SurfaceGPE surface, GameObject* burst) {
    const size_t index = static_cast<size_t>(surface);
    if (index < game.Surfaces.size()) game.Surfaces[index].FXOnDestroy = burst;
  };
  auto burst = [](const std::string& name, const std::string& sprite, engine::Color color) {
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    GameObject* drops = Puff("Drops", root->transform(), 12, color, 3.f);
    // Puff() always sets the spark sprite, so the surface's own picture is put in afterwards,
    // while the object is still off.
    drops->GetComponent<engine::ParticleSystem>()->renderer.sprite = engine::SpriteLibrary::Get(sprite);
    drops->SetActive(true);
    return root;
  };
  set(Grid::Level::Cell::SurfaceGPE::Above, burst("JellyBurst", "fx/Spark", engine::Color(0.55f, 0.85f, 0.35f, 1.f)));
  set(Grid::Level::Cell::SurfaceGPE::AboveIce, burst("IceBurst", "fx/Shard", engine::Color(0.8f, 0.95f, 1.f, 1.f)));
}

void BuildPowerUps(GameManager& game) {
  auto set = [&game](TileItem kind, SpriteVisual* visual) {
    const size_t index = static_cast<size_t>(kind);
    // A kind beyond the table is skipped, so with Items not yet loaded no template is stored.
    if (index < game.Items.size()) game.Items[index].Template = visual->gameObject();
  };
  set(TileItem::BombPU, BuildBomb());
  set(TileItem::DiscoBallPU, BuildDiscoBall());
  set(TileItem::AutoGuidedPU, BuildGuidedPowerUp());
  // After the power-ups themselves: the disco combinations substitute their templates.
  for (Grid::ComboItemData& combo : game.Combos) combo.ComboTemplate = Combination(game, combo.A, combo.B)->gameObject();
}

}  // namespace scenes
