/*
 * Assembles in code the template objects for the board's special pieces, the gate and the disco
 * effects, then hands them to the game. BuildGameplayElements runs the piece builders and files
 * each result in game.Items under its kind; gate, disco line and selection go to the LevelView
 * through GameplaySceneSetup. Builders share small helpers for children, sprites, bursts and
 * animators, plus one inactive icon holder and one door material kept in statics. Object names,
 * clip names and event functions are joined by strings, so a rename must reach both sides. Items
 * must already be sized, and the board's AboveSurface and BGQuad set, before the call.
 */
#include "scenes/GPETemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "board/BackgroundTransition.h"
#include "board/InfiniteParticleSystemController.h"
#include "board/LevelView.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TrailRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "gameplay/BlobGrid.h"
#include "gameplay/BushSpring.h"
#include "gameplay/DiscoTrail.h"
#include "gameplay/FXColorizer.h"
#include "gameplay/FireworkVisual.h"
#include "gameplay/FlyVisual.h"
#include "gameplay/FlaskShelfVisual.h"
#include "gameplay/FoamFX.h"
#include "gameplay/GPEs/ColorGPE.h"
#include "gameplay/GPEs/GPE_TV.h"
#include "gameplay/GPEs/MultiColorGPE.h"
#include "gameplay/GPEs/MultiStepGPE.h"
#include "gameplay/GPEs/ObjectiveEmitterGPE.h"
#include "gameplay/GPEs/SafeGPE.h"
#include "gameplay/GarageDoorBlocker.h"
#include "gameplay/GolfBallVisual.h"
#include "gameplay/PowerUpPattern.h"
#include "gameplay/SortingOrder.h"
#include "gameplay/SpriteVisual.h"
#include "gameplay/SpriteVisualBuilder.h"
#include "gameplay/TiledSurface.h"
#include "gameplay/VisualEvents.h"
#include "ui/FlyToUITemplates.h"

namespace Grid {

// The board's private templates are the scene's to set.
struct GameplaySceneSetup {
  // Access to the private _scene hangs on this struct's exact name and namespace, so moving or
  // renaming it has to be matched in LevelView.
  static void Set(LevelView& board, GarageDoorBlocker* gate, DiscoTrail* disco, engine::GameObject* selection) {
    board._scene._garageDoorBlockerTemplate = gate;
    board._scene._discoPUFX = disco;
    board._scene._discoPUSelectionFX = selection;
  }
};

}  // namespace Grid

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Keyframe;
using engine::Transform;
using engine::Vector3;
using TileItem = Grid::Level::Cell::TileItem;
using TileColor = Grid::Level::Cell::TileColor;

// ---- small parts ----

GameObject* Child(const std::string& name, Transform* parent, Vector3 position = Vector3(0.f, 0.f, 0.f)) {
  // The position is set after parenting and is local, so callers give offsets from the parent
  // rather than places in the world.
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(position);
  return go;
}

// Leaves the sorting layer untouched; parts that belong in another layer have it set by the caller
// on the returned renderer. The scale applies to x and y, while z stays 1.
engine::SpriteRenderer* Sprite(const std::string& name, Transform* parent, const std::string& sprite, int order,
                               Vector3 position = Vector3(0.f, 0.f, 0.f), float scale = 1.f) {
  auto* renderer = Child(name, parent, position)->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::SpriteLibrary::Get(sprite);
  renderer->sortingOrder = order;
  renderer->transform()->SetLocalScale(Vector3(scale, scale, 1.f));
  return renderer;
}

// A quick burst of small sprites, played on demand.
engine::ParticleSystem* Burst(const std::string& name, Transform* parent, const std::string& sprite, int count,
                              Color color, float speed, float size, float lifetime, float gravity) {
  // Speed, size and lifetime are upper bounds, and each particle draws from a range below them. A
  // lifetime of 0.6 gives 0.42 to 0.6 seconds, a speed of 4 gives 2 to 4, and a size of 0.16 gives
  // 0.096 to 0.16.
  auto* ps = Child(name, parent)->AddComponent<engine::ParticleSystem>();
  ps->main.duration = 0.1f;
  ps->main.loop = false;
  // Callers whose effect must start by itself turn this back on, as the disco selection and the
  // background motes do.
  ps->main.playOnAwake = false;
  ps->main.startLifetime = engine::MinMaxFloat(lifetime * 0.7f, lifetime);
  ps->main.startSpeed = engine::MinMaxFloat(speed * 0.5f, speed);
  ps->main.startSize = engine::MinMaxFloat(size * 0.6f, size);
  ps->main.startRotation = engine::MinMaxFloat(0.f, 360.f);
  ps->main.startColor = engine::MinMaxColor(color);
  ps->main.gravityModifier = gravity;
  // Particles already thrown stay where they are when the piece moves or shrinks. The toaster's
  // crumbs, drawn in the interface, switch this to Local.
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  // With no steady rate, the single burst at time zero is the sole source of particles.
  ps->emission.rateOverTime = engine::MinMaxFloat(0.f);
  ps->emission.bursts = {engine::ParticleBurst{0.f, count, 1, 0.01f, 1.f}};
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->shape.radius = 0.15f;
  ps->colorOverLifetime.enabled = true;
  // Both ends are white and differ in alpha alone, so the fade leaves the hue from startColor as
  // it is.
  ps->colorOverLifetime.color = engine::Gradient::FromTo(Color(1.f, 1.f, 1.f, 1.f), Color(1.f, 1.f, 1.f, 0.f));
  ps->renderer.sprite = engine::SpriteLibrary::Get(sprite);
  ps->renderer.sortingLayerName = "FrontFXs";
  return ps;
}

// A visual whose parts sit under a "Body" child, so that animations move the parts and never the
// visual's own transform (which the board's disappearance scales).
template <class T = SpriteVisual>
T* Visual(const std::string& name, const std::string& sprite, Transform*& body) {
  // Body sits at the visual's origin with no scale or turn of its own, so Sprite and Glow look the
  // same after moving under it. A part that isn't found is skipped. The caller gets the new parent
  // back through `body` and hangs its further parts there; clips reach them by paths beginning
  // with "Body".
  T* visual = SpriteVisualBuilder::BuildAs<T>(name, sprite);
  body = Child("Body", visual->transform())->transform();
  for (const char* part : {"Sprite", "Glow"}) {
    if (Transform* t = visual->transform()->Find(part)) t->SetParent(body, false);
  }
  return visual;
}

// The path is read from the object that carries the animator: "Body/Toast" is the Toast child of
// Body. Nothing checks it when compiling, so a renamed child needs its tracks renamed too.
engine::AnimationTrack Track(const std::string& path, const std::string& property, engine::Curve curve) {
  return engine::AnimationTrack{path, property, std::move(curve)};
}

// Clips with tracks leave the duration at its default. Clips made of events alone pass one, as
// they have no curve keys to show how long they run.
engine::AnimationClipPtr Clip(const std::string& name, std::vector<engine::AnimationTrack> tracks,
                              std::vector<engine::AnimationEvent> events = {}, float duration = 0.f) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->tracks = std::move(tracks);
  clip->events = std::move(events);
  clip->duration = duration;
  return clip;
}

// The function is given by name as a plain string, so renaming the method it refers to raises no
// compile error here.
engine::AnimationEvent Event(float time, const std::string& function, float f = 0.f, const std::string& s = {}) {
  engine::AnimationEvent e;
  e.time = time;
  e.functionName = function;
  e.floatParameter = f;
  e.stringParameter = s;
  return e;
}

// A squash of `path` that ends where it began.
engine::AnimationClipPtr Punch(const std::string& name, const std::string& path, float amount, float duration) {
  // Width and height move against each other, which reads as a squash. For amount 0.1 and duration
  // 0.25, x goes 1, 1.1 at 0.075 s, 0.96 at 0.1625 s, then 1, while y goes 1, 0.94, 1.03, 1 at the
  // same times.
  const engine::Curve x{Keyframe(0.f, 1.f), Keyframe(duration * 0.3f, 1.f + amount), Keyframe(duration * 0.65f, 1.f - amount * 0.4f),
                        Keyframe(duration, 1.f)};
  const engine::Curve y{Keyframe(0.f, 1.f), Keyframe(duration * 0.3f, 1.f - amount * 0.6f),
                        Keyframe(duration * 0.65f, 1.f + amount * 0.3f), Keyframe(duration, 1.f)};
  return Clip(name, {Track(path, "localScale.x", x), Track(path, "localScale.y", y)});
}

// One layer: an "Idle" state that animates nothing, and one-shot states that go back to it.
engine::AnimatorControllerLayer Layer(const std::string& name, std::vector<engine::AnimationClipPtr> shots) {
  // Each shot becomes a state bearing its clip's name, which is the name to play it by. No
  // transition leads out of Idle, so a shot has to be started by name. With an empty list the
  // layer holds Idle alone.
  engine::AnimatorControllerLayer layer;
  layer.name = name;
  // Idle has no clip, so returning to it writes no values: a part that a shot left at scale zero
  // isn't restored by this state.
  layer.states.push_back(engine::AnimatorState{"Idle", nullptr, 1.f});
  layer.defaultState = "Idle";
  for (auto& clip : shots) {
    layer.states.push_back(engine::AnimatorState{clip->name, clip, 1.f});
    engine::AnimatorStateTransition back;
    back.from = clip->name;
    back.to = "Idle";
    // Exit time is a fraction of the clip, so 1 lets the shot play to its end before it gives way
    // to Idle.
    back.hasExitTime = true;
    back.exitTime = 1.f;
    layer.transitions.push_back(back);
  }
  return layer;
}

// Layers keep the order of the list, and each holds its own current state. That lets a hit squash
// in one layer run while a step clip plays in another.
engine::Animator* AddAnimator(GameObject* go, const std::string& name, std::vector<engine::AnimatorControllerLayer> layers) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  controller->layers = std::move(layers);
  auto* animator = go->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = controller;
  return animator;
}

// Ejected parts rise fast, then fall away.
engine::Curve EjectCurve() { return engine::Curve{Keyframe(0.f, 0.f, 0.f, 2.f), Keyframe(1.f, 1.f, 0.6f, 0.f)}; }

engine::Material* DoorMaterial() {
  // Made on the first call and kept in a static, so later calls return the same material. A value
  // set on it directly shows on everything that shares it.
  static engine::Material* material = [] {
    engine::Material* m = engine::Material::Create("GateDoor");
    m->SetMainTexture(engine::SpriteLibrary::GetTexture("gates/DoorSlat"));
    m->SetFloat("_Fade", 1.f);
    m->SetFloat("_Open", 0.f);
    return m;
  }();
  return material;
}

// The door plane: 10 x 10 units on the x-z plane, turned to face the camera.
std::shared_ptr<engine::Mesh> PlaneMesh() {
  // The uv's v runs along z, so the edge at z = 5 carries the top of the slat picture once the
  // plane has been turned upright.
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {Vector3(-5.f, 0.f, -5.f), Vector3(5.f, 0.f, -5.f), Vector3(5.f, 0.f, 5.f), Vector3(-5.f, 0.f, 5.f)};
  mesh->uv = {engine::Vector2(0.f, 0.f), engine::Vector2(1.f, 0.f), engine::Vector2(1.f, 1.f), engine::Vector2(0.f, 1.f)};
  mesh->triangles = {0, 2, 1, 0, 3, 2};
  return mesh;
}

// One unit wide and centred on its origin, so the size of whatever uses it comes straight from the
// transform's scale.
std::shared_ptr<engine::Mesh> UnitQuad() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {Vector3(-0.5f, -0.5f, 0.f), Vector3(0.5f, -0.5f, 0.f), Vector3(0.5f, 0.5f, 0.f), Vector3(-0.5f, 0.5f, 0.f)};
  mesh->uv = {engine::Vector2(0.f, 0.f), engine::Vector2(1.f, 0.f), engine::Vector2(1.f, 1.f), engine::Vector2(0.f, 1.f)};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

// The holder of the flying icons: out of the frame loop, copied under the in-level screen.
Transform* IconHolder() {
  // The holder is made on first use and again if the reference reads empty, so the icons don't
  // rely on anything having prepared it earlier.
  static engine::Ref<GameObject> holder;
  if (!holder) {
    holder = GameObject::Create("GameplayFlyingIcons");
    holder->SetActive(false);
  }
  return holder->transform();
}

// The icon is itself a template: it rests under the inactive holder until a copy is wanted.
GameObject* FlyingIcon(const std::string& sprite) { return UI::FlyToUITemplates::BuildFlyingIcon(IconHolder(), sprite); }

// A piece collected for a goal: matched, its icon flies to the goal tile.
void Collected(SpriteVisual* visual, const std::string& icon) {
  // Two things share the name FlyVisual: the field holds the icon's template, and the component
  // added next ties the flight to the match. Pieces that set the field alone have an icon but not
  // this component.
  visual->FlyVisual = FlyingIcon(icon);
  visual->gameObject()->AddComponent<FlyVisual>();
}

}  // namespace

// ---- the elements ----

SpriteVisual* BuildColorBlocker(TileItem kind, TileColor color) {
  // The kind's text serves as object name, sprite path and flying icon path, so a new kind needs a
  // picture of exactly that name under pieces/.
  const std::string name = Grid::ToString(kind);
  SpriteVisual* visual = SpriteVisualBuilder::Build(name, "pieces/" + name);
  visual->gameObject()->AddComponent<GPEs::ColorGPE>()->Color = color;
  // Only the last layer goes; the others turn into the next one.
  if (name.find("BreakableBlocker1") == 0) {
    // find returns 0 when the name starts with the text, so BreakableBlocker1_Red takes this
    // branch. BreakableBlocker2_Red and BreakableBlocker3_Red get npos and take the other, which
    // sets the icon without the flying component.
    Collected(visual, "pieces/" + name);
  } else {
    visual->FlyVisual = FlyingIcon("pieces/" + name);
  }
  return visual;
}

// Builds the shelf with four flasks. Each flask's renderers are registered twice: in the
// MultiColorGPE item that controls the flask, and in the visual's list beside its other sprites.
SpriteVisual* BuildFlaskShelf() {
  Transform* body = nullptr;
  auto* visual = Visual<ItemVisuals::FlaskShelfVisual>("Breakable2x2MultiColor", "pieces/FlaskShelf", body);
  GameObject* root = visual->gameObject();
  auto* shelf = root->AddComponent<GPEs::MultiColorGPE>();
  // Top left, top right, bottom left, bottom right: the order in which colourless hits break them.
  const Vector3 spots[4] = {Vector3(0.f, 0.06f, 0.f), Vector3(1.f, 0.06f, 0.f), Vector3(0.f, -0.94f, 0.f),
                            Vector3(1.f, -0.94f, 0.f)};
  // The spots lie one unit apart, with the piece's origin in its top left cell, so the 2x2 piece
  // reaches right and down from there. The index i fixes both the child's name and the place in
  // _items.
  for (int i = 0; i < 4; ++i) {
    GameObject* attach = Child("Flask" + std::to_string(i), body, spots[i]);
    GPEs::MultiColorGPE::ColorFlask flask;
    flask.Attach = attach->transform();
    // The shadow lies a little behind the flask, on the same order.
    flask.Shadow = Sprite("Shadow", attach->transform(), "pieces/FlaskShadow", 1, Vector3(0.f, -0.02f, 0.01f), 0.8f);
    flask.Sprite = Sprite("Sprite", attach->transform(), "pieces/Flask_Pink", 1, Vector3(0.f, 0.f, 0.f), 0.78f);
    visual->Renderers.emplace_back(flask.Shadow.Get());
    visual->Renderers.emplace_back(flask.Sprite.Get());
    // Added once Attach, Shadow and Sprite are filled in, since the vector stores a copy and later
    // changes to `flask` wouldn't reach it.
    shelf->_items.push_back(flask);
  }
  // Order 2 puts the shelf's lower edge in front of the flasks and shadows, which use 1, so the
  // flasks seem to stand inside.
  shelf->_bottomRenderer = Sprite("Bottom", body, "pieces/FlaskShelfBottom", 2);
  visual->Renderers.emplace_back(shelf->_bottomRenderer.Get());

  // A separate root object rather than a child of the shelf, so the shrinking Body can't scale it.
  // It stays switched off as a template.
  GameObject* fx = GameObject::Create("FlaskBreakFX");
  fx->SetActive(false);
  auto* colorizer = fx->AddComponent<FXColorizer>();
  colorizer->_systems.emplace_back(Burst("Shards", fx->transform(), "fx/Shard", 14, Color::white, 4.f, 0.16f, 0.6f, 0.8f));
  colorizer->_systems.emplace_back(Burst("Drops", fx->transform(), "fx/Spark", 8, Color::white, 2.f, 0.22f, 0.45f, 0.2f));
  shelf->_fxColorizer = colorizer;

  // Shrinks Body from full size to nothing in 0.3 seconds. The tracks leave the root alone, whose
  // scale belongs to the board.
  AddAnimator(root, "FlaskShelf",
              {Layer("Base", {Clip("Destroy", {Track("Body", "localScale.x", engine::Curve::Linear(0.f, 1.f, 0.3f, 0.f)),
                                               Track("Body", "localScale.y", engine::Curve::Linear(0.f, 1.f, 0.3f, 0.f))})})});
  // The handler looks the component up on the object it is given. Capturing `shelf` instead would
  // make every copy of this template act on the template's own component. The other builders bind
  // their events the same way.
  root->AddComponent<VisualEvents>()->Bind(VisualEvents::Source::OnEnterLevel, [](GameObject& go, bool) {
    if (auto* s = go.GetComponent<GPEs::MultiColorGPE>()) s->OnLevelEnterOnScreen();
  });
  Collected(visual, "pieces/Breakable2x2MultiColor");
  return visual;
}

// Four steps take the crate apart: the top plank, the middle one, the bottom one, then the base.
SpriteVisual* BuildCrateStack() {
  Transform* body = nullptr;
  SpriteVisual* visual = Visual("Breakable2x2MultiHit", "pieces/CrateBase", body);
  GameObject* root = visual->gameObject();
  auto* stack = root->AddComponent<GPEs::MultiStepGPE>();
  stack->_ejectCurve = EjectCurve();
  // The list runs from back to front, so the base comes first and each plank is added after the
  // one it covers.
  stack->_orderedRenderers.emplace_back(visual->renderer());
  // Planks from the bottom up; the top one goes first.
  std::vector<GPEs::MultiStepGPE::GPEStep> planks;
  // Planks are 0.42 apart, and x = 0.5 centres them between the piece's two columns.
  const float heights[3] = {-0.47f, -0.05f, 0.37f};
  for (int k = 0; k < 3; ++k) {
    GameObject* plankRoot = Child("Plank" + std::to_string(k), body, Vector3(0.5f, heights[k], 0.f));
    // Higher planks get higher orders, 1 to 3, so each overlaps the one below it.
    engine::SpriteRenderer* plank = Sprite("Sprite", plankRoot->transform(), "pieces/CratePlank", 1 + k);
    visual->Renderers.emplace_back(plank);
    stack->_orderedRenderers.emplace_back(plank);
    GPEs::MultiStepGPE::GPEStep step;
    step.Name = "Plank " + std::to_string(k);
    step.CanGiggle = true;
    step.EjectSprites = true;
    step.Root = plankRoot->transform();
    step.Sprites.emplace_back(plank);
    step.AssociatedFX = Burst("Splinters", plankRoot->transform(), "fx/Shard", 8, Color(0.83f, 0.6f, 0.35f, 1.f), 3.f, 0.14f,
                              0.5f, 0.8f);
    planks.push_back(step);
  }
  // Drawing needs the planks bottom up but hits take them top down, hence the reversal: _steps
  // receives planks 2, 1 and 0, at heights 0.37, -0.05 and -0.47.
  for (int k = 2; k >= 0; --k) stack->_steps.push_back(planks[static_cast<size_t>(k)]);
  GPEs::MultiStepGPE::GPEStep base;
  base.Name = "Base";
  base.CanGiggle = true;
  base.Root = body;
  // The base has to come last. Its Root is the whole Body, and unlike the planks it sets neither
  // sprites to eject nor an effect.
  stack->_steps.push_back(base);
  stack->_animator = AddAnimator(root, "CrateStack", {Layer("Base", {Punch("Hit", "Body", 0.08f, 0.25f)}), Layer("Steps", {})});
  Collected(visual, "pieces/Breakable2x2MultiHit");
  return visual;
}

// The door is three sprites on the same spot: whole, cracked, and a second cracked one meant for
// throwing. The steps choose among them, so the cracked door that is shown and the one that flies
// off are separate renderers.
SpriteVisual* BuildSafe() {
  Transform* body = nullptr;
  SpriteVisual* visual = Visual("Safe", "pieces/SafeBody", body);
  GameObject* root = visual->gameObject();
  auto* safe = root->AddComponent<GPEs::SafeGPE>();
  safe->_ejectCurve = EjectCurve();
  engine::SpriteRenderer* door = Sprite("Door", body, "pieces/SafeDoor", 1);
  engine::SpriteRenderer* cracked = Sprite("DoorCracked", body, "pieces/SafeDoorCracked", 1);
  engine::SpriteRenderer* thrown = Sprite("DoorThrown", body, "pieces/SafeDoorCracked", 2);
  engine::SpriteRenderer* bolt1 = Sprite("Bolt1", body, "pieces/SafeBolt", 3, Vector3(-0.25f, 0.25f, 0.f));
  engine::SpriteRenderer* bolt2 = Sprite("Bolt2", body, "pieces/SafeBolt", 3, Vector3(0.25f, -0.25f, 0.f));
  // Listed from back to front, in line with the sorting orders 0, 1, 1, 2, 3, 3. The body is left
  // out of the loop below, which adds just the parts made here.
  safe->_renderersInOrder = {visual->renderer(), door, cracked, thrown, bolt1, bolt2};
  for (engine::SpriteRenderer* r : {door, cracked, thrown, bolt1, bolt2}) visual->Renderers.emplace_back(r);

  GPEs::SafeGPE::GPEStep closed;
  closed.Name = "Closed";
  closed.ActivatedSprites.emplace_back(door);
  GPEs::SafeGPE::GPEStep crack;
  crack.Name = "Cracked";
  crack.ActivatedSprites.emplace_back(cracked);
  // Both bolts leave in the step that brings in the cracked door, before the door itself is thrown
  // in the step after.
  crack.EjectedSprites = {bolt1, bolt2};
  crack.AssociatedFX = Burst("Sparks", body, "fx/Spark", 10, Color(1.f, 0.9f, 0.5f, 1.f), 3.f, 0.2f, 0.4f, 0.3f);
  GPEs::SafeGPE::GPEStep open;
  open.Name = "Open";
  open.OverrideEjectDirection = 1;
  open.EjectDelay = 0.1f;
  open.EjectedSprites.emplace_back(thrown);
  open.AssociatedFX = Burst("Coins", body, "pieces/Coin", 6, Color::white, 3.f, 0.35f, 0.7f, 1.f);
  // The order of this list is the order of damage: whole door, cracked door, door thrown off with
  // coins.
  safe->_steps = {closed, crack, open};
  visual->Animator = AddAnimator(root, "Safe", {Layer("Base", {Punch("Hit", "Body", 0.1f, 0.25f)}), Layer("Steps", {})});
  // Must equal the clip name given to Punch, because Layer names the state after its clip.
  visual->HitAnimName = "Hit";
  Collected(visual, "pieces/Safe");
  return visual;
}

// Stacks screen, grille, antenna and knobs over the body and describes three steps of damage.
// Screen changes are driven by clip events that call functions by name, not by curves.
SpriteVisual* BuildTelevision() {
  Transform* body = nullptr;
  SpriteVisual* visual = Visual("Television", "pieces/TVBody", body);
  GameObject* root = visual->gameObject();
  auto* tv = root->AddComponent<GPEs::GPE_TV>();
  tv->_ejectCurve = EjectCurve();

  GameObject* screenObject = Child("Screen", body, Vector3(-0.09f, 0.05f, 0.f));
  // The quad is one unit wide, so these are the screen's real size in units: 0.62 by 0.5.
  screenObject->transform()->SetLocalScale(Vector3(0.62f, 0.5f, 1.f));
  screenObject->AddComponent<engine::MeshFilter>()->sharedMesh = UnitQuad();
  auto* screen = screenObject->AddComponent<engine::MeshRenderer>();
  // The screen gets a material of its own, since its picture changes while the piece is in play.
  screen->SetSharedMaterial(engine::Material::Create("TVScreen"));
  screen->sortingOrder = 1;
  tv->_screen = screen;
  tv->_animatedTexture = engine::SpriteLibrary::GetTexture("pieces/TVScreen");

  // The grille swings from its top-left corner.
  GameObject* gridRoot = Child("Grid", body, Vector3(-0.34f, 0.19f, 0.f));
  // The sprite's offset cancels its parent's: -0.34 + 0.34 and 0.19 - 0.19 are both 0, so the
  // grille sits centred on the body. Turning the parent swings it about the corner. Change one
  // offset and the other must follow.
  engine::SpriteRenderer* grid = Sprite("Sprite", gridRoot->transform(), "pieces/TVGrid", 2, Vector3(0.34f, -0.19f, 0.f));
  tv->_gridRoot = gridRoot->transform();
  engine::SpriteRenderer* antenna = Sprite("Antenna", body, "pieces/TVAntenna", 3);
  engine::SpriteRenderer* knobs = Sprite("Knobs", body, "pieces/TVKnob", 4);
  tv->_orderedRenderers = {visual->renderer(), screen, grid, antenna, knobs};
  // The list type is spelled out because the screen is a MeshRenderer and the rest are
  // SpriteRenderers; a bare brace list would find no common type.
  for (engine::Renderer* r : std::initializer_list<engine::Renderer*>{screen, grid, antenna, knobs})
    visual->Renderers.emplace_back(r);

  engine::ParticleSystem* sparks = Burst("Sparks", body, "fx/Spark", 12, Color(0.7f, 0.9f, 1.f, 1.f), 3.5f, 0.2f, 0.4f, 0.2f);
  // TV_Crack1 here and TV_Crack2 in the second step match clips in the Steps layer below; the
  // pairs must be renamed together.
  GPEs::GPE_TV::TVStep first{"TV_Crack1", antenna, sparks};
  GPEs::GPE_TV::TVStep second{"TV_Crack2", knobs, nullptr};
  GPEs::GPE_TV::TVStep third{"", grid, sparks};
  tv->_steps = {first, second, third};

  // The cracked picture comes at once and the grille shakes 0.05 seconds later. In the second clip
  // the grille breaks first and the glow follows at 0.2 seconds.
  auto crack1 = Clip("TV_Crack1", {}, {Event(0.f, "Animator_ChangeTextureFor", 0.f, "pieces/TVScreenCracked"),
                                       Event(0.05f, "Animator_GiggleTheGrid")}, 0.3f);
  auto crack2 = Clip("TV_Crack2", {}, {Event(0.f, "Animator_BreakTheGrid"), Event(0.2f, "Animator_GlowToWhite")}, 0.3f);
  // Alternates noise, cracked and noise again at 0, 0.12 and 0.24 seconds. It has a layer of its
  // own so that it can run without interrupting a hit or a crack.
  auto flicker = Clip("TV_LightFlickr_NoSignal", {},
                      {Event(0.f, "Animator_ChangeTextureFor", 0.f, "pieces/TVScreenNoise"),
                       Event(0.12f, "Animator_ChangeTextureFor", 0.f, "pieces/TVScreenCracked"),
                       Event(0.24f, "Animator_ChangeTextureFor", 0.f, "pieces/TVScreenNoise")},
                      0.3f);
  visual->Animator = AddAnimator(root, "Television",
                                 {Layer("Base", {Punch("Hit", "Body", 0.1f, 0.25f)}), Layer("Steps", {crack1, crack2}),
                                  Layer("Screen", {flicker})});
  visual->HitAnimName = "Hit";
  Collected(visual, "pieces/Television");
  return visual;
}

// Unlike the pieces that are collected themselves, this one has no flying icon of its own: the
// icon that flies is the toast, handed to the emitter as a template.
SpriteVisual* BuildToaster() {
  Transform* body = nullptr;
  SpriteVisual* visual = Visual("Toaster", "pieces/ToasterBody", body);
  GameObject* root = visual->gameObject();
  engine::SpriteRenderer* pop = Sprite("Toast", body, "pieces/Toast", -1, Vector3(0.f, 0.15f, 0.f), 0.55f);
  // Hidden at rest; the Emit clip's "active" track switches it on and off again.
  pop->gameObject()->SetActive(false);
  visual->Renderers.emplace_back(pop);
  auto* emitter = root->AddComponent<GPEs::ObjectiveEmitterGPE>();
  emitter->TileItemID = TileItem::Toaster;
  emitter->_emitDelay = 0.25f;
  emitter->_toastStartScale = 0.6f;
  emitter->_uiToastStartY = 0.45f;
  emitter->_uiCurve = engine::Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  emitter->_renderers = {pop, visual->renderer()};  // the toast behind the body
  emitter->_emittingObjectTemplate = FlyingIcon("pieces/Toast");
  // The burst where the toast's flight begins, drawn in the interface.
  GameObject* fx = UI::FlyToUITemplates::BuildFlyingIcon(IconHolder(), "fx/Spark", {10.f, 10.f});
  fx->name = "ToastBurst";
  // Speed 260 and size 26 look huge beside the other bursts because they are measured in interface
  // units, not board units.
  auto* crumbs = Burst("Crumbs", fx->transform(), "fx/Spark", 12, Color(1.f, 0.85f, 0.5f, 1.f), 260.f, 26.f, 0.5f, 0.f);
  // Replaces the World setting made by Burst, so the crumbs follow the interface object they
  // belong to.
  crumbs->main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
  crumbs->shape.radius = 10.f;
  emitter->_uiFX = fx;
  // The toast pops up out of the slot and drops back in.
  const engine::Curve up{Keyframe(0.f, 0.15f), Keyframe(0.15f, 0.55f), Keyframe(0.3f, 0.15f)};
  // The infinite tangent makes the key a step: the value holds at 1 until 0.3 seconds and then
  // drops to 0. A plain line would slide through fractions that mean nothing for an on/off
  // property. Body is pressed to 0.88 at 0.1 seconds, while the toast is rising.
  auto emit = Clip("Emit", {Track("Body/Toast", "active", engine::Curve{Keyframe(0.f, 1.f, 0.f, engine::Mathf::Infinity),
                                                                      Keyframe(0.3f, 0.f)}),
                            Track("Body/Toast", "localPosition.y", up), Track("Body", "localScale.y",
                                                                               engine::Curve{Keyframe(0.f, 1.f), Keyframe(0.1f, 0.88f),
                                                                                             Keyframe(0.3f, 1.f)})});
  emitter->_animator = AddAnimator(root, "Toaster", {Layer("Base", {emit})});
  root->AddComponent<VisualEvents>()->Bind(VisualEvents::Source::OnHit, [](GameObject& go, bool) {
    if (auto* e = go.GetComponent<GPEs::ObjectiveEmitterGPE>()) e->Emit();
  });
  return visual;
}

// Built without a Body child, since no clip animates it: GolfBallVisual holds the delay, the curve
// and both glows.
SpriteVisual* BuildGolfBall() {
  SpriteVisual* visual = SpriteVisualBuilder::Build("GolfBall", "pieces/GolfBall");
  GameObject* root = visual->gameObject();
  auto* golf = root->AddComponent<GolfBallVisual>();
  // Tied to the CollapseDelay below, which is this delay plus 0.05 seconds. Lengthen one alone and
  // the cell could be given up before the ball has left.
  golf->_flyDelay = 1.f;
  golf->_flyCurve = engine::Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  golf->_glow = Sprite("GolfGlow", root->transform(), "pieces/GolfGlow", -1);
  // Alpha zero keeps the glow invisible at the start while its object stays active; the inner glow
  // begins the same way.
  golf->_glow->color = Color(1.f, 1.f, 1.f, 0.f);
  golf->_innerGlow = Sprite("GolfInnerGlow", root->transform(), "pieces/GolfInnerGlow", 1);
  golf->_innerGlow->color = Color(1.f, 1.f, 1.f, 0.f);
  // The flight starts after its delay, so the ball keeps its cell until then.
  visual->CollapseDelay = 1.05f;
  // Sets the icon but adds no FlyVisual component, as the flight settings are in GolfBallVisual.
  visual->FlyVisual = FlyingIcon("pieces/GolfBall");
  // The flag is passed on, so one handler serves both the start and the end of the highlight.
  root->AddComponent<VisualEvents>()->Bind(VisualEvents::Source::OnMatchHighlight, [](GameObject& go, bool on) {
    if (auto* g = go.GetComponent<GolfBallVisual>()) g->OnMatchHighlight(on);
  });
  return visual;
}

// The spring sways the bush's renderer when the level enters and when something passes through.
// One VisualEvents component carries both bindings.
SpriteVisual* BuildBush(TileItem kind) {
  const std::string name = Grid::ToString(kind);
  SpriteVisual* visual = SpriteVisualBuilder::Build(name, "pieces/" + name);
  GameObject* root = visual->gameObject();
  auto* bush = root->AddComponent<BushSpring>();
  bush->_bushRenderer = visual->renderer();
  bush->_springFloat.stifness = 0.35f;
  bush->_springFloat.damping = 1.5f;
  // Limits are symmetrical, 0.6 for the value and 2 for the velocity, so repeated shakes can't
  // build up without bound and neither side is favoured.
  bush->_springFloat.minValue = -0.6f;
  bush->_springFloat.maxValue = 0.6f;
  bush->_springFloat.minVel = -2.f;
  bush->_springFloat.maxVel = 2.f;
  auto* events = root->AddComponent<VisualEvents>();
  events->Bind(VisualEvents::Source::OnEnterLevel, [](GameObject& go, bool) {
    if (auto* b = go.GetComponent<BushSpring>()) b->OnLevelEnterOnScreen();
  });
  events->Bind(VisualEvents::Source::OnPassThroughShake, [](GameObject& go, bool) {
    if (auto* b = go.GetComponent<BushSpring>()) b->Shake();
  });
  // Bush1 is the one that is collected, like the last layer of the colour blockers. Bush2 gets the
  // icon without the flying component.
  if (kind == TileItem::Bush1) {
    Collected(visual, "pieces/" + name);
  } else {
    visual->FlyVisual = FlyingIcon("pieces/" + name);
  }
  return visual;
}

// Makes the row or the column version from one set of parts; the flag chooses the name, the
// pattern's axis and the rockets' angles.
SpriteVisual* BuildFirework(bool horizontal) {
  const std::string name = horizontal ? "FireworkHPU" : "FireworkVPU";
  Transform* body = nullptr;
  SpriteVisual* visual = Visual(name, "pieces/" + name, body);
  GameObject* root = visual->gameObject();
  // Matched, only the body shrinks: the rockets fly on from where they stand.
  const engine::Curve shrink{Keyframe(0.f, 1.f), Keyframe(0.08f, 1.25f), Keyframe(0.3f, 0.f)};
  visual->Animator = AddAnimator(root, name, {Layer("Base", {Clip("Match", {Track("Body", "localScale.x", shrink),
                                                                            Track("Body", "localScale.y", shrink)})})});
  visual->MatchAnimName = "Match";
  auto* pattern = root->AddComponent<RectangularPowerUpPattern>();
  // Reaches twelve cells either way along one axis and none along the other. The rockets'
  // _distance is also 12, so the two should change together.
  pattern->Min = horizontal ? engine::Vector2Int(-12, 0) : engine::Vector2Int(0, -12);
  pattern->Max = horizontal ? engine::Vector2Int(12, 0) : engine::Vector2Int(0, 12);
  pattern->DelayPerUnit = 0.06f;
  // Two rockets, each flying along its own left.
  const float angles[2] = {horizontal ? 0.f : 90.f, horizontal ? 180.f : -90.f};
  for (int i = 0; i < 2; ++i) {
    // Parented to the root and not to Body, which is what keeps the shrinking clip from taking the
    // rockets with it.
    engine::SpriteRenderer* rocket = Sprite("Rocket" + std::to_string(i), root->transform(), "pieces/Rocket", 5);
    rocket->sortingLayerName = "FrontFXs";
    rocket->transform()->SetLocalEulerAngles(Vector3(0.f, 0.f, angles[i]));
    auto* fly = rocket->gameObject()->AddComponent<FireworkVisual>();
    fly->_distance = 12;
    // Both rockets refer to the same pattern component on the root.
    fly->_pattern = pattern;
    fly->_spriteVisual = visual;
  }
  return visual;
}

SpriteVisual* BuildSoap() {
  Transform* body = nullptr;
  SpriteVisual* visual = Visual("Moveable_Soap", "pieces/Moveable_Soap", body);
  GameObject* root = visual->gameObject();
  auto* foam = root->AddComponent<FoamFX>();
  // Hangs under the root so the foam keeps its size while Body shrinks away. The slightly negative
  // gravity makes the bubbles drift up.
  foam->_system = Burst("Foam", root->transform(), "fx/Foam", 16, Color::white, 2.2f, 0.3f, 0.8f, -0.1f);
  // The body swells to 1.2 and vanishes by 0.3 seconds. Anim_Play is called twice meanwhile, with
  // 0.4 at the start and with 1 halfway through.
  auto destroy = Clip("Destroy",
                      {Track("Body", "localScale.x", engine::Curve{Keyframe(0.f, 1.f), Keyframe(0.1f, 1.2f), Keyframe(0.3f, 0.f)}),
                       Track("Body", "localScale.y", engine::Curve{Keyframe(0.f, 1.f), Keyframe(0.1f, 1.2f), Keyframe(0.3f, 0.f)})},
                      {Event(0.f, "Anim_Play", 0.4f), Event(0.15f, "Anim_Play", 1.f)});
  visual->Animator = AddAnimator(root, "Soap", {Layer("Base", {destroy})});
  // Names the state made from the Destroy clip, so both strings must stay equal.
  visual->MatchAnimName = "Destroy";
  Collected(visual, "pieces/Moveable_Soap");
  return visual;
}

Grid::GarageDoorBlocker* BuildGate() {
  GameObject* root = GameObject::Create("Gate");
  // Switched off before components are added, so the template is put together while out of play.
  // The disco builders do the same.
  root->SetActive(false);
  auto* gate = root->AddComponent<Grid::GarageDoorBlocker>();

  GameObject* plane = Child("Plane", root->transform());
  // Turning -90 degrees about x lifts the z axis to y, so the flat plane stands upright with the
  // picture's v = 1 edge on top.
  plane->transform()->SetLocalEulerAngles(Vector3(-90.f, 0.f, 0.f));
  plane->AddComponent<engine::MeshFilter>()->sharedMesh = PlaneMesh();
  auto* door = plane->AddComponent<engine::MeshRenderer>();
  door->SetSharedMaterial(DoorMaterial());
  // Closed, the door covers everything on the board, moving pieces included.
  door->sortingLayerName = "FrontItems";
  auto* order = plane->AddComponent<SortingOrder>();
  // The door's place is 20000 and the lock's parts use 20005 to 20007, so padlock, badge and
  // number stay in front of it in that order. Raising the door means raising them as well.
  order->sortingOrder = 20000;
  order->SortingLayerName = "FrontItems";
  gate->_planeOrder = order;
  gate->_gatePlane = plane->transform();

  // Padlock, badge and number all hang under this one child, so scaling it makes them pop
  // together. Its name is the path used by the opening clip.
  GameObject* joint = Child("Lock", root->transform(), Vector3(0.f, 0.f, -0.01f));
  Sprite("Padlock", joint->transform(), "gates/Lock", 20005, Vector3(0.f, 0.f, 0.f), 0.9f)->sortingLayerName = "FrontItems";
  engine::SpriteRenderer* badge = Sprite("CountBg", joint->transform(), "gates/CountBg", 20006, Vector3(0.f, -0.1f, 0.f), 0.42f);
  badge->sortingLayerName = "FrontItems";
  gate->_bgColor = badge;
  auto* text = Child("Count", joint->transform(), Vector3(0.f, -0.1f, 0.f))->AddComponent<engine::TextMesh>();
  // 40-pixel glyphs, 0.3 units tall.
  text->fontSize = 40;
  text->bold = true;
  text->characterSize = 0.075f;
  text->anchor = engine::TextAnchor::MiddleCenter;
  text->alignment = engine::TextMesh::Alignment::Center;
  text->sortingLayerName = "FrontItems";
  text->sortingOrder = 20007;
  gate->_text = text;
  gate->_joint = joint->transform();

  gate->_particleSystem = Burst("Hits", root->transform(), "fx/Spark", 8, Color(1.f, 0.95f, 0.6f, 1.f), 2.5f, 0.22f, 0.4f, 0.f);
  gate->_flyingObjAnimationCurve = engine::Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);

  // The lock pops and goes while the door rolls up.
  auto* animation = root->AddComponent<engine::Animation>();
  // Keeps the lock from popping as soon as a gate is switched on; the clip has to be played by
  // name.
  animation->playAutomatically = false;
  const engine::Curve pop{Keyframe(0.f, 1.f), Keyframe(0.12f, 1.3f), Keyframe(0.35f, 0.f)};
  // The lock ends at scale zero and the clip has no key that brings it back.
  animation->AddClip(Clip("GarageDoor_Open", {Track("Lock", "localScale.x", pop), Track("Lock", "localScale.y", pop)}));
  gate->_animation = animation;
  return gate;
}

// Two trails share one path: a wide one and a narrow core, both tapering to nothing. The glow and
// base sprites ride at the head.
Grid::DiscoTrail* BuildDiscoLine() {
  GameObject* root = GameObject::Create("DiscoLine");
  root->SetActive(false);
  auto* disco = root->AddComponent<Grid::DiscoTrail>();
  disco->_duration = 0.5f;
  for (float width : {0.35f, 0.15f}) {
    // The name is picked by width: 0.35 gives "Trail" and 0.15 gives "Core".
    auto* trail = Child(width > 0.2f ? "Trail" : "Core", root->transform())->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = width;
    trail->endWidth = 0.f;
    trail->minVertexDistance = 0.05f;
    trail->sortingLayerName = "FrontFXs";
    // Opaque at the head and clear at the tail, so the line fades along its length as well as
    // narrowing.
    trail->colorGradient.alphaKeys = {{1.f, 0.f}, {0.f, 1.f}};
    disco->_trails.emplace_back(trail);
  }
  disco->_glowSprite = Sprite("Glow", root->transform(), "fx/DiscoGlow", 2, Vector3(0.f, 0.f, 0.f), 0.8f);
  disco->_glowSprite->sortingLayerName = "FrontFXs";
  disco->_baseSprite = Sprite("Base", root->transform(), "fx/DiscoBase", 3, Vector3(0.f, 0.f, 0.f), 0.6f);
  disco->_baseSprite->sortingLayerName = "FrontFXs";
  return disco;
}

GameObject* BuildDiscoSelection() {
  GameObject* root = GameObject::Create("DiscoSelection");
  // Must precede the bursts below, which are set to play on awake: under an inactive root they
  // stay still until a copy is switched on. The Flash burst is a single particle with no speed, so
  // it glows and fades near the spot.
  root->SetActive(false);
  // Plays as soon as a copy is switched on where a line lands.
  for (engine::ParticleSystem* burst :
       {Burst("Sparks", root->transform(), "fx/Spark", 12, Color(1.f, 0.95f, 0.7f, 1.f), 3.f, 0.2f, 0.45f, 0.f),
        Burst("Flash", root->transform(), "fx/DiscoGlow", 1, Color(1.f, 1.f, 1.f, 0.9f), 0.f, 1.4f, 0.3f, 0.f)})
    burst->main.playOnAwake = true;
  return root;
}

void BuildGameplayElements(Grid::LevelView& board, GameManager& game) {
  // A kind whose index lies beyond Items is passed over without a message, and its finished
  // template is then stored nowhere. Items therefore has to be sized before this runs.
  auto set = [&game](TileItem kind, SpriteVisual* visual) {
    const size_t index = static_cast<size_t>(kind);
    if (index < game.Items.size()) game.Items[index].Template = visual->gameObject();
  };
  // The three arrays run in step, so index i is the same layer in each colour. Red kinds keep
  // their red name and picture path but carry Pink in their ColorGPE.
  const TileItem red[3] = {TileItem::BreakableBlocker1_Red, TileItem::BreakableBlocker2_Red, TileItem::BreakableBlocker3_Red};
  const TileItem green[3] = {TileItem::BreakableBlocker1_Green, TileItem::BreakableBlocker2_Green,
                             TileItem::BreakableBlocker3_Green};
  const TileItem blue[3] = {TileItem::BreakableBlocker1_Blue, TileItem::BreakableBlocker2_Blue,
                            TileItem::BreakableBlocker3_Blue};
  // The red blockers give way to pink, the colour a level keeps while its entrances drop them.
  for (int i = 0; i < 3; ++i) {
    set(red[i], BuildColorBlocker(red[i], TileColor::Pink));
    set(green[i], BuildColorBlocker(green[i], TileColor::Green));
    set(blue[i], BuildColorBlocker(blue[i], TileColor::Blue));
  }
  set(TileItem::Breakable2x2MultiColor, BuildFlaskShelf());
  set(TileItem::Breakable2x2MultiHit, BuildCrateStack());
  set(TileItem::Safe, BuildSafe());
  set(TileItem::Television, BuildTelevision());
  set(TileItem::Toaster, BuildToaster());
  set(TileItem::GolfBall, BuildGolfBall());
  set(TileItem::Bush1, BuildBush(TileItem::Bush1));
  set(TileItem::Bush2, BuildBush(TileItem::Bush2));
  set(TileItem::FireworkHPU, BuildFirework(true));
  set(TileItem::FireworkVPU, BuildFirework(false));
  set(TileItem::Moveable_Soap, BuildSoap());
  // The three builders don't depend on one another, which matters because C++ leaves the order of
  // evaluating arguments open.
  Grid::GameplaySceneSetup::Set(board, BuildGate(), BuildDiscoLine(), BuildDiscoSelection());

  // The covering jelly wobbles where it is touched, cleared or crossed.
  if (TiledSurface* above = board.AboveSurface.Get()) board.AboveBlobGrid = above->gameObject()->AddComponent<Grid::BlobGrid>();

  // The background behind the board cross-fades to the next picture at every level load.
  if (Transform* quad = board.BGQuad.Get()) {
    // As children of the quad, the unit-sized faces take on its scale and cover the same area.
    GameObject* holder = Child("Backgrounds", quad);
    // Off while the transition is wired and on again at the end of the block, so it doesn't start
    // before its two renderers and its list of pictures are in place.
    holder->SetActive(false);
    auto* transition = holder->AddComponent<BackgroundTransition>();
    engine::MeshRenderer* renderers[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
      GameObject* face = Child(i == 0 ? "First" : "Next", holder->transform(), Vector3(0.f, 0.f, -0.01f * static_cast<float>(i + 1)));
      face->AddComponent<engine::MeshFilter>()->sharedMesh = UnitQuad();
      auto* r = face->AddComponent<engine::MeshRenderer>();
      // Each face has its own material, so one can fade while the other keeps its look.
      r->SetSharedMaterial(engine::Material::Create("Background"));
      r->material()->SetMainTexture(engine::SpriteLibrary::GetTexture("board/Background"));
      r->sortingLayerName = "Board";
      // First gets -3999999 and Next -3999998, so the incoming picture is drawn over the old one.
      // The z offsets, -0.01 and -0.02, follow the same order.
      r->sortingOrder = -3999999 + i;
      renderers[i] = r;
    }
    transition->firstBackground = renderers[0];
    transition->nextBackground = renderers[1];
    // A picture that can't be found is left out, so the list may hold fewer than three entries.
    // The empty deleter stops the shared pointer from destroying a texture the library still owns.
    for (const char* name : {"backgrounds/Meadow", "backgrounds/Dusk", "backgrounds/Sea"}) {
      // Library textures live for the run; the list only borrows them.
      if (engine::Texture* t = engine::SpriteLibrary::GetTexture(name))
        transition->backgrounds.push_back(std::shared_ptr<engine::Texture>(t, [](engine::Texture*) {}));
    }
    // Motes drifting in the sky, kept around the board whatever their drift.
    engine::ParticleSystem* motes = Burst("Motes", board.transform(), "fx/Spark", 0, Color(1.f, 1.f, 1.f, 0.35f), 0.25f,
                                          0.18f, 12.f, 0.f);
    // The motes hang on the board, not on the holder, so switching the holder doesn't touch them.
    // The lines below undo most of what Burst set up for a one-shot effect.
    motes->transform()->SetLocalPosition(Vector3(4.f, -4.f, 4.f));
    motes->main.loop = true;
    motes->main.duration = 5.f;
    motes->main.playOnAwake = true;
    motes->main.startLifetime = engine::MinMaxFloat(60.f);
    // At 2 a second the cap of 40 is reached after about 20 seconds. With lives of 60 seconds, new
    // motes then have to wait until old ones expire.
    motes->main.maxParticles = 40;
    motes->emission.rateOverTime = engine::MinMaxFloat(2.f);
    motes->emission.bursts.clear();
    motes->shape.radius = 5.f;
    // Without this the motes would dim steadily over their whole minute; now they keep their faint
    // alpha of 0.35.
    motes->colorOverLifetime.enabled = false;
    motes->renderer.sortingLayerName = "Board";
    // A little above both background faces, so the motes drift in front of the picture yet far
    // behind the board's pieces.
    motes->renderer.sortingOrder = -3999990;
    // The limit of 6 lies outside the spawn radius of 5, so a fresh mote starts within bounds.
    motes->gameObject()->AddComponent<InfiniteParticleSystemController>()->maxDistance = 6.f;
    holder->SetActive(true);
  }
}

}  // namespace scenes
