/*
 * Builds what the boosts show on the board and hands it to the BoostController in one call. The
 * hammer, laser and rocket share a recipe: a SpriteVisual with a movable body, a rectangular
 * pattern that says which cells are hit and when, and a "Fire" clip that animates the children.
 * Pattern delays and clip times are separate numbers that have to be tuned together, or pieces
 * react before or after the effect reaches them. Clips find their targets by child name, so
 * renaming a child means changing its tracks too. The tornado has no pattern and is a plain object
 * with its own looping-free clip.
 */
#include "scenes/BoostTemplates.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "board/SpinTransform.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/BoostController.h"
#include "gameplay/LaserPistolVisual.h"
#include "gameplay/PowerUpPattern.h"
#include "gameplay/SpriteVisual.h"
#include "gameplay/SpriteVisualBuilder.h"

// The controller's templates and records are the scene's to set.
struct BoostSceneSetup {
  // The three visuals have the same type, so swapped arguments would still compile and give a
  // boost another one's effect.
  static void Set(BoostController& boosts, ItemVisual* hammer, ItemVisual* laser, ItemVisual* rocket,
                  engine::GameObject* shaker, std::vector<BoostController::BoostData> records) {
    boosts._hammerVisual = hammer;
    boosts._laserPistolVisual = laser;
    boosts._rocketVisual = rocket;
    boosts._shakerGO = shaker;
    boosts._boostDatas = std::move(records);
  }
};

namespace scenes {

namespace {

using engine::GameObject;
using engine::Keyframe;
using engine::Transform;
using engine::Vector3;

// Above the pieces, with the other board effects.
constexpr const char* FX_LAYER = "FrontFXs";
constexpr int FX_ORDER = 30000;
// A key that holds its value until the next one.
constexpr float STEP = std::numeric_limits<float>::infinity();

// The position is local to the parent, so a child placed under a moving body follows it.
GameObject* Child(const std::string& name, Transform* parent, Vector3 position = Vector3(0.f, 0.f, 0.f)) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(position);
  return go;
}

// The order is an offset from FX_ORDER: the impact ring's 8 becomes 30008 and lies over a boost's
// main sprite at 30005, while the rocket's flame with 4 lies under it.
engine::SpriteRenderer* FxSprite(const std::string& name, Transform* parent, const std::string& sprite, int order,
                                 Vector3 position = Vector3(0.f, 0.f, 0.f)) {
  auto* renderer = Child(name, parent, position)->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::SpriteLibrary::Get(sprite);
  renderer->sortingLayerName = FX_LAYER;
  renderer->sortingOrder = FX_ORDER + order;
  return renderer;
}

// The path names the target by its place under the animated object, and must match the name given
// when that child was created.
engine::AnimationTrack Track(const std::string& path, const std::string& property, engine::Curve curve) {
  return engine::AnimationTrack{path, property, std::move(curve)};
}

// The visual plays its one clip when it is spawned; the same play when it fires keeps the time,
// and the last frame holds (the visual is hidden) until the board releases it.
engine::Animator* AddFireAnimator(GameObject* root, const std::string& name, std::vector<engine::AnimationTrack> tracks) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "Fire";
  clip->wrapMode = engine::WrapMode::ClampForever;
  clip->tracks = std::move(tracks);
  engine::AnimatorControllerLayer layer;
  layer.name = "Base";
  // Idle has no clip and is the default state, so the animator moves nothing until Fire is played
  // by name.
  layer.states.push_back(engine::AnimatorState{"Idle", nullptr, 1.f});
  layer.states.push_back(engine::AnimatorState{"Fire", clip, 1.f});
  layer.defaultState = "Idle";
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  // The controller and its states share ownership of the clip, which therefore outlives this
  // function.
  controller->layers = {layer};
  auto* animator = root->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = controller;
  return animator;
}

// A visual whose main sprite sits under a "Body" child, which its animation moves.
SpriteVisual* BoostVisual(const std::string& name, const std::string& sprite, Transform*& body, Vector3 bodyPosition,
                          Vector3 spritePosition, float spriteScale) {
  SpriteVisual* visual = SpriteVisualBuilder::Build(name, sprite);
  // The body is also handed back to the caller, so that further parts can be hung on it, as the
  // rocket does with its flame.
  body = Child("Body", visual->transform(), bodyPosition)->transform();
  // Without a child named "Sprite" the body stays empty: the tracks would still move it, but no
  // picture would follow.
  if (Transform* main = visual->transform()->Find("Sprite")) {
    // With false the sprite keeps its local values instead of its place in the world. Position and
    // scale are then set in the body's space, so turning the body swings the sprite around the
    // body's origin.
    main->SetParent(body, false);
    main->SetLocalPosition(spritePosition);
    main->SetLocalScale(Vector3(spriteScale, spriteScale, 1.f));
    if (auto* renderer = main->gameObject()->GetComponent<engine::SpriteRenderer>()) {
      renderer->sortingLayerName = FX_LAYER;
      renderer->sortingOrder = FX_ORDER + 5;
    }
  }
  // Has to equal the state name that AddFireAnimator gives to its clip.
  visual->MatchAnimName = "Fire";
  // Pooled visuals are the board's; these belong to no pool and last one firing.
  visual->PoolInstances = false;
  return visual;
}

// Min and Max are cell offsets from the cell where the visual is fired. The three boosts share the
// base delay of 0.05 and differ in the rectangle and in the delay added per unit.
RectangularPowerUpPattern* Pattern(GameObject* root, engine::Vector2Int min, engine::Vector2Int max, float delayPerUnit) {
  auto* pattern = root->AddComponent<RectangularPowerUpPattern>();
  pattern->Min = min;
  pattern->Max = max;
  pattern->MinDelay = 0.05f;
  pattern->DelayPerUnit = delayPerUnit;
  return pattern;
}

engine::Curve Scalar(std::vector<Keyframe> keys) { return engine::Curve{std::move(keys)}; }

// A burst ring that flashes where the boost strikes.
void AddImpact(Transform* parent, Vector3 position = Vector3(0.f, 0.f, 0.f)) {
  // Starts both transparent and at zero size, so the ring does not show before the clip sets its
  // first values. The name is the path that the caller passes to ImpactTracks.
  engine::SpriteRenderer* ring = FxSprite("Impact", parent, "boosts/LaserBeam", 8, position);
  ring->color = engine::Color(1.f, 1.f, 1.f, 0.f);
  ring->transform()->SetLocalScale(Vector3(0.f, 0.f, 1.f));
}

// The key at the strike time repeats the zero of the first key, which holds the ring hidden until
// then. With at = 0.27 it appears by 0.29 and grows to four times its size while fading out at
// 0.62. The strike time must be above 0, or the first two keys would coincide.
std::vector<engine::AnimationTrack> ImpactTracks(const std::string& path, float at) {
  const engine::Curve grow = Scalar({Keyframe(0.f, 0.f), Keyframe(at, 0.f), Keyframe(at + 0.02f, 1.f), Keyframe(at + 0.35f, 4.f)});
  const engine::Curve fade = Scalar({Keyframe(0.f, 0.f), Keyframe(at, 0.f), Keyframe(at + 0.02f, 1.f), Keyframe(at + 0.35f, 0.f)});
  return {Track(path, "localScale.x", grow), Track(path, "localScale.y", grow), Track(path, "color.a", fade)};
}

// Lets a clip drive the beam through a property named "CurrentY". The component is looked up on
// the target object itself, and a target without one is ignored.
void RegisterBeamBinding() {
  engine::AnimationBindings::Register("CurrentY", [](GameObject& target, float value) {
    if (auto* beam = target.GetComponent<LaserPistolVisual>()) beam->CurrentY = value;
  });
}

// The fields are filled by position, and the last two are both texts: the longer introduction
// comes first, the short instruction second. The doubled backslash leaves a backslash and an n in
// the string, not a line break. The record titled Tornado is the one with BoostName::Shuffle.
std::vector<BoostController::BoostData> Records() {
  auto sprite = [](const char* name) { return engine::SpriteLibrary::Get(std::string("boosts/") + name); };
  return {
      {"Hammer", BoostName::Hammer, sprite("Hammer"), "Use the [Hammer] to smash\\nany piece or blocker you tap!",
       "Tap a piece or a blocker to smash it."},
      {"Laser Pistol", BoostName::LaserPistol, sprite("LaserPistol"), "The [Laser Pistol] clears\\na whole row at once!",
       "Tap a cell to clear its whole row."},
      {"Rocket", BoostName::Rocket, sprite("Rocket"), "The [Rocket] blasts through\\na whole column!",
       "Tap a cell to clear its whole column."},
      {"Tornado", BoostName::Shuffle, sprite("Tornado"), "The [Tornado] mixes up\\nevery piece on the board!",
       "Tap SHUFFLE to mix up the board."},
  };
}

}  // namespace

// At rest the sprite's centre is at (0.55 - 0.35, -0.35 + 0.65) = (0.2, 0.3) from the struck cell.
ItemVisual* BuildHammerVisual() {
  Transform* body = nullptr;
  // The handle's end is the pivot: the head comes down on the cell.
  SpriteVisual* visual = BoostVisual("BoostHammer", "boosts/Hammer", body, Vector3(0.55f, -0.35f, 0.f),
                                     Vector3(-0.35f, 0.65f, 0.f), 1.3f);
  GameObject* root = visual->gameObject();
  visual->StartSound = "Block";
  // A rectangle of one cell with no delay per unit: the hammer hits the tapped cell alone, after
  // the base delay.
  Pattern(root, {0, 0}, {0, 0}, 0.f);
  AddImpact(root->transform());
  // The body turns to 40 degrees by 0.15, swings through to -18 at 0.26 and settles at -10. The
  // ring starts at 0.27, right after the lowest angle, so a changed swing needs the strike time
  // below changed with it. Shrinking to zero by 0.8 is what hides the hammer while the last frame
  // holds.
  std::vector<engine::AnimationTrack> tracks = {
      Track("Body", "localEulerAngles.z",
            Scalar({Keyframe(0.f, 0.f), Keyframe(0.15f, 40.f), Keyframe(0.26f, -18.f), Keyframe(0.4f, -10.f)})),
      Track("Body", "localScale.x", Scalar({Keyframe(0.f, 1.f), Keyframe(0.55f, 1.f), Keyframe(0.8f, 0.f)})),
      Track("Body", "localScale.y", Scalar({Keyframe(0.f, 1.f), Keyframe(0.55f, 1.f), Keyframe(0.8f, 0.f)})),
  };
  for (auto& t : ImpactTracks("Impact", 0.27f)) tracks.push_back(std::move(t));
  visual->Animator = AddFireAnimator(root, "BoostHammer", std::move(tracks));
  return visual;
}

ItemVisual* BuildLaserPistolVisual() {
  // Done before the clip that uses the property is made, so the name is known by the time the clip
  // can play.
  RegisterBeamBinding();
  Transform* body = nullptr;
  // Fired on the row's first cell: the pistol stands just left of the board.
  SpriteVisual* visual = BoostVisual("BoostLaserPistol", "boosts/LaserPistol", body, Vector3(-0.85f, 0.f, 0.f),
                                     Vector3(0.f, 0.f, 0.f), 1.1f);
  GameObject* root = visual->gameObject();
  visual->StartSound = "Laser1";
  // Reaches 16 cells to the right of the row's first cell. At 0.025 per cell the last one comes 16
  // * 0.025 = 0.4 after the first, and the clip below moves CurrentY from 0 to 16 between 0.25 and
  // 0.65, which is the same 0.4.
  Pattern(root, {0, 0}, {16, 0}, 0.025f);

  // Hangs on the root and not on the body, so the pistol's recoil and shrinking leave the beam
  // alone. It starts 0.5 to the right of the body's resting place at -0.85.
  GameObject* beamObject = Child("Beam", root->transform(), Vector3(-0.35f, 0.05f, 0.f));
  auto* line = beamObject->AddComponent<engine::LineRenderer>();
  // Points are relative to the beam object, so the line follows the visual to whichever row it is
  // fired on. Both start at the origin, which gives the line no length at first.
  line->useWorldSpace = false;
  line->SetPositions({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.f, 0.f)});
  line->startWidth = 0.32f;
  line->endWidth = 0.22f;
  line->startColor = engine::Color::FromHex("#ff7fb0");
  line->endColor = engine::Color::FromHex("#ffd1e3");
  line->sortingLayerName = FX_LAYER;
  line->sortingOrder = FX_ORDER + 4;
  engine::SpriteRenderer* end = FxSprite("End", beamObject->transform(), "boosts/LaserBeam", 6);
  // Has to sit on the root, the object that the CurrentY track addresses. The beam's active track
  // ends at 0.9, after the sweep is over at 0.65; its STEP key holds the value at 1 until then
  // instead of sliding down.
  auto* beam = root->AddComponent<LaserPistolVisual>();
  beam->_endStuff = end->transform();
  beam->_line = line;

  // The beam leaves as the visual fires and sweeps the row at the pattern's pace.
  visual->Animator = AddFireAnimator(
      root, "BoostLaserPistol",
      {Track("", "CurrentY", Scalar({Keyframe(0.f, 0.f), Keyframe(0.25f, 0.f), Keyframe(0.65f, 16.f)})),
       Track("Beam", "active", Scalar({Keyframe(0.f, 1.f, 0.f, STEP), Keyframe(0.9f, 0.f)})),
       Track("Body", "localScale.x", Scalar({Keyframe(0.f, 1.f), Keyframe(0.7f, 1.f), Keyframe(0.95f, 0.f)})),
       Track("Body", "localScale.y", Scalar({Keyframe(0.f, 1.f), Keyframe(0.7f, 1.f), Keyframe(0.95f, 0.f)})),
       Track("Body", "localPosition.x",
             Scalar({Keyframe(0.f, -0.85f), Keyframe(0.25f, -0.85f), Keyframe(0.3f, -1.05f), Keyframe(0.45f, -0.85f)}))});
  return visual;
}

ItemVisual* BuildRocketVisual() {
  Transform* body = nullptr;
  // Fired on the column's last cell: it takes off from below the board.
  SpriteVisual* visual =
      BoostVisual("BoostRocket", "boosts/Rocket", body, Vector3(0.f, -0.8f, 0.f), Vector3(0.f, 0.f, 0.f), 1.1f);
  GameObject* root = visual->gameObject();
  visual->StartSound = "Swoosh";
  // The offsets run from the column's last cell towards smaller rows, while the body climbs in
  // positive y. At 0.03 per cell, 16 cells take 0.48.
  Pattern(root, {0, -16}, {0, 0}, 0.03f);
  // A child of the body, so it flies and shrinks with the rocket.
  engine::SpriteRenderer* flame = FxSprite("Flame", body, "boosts/LaserBeam", 4, Vector3(0.f, -0.55f, 0.f));
  flame->color = engine::Color::FromHex("#ffb33b");
  flame->transform()->SetLocalScale(Vector3(0.8f, 1.4f, 1.f));
  // The body creeps up 0.2 in the first 0.25, then covers 16.6 units in 0.5, about 0.03 per unit,
  // which matches the pattern's delay. It starts to shrink at 0.7, near the top, and is gone at
  // 0.8.
  visual->Animator = AddFireAnimator(
      root, "BoostRocket",
      {Track("Body", "localPosition.y",
             Scalar({Keyframe(0.f, -0.8f), Keyframe(0.25f, -0.6f), Keyframe(0.75f, 16.f, 40.f, 40.f)})),
       Track("Body", "localScale.x", Scalar({Keyframe(0.f, 1.f), Keyframe(0.7f, 1.f), Keyframe(0.8f, 0.f)})),
       Track("Body", "localScale.y", Scalar({Keyframe(0.f, 1.f), Keyframe(0.7f, 1.f), Keyframe(0.8f, 0.f)}))});
  return visual;
}

engine::GameObject* BuildShaker() {
  GameObject* root = GameObject::Create("TornadoShaker");
  root->SetActive(false);
  // The rings spin on a child of their own, so the funnel beside them sways without being turned.
  GameObject* whirl = Child("Whirl", root->transform());
  FxSprite("Rings", whirl->transform(), "boosts/Whirl", 0);
  whirl->AddComponent<SpinTransform>()->RotationEuler = Vector3(0.f, 0.f, -540.f);
  GameObject* funnel = Child("Funnel", root->transform());
  engine::SpriteRenderer* body = FxSprite("Body", funnel->transform(), "boosts/Tornado", 2);
  // The enlargement is set on the sprite because the clip overwrites the root's scale: at a root
  // scale of 1 the tornado is drawn three times its size.
  body->transform()->SetLocalScale(Vector3(3.f, 3.f, 1.f));
  // It grows over the board, wobbles while the pieces are mixed, and goes.
  const engine::Curve grow = Scalar({Keyframe(0.f, 0.f), Keyframe(0.3f, 1.f), Keyframe(1.6f, 1.f), Keyframe(1.95f, 0.f)});
  // Returns to the middle at 1.6, the moment the shrinking begins, so the tornado goes without a
  // sideways jump.
  const engine::Curve sway = Scalar({Keyframe(0.f, 0.f), Keyframe(0.4f, 0.25f), Keyframe(0.7f, -0.25f),
                                     Keyframe(1.f, 0.2f), Keyframe(1.3f, -0.2f), Keyframe(1.6f, 0.f)});
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "Spin";
  clip->wrapMode = engine::WrapMode::ClampForever;
  clip->tracks = {Track("", "localScale.x", grow), Track("", "localScale.y", grow),
                  Track("Funnel", "localPosition.x", sway)};
  auto* animation = root->AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "TornadoShaker";
  engine::AnimatorControllerLayer layer;
  layer.name = "Base";
  layer.states.push_back(engine::AnimatorState{"Spin", clip, 1.f});
  controller->layers = {layer};
  animation->runtimeAnimatorController = controller;
  return root;
}

// C++ does not fix the order in which these arguments are evaluated, so the builders must not
// depend on one another.
void BuildBoosts(BoostController& boosts) {
  BoostSceneSetup::Set(boosts, BuildHammerVisual(), BuildLaserPistolVisual(), BuildRocketVisual(), BuildShaker(),
                       Records());
}

}  // namespace scenes
