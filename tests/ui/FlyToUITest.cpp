/*
 * Drives the UI flight animations in the real game scene on a fixed time step and checks where
 * copies are, when callbacks run and when the copies are destroyed. A typical test loads a level,
 * projects world points to the screen, starts a flight from an icon template, and picks up the
 * spawned copy as the last child of the in-level screen. It then steps the application until the
 * callback fires. Expected times come from the screen distance scaled to canvas units, so camera,
 * canvas and level must be ready before any point is read. The later tests cover batches,
 * counters, popping texts, panel slides, number formatting and script access. Static switches
 * changed by a test are set back before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../frame/GameSceneFixture.h"
#include "board/CameraRig.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Curve.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptError.h"
#include "ui/FlyToUIAnimations.h"
#include "ui/FlyToUITemplates.h"
#include "ui/IngameScreen.h"
#include "ui/PoppingText.h"
#include "ui/UIController.h"
#include "ui/UITool.h"

namespace {

using engine::Vector3;
using UI::FlyToUIAnimations;
using UI::UITool;

// Frame counts in the tests are multiples of this: 11 frames are 0.22 s, one frame past a 0.2 s
// tween, so a check does not sit on the exact end of the tween.
constexpr float STEP = 0.02f;

// The game scene with a level loaded and the in-level screen shown, on a 0.02 s step.
class FlyToUITest : public frametest::GameSceneTest {
 protected:
  // The order matters: the controller and flight instances are read only after the game has
  // started. If one of the asserts fails here, gtest skips the test body, so the tests use both
  // pointers without checking them again.
  void SetUp() override {
    frametest::GameSceneTest::SetUp();
    StartGame();
    ui = UIController::Instance();
    ASSERT_NE(ui, nullptr);
    flights = FlyToUIAnimations::Instance();
    ASSERT_NE(flights, nullptr);
    engine::Application::UseFixedStep(STEP);
    // A fixed seed makes random choices, such as where batch items scatter, the same on each run.
    engine::Random::InitState(7);
    holder = engine::GameObject::Create("TestTemplates");
    // The holder is inactive, so templates below it are inactive in the hierarchy while keeping
    // their own active flag. A copy placed under the live screen is therefore active at once.
    holder->SetActive(false);
    icon = UI::FlyToUITemplates::BuildFlyingIcon(holder->transform(), "pieces/Coin");
  }
  // Must run before a test reads screen points or goal tiles. An assert that fails in here returns
  // only from this helper, not from the calling test.
  void PlayLevel() {
    engine::Application::RunFrames(40);  // past the play button's guard
    ui->PlayLevel();
    engine::Application::Step();
    // Forces the layout now, so rects and positions read right after this call are the final ones.
    engine::Canvas::ForceUpdateCanvases();
    ASSERT_TRUE(Board()->IsPlaying());
  }
  static Grid::LevelView* Board() { return GameManager::Instance()->LevelView.Get(); }
  static engine::Camera* Camera() { return CameraRig::Instance()->Camera.Get(); }
  static Vector3 ScreenPoint(Vector3 world) { return Camera()->WorldToScreenPoint(world); }
  engine::Transform* Screen() const { return ui->InGameScreen()->transform(); }
  // Canvas units per screen pixel. A canvas 1280 units high on a screen of 640 pixels gives 2.
  float CanvasScale() const {
    return static_cast<engine::RectTransform*>(Screen())->rect().height / static_cast<float>(engine::Screen::height());
  }
  // Flights run at constant speed, 0.0006 s per canvas unit: 1000 pixels at a canvas scale of 1
  // take 0.6 s, and at a scale of 2 they take 1.2 s.
  float ExpectedDuration(Vector3 a, Vector3 b) const { return CanvasScale() * Vector3::Distance(a, b) * 0.0006f; }
  // A UI target under the in-level screen at a screen point.
  engine::RectTransform* TargetAt(Vector3 screenPoint) {
    auto* rt = static_cast<engine::RectTransform*>(
        engine::GameObject::CreateWith<engine::RectTransform>("Target", Screen())->transform());
    // Sets the world position, which on this canvas is in screen pixels, so the target sits
    // exactly on a point from ScreenPoint. The new object also becomes the screen's last child, so
    // targets have to be made before the flight whose copy LastSpawned should find.
    rt->SetPosition(screenPoint);
    return rt;
  }
  // Valid only right after a spawn, before something else is added to the screen, and only while
  // the screen has at least one child.
  engine::GameObject* LastSpawned() const {
    return Screen()->GetChild(Screen()->childCount() - 1)->gameObject();
  }

  UIController* ui = nullptr;
  FlyToUIAnimations* flights = nullptr;
  engine::GameObject* holder = nullptr;
  engine::GameObject* icon = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(FlyToUITest, StraightFlightLandsOnItsGoalTileThenShrinksAway) {
  PlayLevel();
  // Goal tiles are looked up by piece kind, so the loaded level must have Blue among its goals.
  engine::RectTransform* target = ui->GetObjectiveRect(Grid::Level::Cell::TileItem::Blue);
  ASSERT_NE(target, nullptr);
  const Vector3 world(0.f, -2.f, 0.f);
  const Vector3 s = ScreenPoint(world);
  const Vector3 e = target->position();
  const float d = ExpectedDuration(s, e);
  // More than 0.2 s means more than ten frames of flight, which the pulse check below needs
  // because it reads the scale from a single frame.
  ASSERT_GT(d, 0.2f);

  const float t0 = engine::Time::time();
  float arrivedAt = -1.f;
  Vector3 positionAtArrival;
  Vector3 scaleAtArrival;
  // A Ref turns false once its object is destroyed, which is how the tests see a copy disappear.
  // The callback captures it by reference and it is filled only after the call returns, so this
  // relies on the callback not running inside the call.
  engine::Ref<engine::GameObject> flying;
  FlyToUIAnimations::FlyToUI(icon, world, target, [&] {
    arrivedAt = engine::Time::time() - t0;
    positionAtArrival = flying->transform()->position();
    scaleAtArrival = flying->transform()->localScale();
  });
  flying = LastSpawned();
  EXPECT_NE(flying.Get(), icon);
  EXPECT_TRUE(flying->activeSelf());
  ExpectNear(flying->transform()->position(), s);
  // The copy starts at a size tied to the camera zoom: halving the orthographic size doubles the
  // starting scale.
  const float flyScale = static_cast<engine::RectTransform*>(Screen())->rect().height / Camera()->orthographicSize *
                         FlyToUIAnimations::FLY_SCALE_FACTOR;
  EXPECT_NEAR(flying->transform()->localScale().x, flyScale, 1e-4f);

  // The pulse reaches 1.4 at 0.3 of the way and settles at 1 on arrival.
  float pulse = -1.f;
  // The extra second is a time limit. If the callback never comes, arrivedAt stays at -1 and the
  // checks below fail instead of the loop running forever.
  while (arrivedAt < 0.f && engine::Time::time() - t0 < d + 1.f) {
    engine::Application::Step();
    // Takes the first frame at or past 0.3 of the flight and only that one, since pulse is no
    // longer negative afterwards. The 1e-4 absorbs rounding in the summed frame times.
    if (pulse < 0.f && engine::Time::time() - t0 >= 0.3f * d - 1e-4f) pulse = flying->transform()->localScale().x;
  }
  EXPECT_NEAR(pulse, 1.4f, 0.01f);
  EXPECT_GE(arrivedAt, d - 1e-4f);
  // Arrival is noticed on a frame, so it can be up to one step late: a flight of 0.51 s calls back
  // at 0.52 s.
  EXPECT_LT(arrivedAt, d + STEP + 1e-4f);
  EXPECT_NEAR(positionAtArrival.x, e.x, 0.01f);
  EXPECT_NEAR(positionAtArrival.y, e.y, 0.01f);
  EXPECT_NEAR(scaleAtArrival.x, 1.f, 0.05f);

  // 0.2 s of shrinking to half size, then gone.
  engine::Application::RunFrames(9);
  // Nine frames are 0.18 s, just inside the 0.2 s shrink, so the copy must still exist and be a
  // little above half size. Two more frames make 0.22 s and it is gone.
  ASSERT_TRUE(flying);
  EXPECT_GT(flying->transform()->localScale().x, 0.5f);
  engine::Application::RunFrames(2);
  EXPECT_FALSE(flying);
}

// Each flight to the same screen point: when the callback runs, and how long the shrink lasts.
TEST_F(FlyToUITest, EachFlightKindKeepsItsDurationAndShrink) {
  PlayLevel();
  const Vector3 startWorld(-1.f, -3.f, 0.f);
  const Vector3 endWorld(2.f, 3.f, 0.f);
  const Vector3 s = ScreenPoint(startWorld);
  const Vector3 e = ScreenPoint(endWorld);
  // Sits on the projection of endWorld, so the flights to a UI target and those to a world point
  // cover the same distance and share d.
  engine::RectTransform* target = TargetAt(e);
  const float d = ExpectedDuration(s, e);
  const engine::Curve linear = engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);

  // Wraps each flight so that one loop can run them all. The duration runs from the call to the
  // callback, the shrink from the callback to the destruction of the copy.
  struct Case {
    const char* name;
    std::function<void(std::function<void()>)> fly;
    float duration;
    float shrink;
  };
  const std::vector<Case> cases = {
      {"FlyToUI", [&](auto cb) { FlyToUIAnimations::FlyToUI(icon, startWorld, target, cb); }, d, 0.2f},
      {"FlyToUIWithPath", [&](auto cb) { FlyToUIAnimations::FlyToUIWithPath(icon, startWorld, target, cb); }, d, 0.15f},
      {"FlyToWorldWithPath", [&](auto cb) { FlyToUIAnimations::FlyToWorldWithPath(icon, startWorld, endWorld, cb); }, d,
       0.15f},
      {"FlyToUIWithCurve",
       [&](auto cb) { FlyToUIAnimations::FlyToUIWithCurve(icon, startWorld, target, linear, cb); }, d, 0.15f},
      {"FlyWithCurve", [&](auto cb) { FlyToUIAnimations::FlyWithCurve(icon, startWorld, endWorld, linear, cb); },
       1.5f * d, 0.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float t0 = engine::Time::time();
    float arrivedAt = -1.f;
    engine::Ref<engine::GameObject> flying;
    Vector3 arrival;
    c.fly([&] {
      arrivedAt = engine::Time::time() - t0;
      arrival = flying->transform()->position();
    });
    // The wait that follows is limited to 3 d, twice the longest expected flight of 1.5 d.
    flying = LastSpawned();
    while (arrivedAt < 0.f && engine::Time::time() - t0 < 3.f * d) engine::Application::Step();
    EXPECT_GE(arrivedAt, c.duration - 1e-4f);
    EXPECT_LT(arrivedAt, c.duration + STEP + 1e-4f);
    EXPECT_NEAR(arrival.x, e.x, 0.05f);
    EXPECT_NEAR(arrival.y, e.y, 0.05f);
    const float arrivedClock = engine::Time::time();
    while (flying && engine::Time::time() - arrivedClock < 1.f) engine::Application::Step();
    EXPECT_FALSE(flying);
    // 0.15 s is not a whole number of frames: the copy goes after 0.14 s or 0.16 s, so the
    // tolerance is one step plus rounding.
    EXPECT_NEAR(engine::Time::time() - arrivedClock, c.shrink, STEP + 2e-3f);
  }
}

// With no distance the duration is 0, yet the callback still waits for the next update. The caller
// can therefore store the copy first, and the copy is still alive when the callback runs.
TEST_F(FlyToUITest, AFlightToItsOwnStartPointArrivesAtTheFirstUpdate) {
  PlayLevel();
  const Vector3 world(1.f, 1.f, 0.f);
  engine::RectTransform* target = TargetAt(ScreenPoint(world));
  EXPECT_EQ(UITool::GetMoveDurationWithConstantSpeed(ScreenPoint(world), target->position()), 0.f);
  bool arrived = false;
  bool aliveAtArrival = false;
  engine::Ref<engine::GameObject> flying;
  FlyToUIAnimations::FlyToUI(icon, world, target, [&] {
    arrived = true;
    aliveAtArrival = static_cast<bool>(flying);
  });
  flying = LastSpawned();
  EXPECT_FALSE(arrived);
  engine::Application::Step();
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(aliveAtArrival);
  // 0.22 s covers the 0.2 s shrink, which a zero-length flight still plays.
  engine::Application::RunFrames(11);
  EXPECT_FALSE(flying);
}

TEST_F(FlyToUITest, PathFlightSwingsOutBehindTheStartFirst) {
  PlayLevel();
  const Vector3 s = ScreenPoint(Vector3(0.f, -3.f, 0.f));
  const Vector3 e = ScreenPoint(Vector3(0.f, 3.f, 0.f));
  engine::Transform* t = engine::Instantiate(icon, Screen())->transform();
  t->SetPosition(s);
  // The duration is given here, not derived from the distance. With 4 s, three frames are 0.06 s
  // or 1.5 percent of the flight, early enough to catch the backward swing.
  UITool::FlyUIWithPath(t, s, e, 4.f);
  engine::Application::RunFrames(3);
  // Away from the end (below the start here) and off to one side.
  EXPECT_LT(t->position().y, s.y);
  EXPECT_NE(t->position().x, s.x);
}

TEST_F(FlyToUITest, SeveralFlightsRunAtOnceEachToItsOwnTarget) {
  PlayLevel();
  const std::vector<Vector3> starts = {{-2.f, -2.f, 0.f}, {0.f, -3.f, 0.f}, {2.f, 1.f, 0.f}};
  const std::vector<Vector3> ends = {{400.f, 800.f, 0.f}, {100.f, 900.f, 0.f}, {500.f, 600.f, 0.f}};
  std::vector<int> arrivals;
  std::vector<engine::Ref<engine::GameObject>> flying;
  std::vector<engine::RectTransform*> targets;
  for (int i = 0; i < 3; ++i) {
    targets.push_back(TargetAt(ends[i]));
    // The index is captured by value because i changes with the loop. The vectors are captured by
    // reference and indexed only when the callback runs, so their growth in later rounds does no
    // harm.
    FlyToUIAnimations::FlyToUI(icon, starts[i], targets[i], [&arrivals, &flying, &targets, i] {
      arrivals.push_back(i);
      EXPECT_NEAR(flying[i]->transform()->position().x, targets[i]->position().x, 0.01f);
      EXPECT_NEAR(flying[i]->transform()->position().y, targets[i]->position().y, 0.01f);
    });
    flying.emplace_back(LastSpawned());
  }
  engine::Application::RunFrames(200);
  ASSERT_EQ(arrivals.size(), 3u);
  // The shortest flight lands first.
  std::vector<float> d;
  for (int i = 0; i < 3; ++i) d.push_back(ExpectedDuration(ScreenPoint(starts[i]), targets[i]->position()));
  // arrivals holds flight indices in landing order. An order of 2, 1, 0 would require d[2] <= d[1]
  // <= d[0]; equal durations may land either way round.
  for (std::size_t k = 1; k < arrivals.size(); ++k) EXPECT_LE(d[arrivals[k - 1]], d[arrivals[k]]);
  for (const auto& f : flying) EXPECT_FALSE(f);
}

TEST_F(FlyToUITest, InstantPlayCallsBackAtOnceButTheEmissionStillFlies) {
  PlayLevel();
  engine::RectTransform* target = TargetAt({500.f, 800.f, 0.f});
  // Counted after the target was added, so a difference can come only from the flights themselves.
  const int children = Screen()->childCount();
  Grid::LevelView::InstantPlay = true;
  int calls = 0;
  FlyToUIAnimations::FlyToUI(icon, Vector3::zero, target, [&] { ++calls; });
  FlyToUIAnimations::FlyToUIWithPath(icon, Vector3::zero, target, [&] { ++calls; });
  FlyToUIAnimations::FlyToWorldWithPath(icon, Vector3::zero, Vector3::one, [&] { ++calls; });
  FlyToUIAnimations::FlyToUIWithCurve(icon, Vector3::zero, target, engine::Curve::Linear(0, 0, 1, 1), [&] { ++calls; });
  FlyToUIAnimations::FlyWithCurve(icon, Vector3::zero, Vector3::one, engine::Curve::Linear(0, 0, 1, 1), [&] { ++calls; });
  // A null callback is accepted and adds nothing, so the count stays at the five calls above.
  FlyToUIAnimations::FlyToUI(icon, Vector3::zero, target, nullptr);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(Screen()->childCount(), children);

  // The emission does not follow the instant switch: it adds one copy and its callback has not run
  // when the call returns. The null burst shows that the effect is optional.
  FlyToUIAnimations::TweenTheEmission(icon, nullptr, Vector3::zero, target, engine::Curve::Linear(0, 0, 1, 1), 0.1f,
                                      [&] { ++calls; });
  EXPECT_EQ(Screen()->childCount(), children + 1);
  EXPECT_EQ(calls, 5);
  // The switch is static and would carry over into the next tests. Only non-fatal checks stand
  // between setting and clearing it, so a failed check still gets here.
  Grid::LevelView::InstantPlay = false;
}

TEST_F(FlyToUITest, EmissionRisesBurstsAndArcsToItsTarget) {
  PlayLevel();
  engine::GameObject* fx = engine::GameObject::CreateWith<engine::RectTransform>("Burst", holder->transform());
  fx->AddComponent<engine::ParticleSystem>();
  const Vector3 world(1.f, -1.f, 0.f);
  // The rise ends one world unit above the start. The arc's duration is measured from there, not
  // from the start point.
  const Vector3 p1 = ScreenPoint(world + Vector3(0.f, 1.f, 0.f));
  engine::RectTransform* target = TargetAt({200.f, 900.f, 0.f});
  const Vector3 p3 = target->position();
  const float duration = ExpectedDuration(p1, p3);

  const float t0 = engine::Time::time();
  float arrivedAt = -1.f;
  Vector3 arrival;
  engine::Ref<engine::GameObject> flying;
  FlyToUIAnimations::TweenTheEmission(icon, fx, world, target, engine::Curve::Linear(0, 0, 1, 1), 0.2f, [&] {
    arrivedAt = engine::Time::time() - t0;
    arrival = flying->transform()->position();
  });
  flying = LastSpawned();
  EXPECT_NEAR(flying->transform()->localScale().x, 0.2f, 1e-5f);
  ExpectNear(flying->transform()->position(), ScreenPoint(world));

  // Risen to p1 after 0.3 s, with the burst behind everything on the screen.
  while (engine::Time::time() - t0 < 0.3f - 1e-4f) engine::Application::Step();
  // One more frame lets the rise finish even if the loop stopped a rounding error short of 0.3 s.
  engine::Application::Step();
  ExpectNear(flying->transform()->position(), p1);
  // Canvas children draw in sibling order, so the burst has to be the first child to lie behind
  // the rest.
  auto* burst = Screen()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(burst, nullptr);
  EXPECT_TRUE(burst->isPlaying());

  // Still at p1 until the arc starts 0.9 s after the call.
  while (engine::Time::time() - t0 < 0.88f) engine::Application::Step();
  ExpectNear(flying->transform()->position(), p1, 0.5f);
  while (arrivedAt < 0.f && engine::Time::time() - t0 < 5.f) engine::Application::Step();
  // The arc takes 0.7 of the constant-speed time. With a duration of 1 s the callback comes at 0.9
  // + 0.7 = 1.6 s.
  EXPECT_NEAR(arrivedAt, 0.9f + 0.7f * duration, STEP + 1e-3f);
  ExpectNear(arrival, p3, 0.05f);
  engine::Application::RunFrames(12);
  EXPECT_FALSE(flying);
}

TEST_F(FlyToUITest, BezierPoints) {
  const Vector3 p0(0.f, 0.f, 0.f), p1(10.f, 20.f, 0.f), p2(40.f, 0.f, 4.f);
  ExpectNear(FlyToUIAnimations::Curve(0.f, p0, p1, p2), p0);
  ExpectNear(FlyToUIAnimations::Curve(1.f, p0, p1, p2), p2);
  // A quadratic curve with weights (1-t)^2, 2t(1-t) and t^2. At 0.5 these are 0.25, 0.5 and 0.25,
  // so x is 5 + 10 = 15. At 2 they are 1, -4 and 4, so x is -40 + 160 = 120.
  ExpectNear(FlyToUIAnimations::Curve(0.5f, p0, p1, p2), {15.f, 10.f, 1.f});
  ExpectNear(FlyToUIAnimations::Curve(2.f, p0, p1, p2), {120.f, -80.f, 16.f});  // not clamped
}

TEST_F(FlyToUITest, BatchSpawnsInTurnFliesFromTheStartAtDepthZeroAndEndsOnce) {
  engine::Transform* parent = Screen();
  // A batch of zero returns no sequences and never calls the end callback, so a caller must not
  // wait for the end after asking for no items.
  EXPECT_TRUE(UITool::SpawnAndMoveObjectsToTarget(icon, {100.f, 100.f, 5.f}, {500.f, 900.f, 5.f}, parent, 0, nullptr,
                                                  nullptr, [] { FAIL() << "no item, no end"; }, 0.2f, 0.5f, 50.f, 0.f,
                                                  0.1f)
                  .empty());

  const Vector3 start(100.f, 100.f, 5.f), end(500.f, 900.f, 5.f);
  std::vector<engine::Ref<engine::GameObject>> spawned;
  std::vector<std::string> events;
  // Of the three callbacks the first runs on reaching the target, the second on spawning and the
  // last once for the whole batch. The scatter of 5000 is large so that the scattered position is
  // clearly away from the start.
  auto sequences = UITool::SpawnAndMoveObjectsToTarget(
      icon, start, end, parent, 3,
      [&](engine::GameObject* go) {
        events.push_back("reach");
        ExpectNear(go->transform()->position(), {end.x, end.y, 0.f});
      },
      [&](engine::GameObject* go) {
        events.push_back("spawn");
        spawned.emplace_back(go);
      },
      [&] { events.push_back("end"); }, 0.2f, 0.5f, 5000.f, 0.1f, 0.1f);
  ASSERT_EQ(sequences.size(), 3u);
  EXPECT_FALSE(LastSpawned()->activeSelf());  // inactive until its turn
  // The last copy already exists when the call returns and still has the start's depth of 5. The
  // depth becomes 0 only once an item moves.
  ExpectNear(LastSpawned()->transform()->position(), start);

  // Items spawn 0.1 s apart; each scales in over 0.2 s and then leaves from the start itself.
  engine::Application::RunFrames(6);  // 0.12 s
  // One item at 0.12 s and three at 0.32 s fit spawn times of 0.1, 0.2 and 0.3 s. The first item
  // then scales in until 0.3 s, between the next two checks.
  ASSERT_EQ(spawned.size(), 1u);
  engine::Application::RunFrames(8);  // 0.28 s: the first item is still scattering
  const Vector3 scattered = spawned[0]->transform()->position();
  EXPECT_GT(Vector3::Distance(scattered, start), 100.f);
  engine::Application::RunFrames(2);  // 0.32 s: its move has just begun, from the start itself
  ASSERT_EQ(spawned.size(), 3u);
  const Vector3 p = spawned[0]->transform()->position();
  EXPECT_EQ(p.z, 0.f);
  // A point on the way from start to end has x from 100 to 500 and y from 100 to 900. The item
  // returns to the start for its move and does not continue from where it scattered.
  EXPECT_GE(p.x, start.x);
  EXPECT_LE(p.x, end.x);
  EXPECT_GE(p.y, start.y);
  EXPECT_LE(p.y, end.y);

  engine::Application::RunFrames(60);
  // All spawns come before the first arrival, and the end comes once, after the last arrival.
  EXPECT_EQ(events, (std::vector<std::string>{"spawn", "spawn", "spawn", "reach", "reach", "reach", "end"}));
  for (const auto& go : spawned) EXPECT_FALSE(go);
}

TEST_F(FlyToUITest, ABatchOfComponentsHandsTheCopiesComponentsAndItsOnlyItemIsTheLast) {
  auto* image = icon->GetComponent<engine::Image>();
  std::vector<engine::Image*> spawned, reached;
  int ends = 0;
  auto sequences = UITool::SpawnAndMoveObjectsToTarget<engine::Image>(
      image, {100.f, 100.f, 0.f}, {300.f, 700.f, 0.f}, Screen(), 1,
      [&](engine::Image* i) { reached.push_back(i); }, [&](engine::Image* i) { spawned.push_back(i); },
      [&] { ++ends; }, 0.1f, 0.2f, 20.f, 0.f, 0.f);
  ASSERT_EQ(sequences.size(), 1u);
  engine::Application::RunFrames(30);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_NE(spawned[0], image);
  // The pointers are only compared, not followed, because the copies may already be destroyed.
  // Equality shows that both callbacks got the same component of the same copy.
  EXPECT_EQ(reached, spawned);
  EXPECT_EQ(ends, 1);
}

TEST_F(FlyToUITest, CounterEffectShowsThePlusValueRisesAndIsReused) {
  auto* rt = static_cast<engine::RectTransform*>(
      engine::GameObject::CreateWith<engine::RectTransform>("Counter", Screen())->transform());
  auto* label = rt->gameObject()->AddComponent<engine::TextLabel>();
  // Starts disabled, so the check after the call proves that the effect switches the label on. The
  // effect animates this label itself and makes no copy.
  label->SetEnabled(false);
  const Vector3 start(300.f, 400.f, 0.f);
  UITool::ShowAddValueEffect(label, start, 25, 0.5f);
  EXPECT_TRUE(label->enabled());
  EXPECT_EQ(label->text, "+25");
  ExpectNear(rt->position(), start + Vector3(0.f, 50.f, 0.f));
  EXPECT_NEAR(rt->localScale().x, 0.2f, 1e-5f);
  EXPECT_NEAR(label->color.a, 0.f, 1e-5f);
  engine::Application::RunFrames(11);
  EXPECT_NEAR(rt->localScale().x, 1.f, 1e-4f);
  EXPECT_NEAR(label->color.a, 1.f, 1e-4f);

  // A second call before the first one ends starts over, and the first one's delay is gone.
  engine::Application::RunFrames(20);  // 0.62 s: rising
  // By 0.62 s the 0.5 s delay is over and the label has left its starting height of 50 above the
  // given point.
  EXPECT_GT(rt->position().y, start.y + 50.f);
  UITool::ShowAddValueEffect(label, start, 7, 0.5f);
  EXPECT_EQ(label->text, "+7");
  ExpectNear(rt->position(), start + Vector3(0.f, 50.f, 0.f));
  engine::Application::RunFrames(40);  // 0.8 s after the second call
  EXPECT_TRUE(label->enabled());
  engine::Application::RunFrames(40);  // hide delay + 1.1 s
  // 80 frames after the second call are 1.6 s, which is the 0.5 s delay plus 1.1 s. The label is
  // only disabled, not destroyed, so it can be used again.
  EXPECT_FALSE(label->enabled());
  EXPECT_NEAR(rt->position().y, start.y + 150.f, 1.f);
}

TEST_F(FlyToUITest, PoppingTextsShowOnlyWhilePlayingAndMessagesAlways) {
  engine::Transform* root = flights->PoppingTextRoot();
  ASSERT_NE(root, nullptr);
  // Needs at least one text under the root; the tests check the child count before calling it.
  auto newest = [root] { return root->GetChild(root->childCount() - 1)->gameObject()->GetComponent<UI::PoppingText>(); };
  // No level yet.
  flights->ShowPoppingText(12, nullptr, Vector3::zero);
  EXPECT_EQ(root->childCount(), 0);
  flights->ShowPoppingMessage("Not enough coins");
  ASSERT_EQ(root->childCount(), 1);
  engine::Ref<UI::PoppingText> message(newest());
  EXPECT_EQ(message->Text()->text, "Not enough coins");

  PlayLevel();
  // Starting the level takes 41 frames or 0.82 s, less than the 1.1 s a text lives, so the earlier
  // message can still be here. The checks below therefore compare with this count, not with zero.
  const int before = root->childCount();
  Grid::LevelView::InstantPlay = true;
  flights->ShowPoppingText(3, nullptr, Vector3::zero);
  Grid::LevelView::InstantPlay = false;
  EXPECT_EQ(root->childCount(), before);

  engine::Sprite* sprite = icon->GetComponent<engine::Image>()->sprite;
  ASSERT_NE(sprite, nullptr);
  const Vector3 world(1.f, 2.f, 0.f);
  const float t0 = engine::Time::time();
  flights->ShowPoppingText(12, sprite, world);
  ASSERT_EQ(root->childCount(), before + 1);
  UI::PoppingText* popping = newest();
  // Tracks the object separately, because the raw component pointer must not be used once the text
  // has destroyed itself.
  engine::Ref<engine::GameObject> poppingObject(popping->gameObject());
  EXPECT_EQ(popping->Text()->text, "+12");
  EXPECT_TRUE(popping->Image()->gameObject()->activeSelf());
  EXPECT_EQ(popping->Image()->sprite, sprite);
  const Vector3 placed = ScreenPoint(world) + Vector3(0.f, 50.f, 0.f);
  ExpectNear(popping->transform()->position(), placed);
  EXPECT_NEAR(popping->transform()->localScale().x, 0.5f, 1e-5f);

  // Popped to full size, risen 50 px and the outline gone by 0.96 s; fading out; gone at 1.1 s.
  engine::Application::RunFrames(48);
  EXPECT_NEAR(popping->transform()->localScale().x, 1.f, 1e-4f);
  EXPECT_NEAR(popping->transform()->position().y, placed.y + 50.f, 1e-3f);
  EXPECT_GT(popping->Group()->alpha, 0.f);
  EXPECT_LT(popping->Group()->alpha, 1.f);
  EXPECT_NEAR(popping->Outline()->color.a, 0.f, 1e-4f);
  while (poppingObject && engine::Time::time() - t0 < 2.f) engine::Application::Step();
  EXPECT_FALSE(poppingObject);
  EXPECT_NEAR(engine::Time::time() - t0, 1.1f, STEP + 2e-3f);
  EXPECT_FALSE(message);  // the message went the same way, earlier
}

TEST_F(FlyToUITest, SlidesEnterFromTheirOffsetAndExitDeactivates) {
  auto* rt = static_cast<engine::RectTransform*>(
      engine::GameObject::CreateWith<engine::RectTransform>("Panel", Screen())->transform());
  rt->SetSizeDelta({400.f, 300.f});
  auto* group = rt->gameObject()->AddComponent<engine::CanvasGroup>();
  // The y set here is the resting place the slide returns to, so it must be set before the call.
  // Entering resets x and z to 0 and starts at y 120 - 600 = -480.
  rt->SetLocalPosition({40.f, 120.f, 3.f});
  UITool::EnterUIOnScreenFromTop(rt);
  ExpectNear(rt->localPosition(), {0.f, 120.f - 600.f, 0.f});
  EXPECT_EQ(group->alpha, 0.f);
  engine::Application::RunFrames(11);
  ExpectNear(rt->localPosition(), {0.f, 120.f, 0.f});
  EXPECT_NEAR(group->alpha, 1.f, 1e-4f);

  UITool::ExitUIOnScreenFromBottom(rt);
  engine::Application::RunFrames(11);
  EXPECT_NEAR(rt->localPosition().y, 120.f - 600.f, 1e-3f);
  EXPECT_NEAR(group->alpha, 0.f, 1e-4f);
  // The exit ends at the same offset the entry began from, and only then deactivates the panel.
  EXPECT_FALSE(rt->gameObject()->activeSelf());
}

TEST_F(FlyToUITest, CurrencyFormatGroupsThousandsWithCommas) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {-2500, "-2,500"}, {1234567, "1,234,567"}};
  // The minus sign is not counted as a digit, so -2500 gets a single comma. The value is printed
  // on failure to tell the cases apart.
  for (const auto& [value, text] : cases) EXPECT_EQ(UITool::GetCurrencyFormatString(value), text) << value;
}

TEST_F(FlyToUITest, ScriptsReachTheFlightsThroughTheController) {
  try {
    ZibScript::Script("using UI.*; UIController.Instance.ShowPoppingMessage(\"From a script\");").Run();
    // The middle point has weight 2 * 0.5 * 0.5 = 0.5 and the ends are zero, so y is 0.5. Storing
    // it in the static field shows that scripts can both call the curve and write the setting.
    ZibScript::Script("using UI.*; using engine.*; var p = UIController.Curve(0.5, new Vector3(0, 0, 0), "
                      "new Vector3(1, 1, 1), new Vector3(0, 0, 0)); UITool.FlyItemsSecondsPerUnits = p.y;")
        .Run();
  } catch (const ZibScript::ScriptError& e) {
    FAIL() << e.FullMessage();
  }
  ASSERT_EQ(flights->PoppingTextRoot()->childCount(), 1);
  EXPECT_FLOAT_EQ(UITool::FlyItemsSecondsPerUnits, 0.5f);
  // The field is static, and ExpectedDuration counts on 0.0006, so the value has to be back before
  // another flight is timed.
  UITool::FlyItemsSecondsPerUnits = 0.0006f;
}

}  // namespace
