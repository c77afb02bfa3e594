/*
 * Drives a camera rig and a background cross-fade frame by frame with a fixed time step, so that
 * positions, angles and opacities can be checked against plain arithmetic. The first fixture
 * builds the rig's chain of transforms by hand, and its tests set a channel, run a counted number
 * of frames and read the transforms back. The second fixture extends it with a board and a game
 * manager, because the cross-fade reacts to level loads. Time scale, tweens and process state are
 * global, so they are reset both before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/BackgroundTransition.h"
#include "board/CameraRig.h"
#include "board/LevelView.h"
#include "board/SpinTransform.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/Texture.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "tests/support/DataFolder.h"
#include "tests/support/ProcessState.h"

namespace {

using engine::Vector3;

// Compares axis by axis within 0.001, for values that gather rounding through tweens, steps or
// angles. Angles are not wrapped, so 359.9995 and 0 would count as different.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Holds the rig nested as Rig, YRotation, XRotation, Offset, Camera. Height and yaw share the
// YRotation transform, while pitch, offset and distance each have a transform of their own.
class CameraRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    engine::TweenManager::Reset();
    engine::Time::SetTimeScale(1.f);
    // 50 frames make one second at this step; the frame counts in the tests rest on it unless a
    // test picks another step.
    engine::Application::UseFixedStep(0.02f);
    engine::GameObject* rigObject = engine::GameObject::Create("Rig");
    rig = rigObject->AddComponent<CameraRig>();
    rig->YRotation = engine::GameObject::Create("YRotation", rigObject->transform())->transform();
    rig->xRotation = engine::GameObject::Create("XRotation", rig->YRotation.Get())->transform();
    rig->Offset = engine::GameObject::Create("Offset", rig->xRotation.Get())->transform();
    rig->Camera = engine::GameObject::Create("Camera", rig->Offset.Get())->AddComponent<engine::Camera>();
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.f);
    engine::TweenManager::Reset();
    ResetProcessStateForTests();
  }
  CameraRig* rig = nullptr;
};

// The instance is replaced as soon as the second component is added, with no frame run in between.
// A fresh rig follows at 20, not at its default limit of 150.
TEST_F(CameraRigTest, TheLastRigCreatedIsTheInstance) {
  EXPECT_EQ(CameraRig::Instance(), rig);
  EXPECT_FLOAT_EQ(rig->SpeedLimit, 20.f);
  EXPECT_FLOAT_EQ(rig->DefaultSpeedLimit, 150.f);
  auto* second = engine::GameObject::Create("Second")->AddComponent<CameraRig>();
  EXPECT_EQ(CameraRig::Instance(), second);
}

// A duration of zero or below writes the transform within the call, so the values are read without
// running a frame.
TEST_F(CameraRigTest, ChannelsSetAtOnceWithoutDuration) {
  rig->YRotation->SetLocalPosition(Vector3(4.f, 1.f, 7.f));
  rig->SetHeight(3.f, 0.f);
  EXPECT_EQ(rig->YRotation->localPosition(), Vector3(0.f, 3.f, 0.f));  // x and z are dropped
  // The distance is stored negated on the camera's local z: 12 becomes -12.
  rig->SetDistance(12.f, 0.f);
  EXPECT_EQ(rig->Camera->transform()->localPosition(), Vector3(0.f, 0.f, -12.f));
  rig->SetOffset(Vector3(1.f, 2.f, 3.f), -1.f);
  EXPECT_EQ(rig->Offset->localPosition(), Vector3(1.f, 2.f, 3.f));
  rig->SetXRotation(30.f, 0.f);
  ExpectNear(rig->xRotation->localEulerAngles(), Vector3(30.f, 0.f, 0.f));
  rig->SetYRotation(45.f, 0.f);
  ExpectNear(rig->YRotation->localEulerAngles(), Vector3(0.f, 45.f, 0.f));
}

// Unlike the immediate set, the tween leaves x and z as they were. It lasts 0.2 s, or 10 frames: 5
// frames land part way, and 15 in all are past its end.
TEST_F(CameraRigTest, TweenedHeightMovesOnlyY) {
  rig->YRotation->SetLocalPosition(Vector3(4.f, 1.f, 7.f));
  rig->SetHeight(3.f, 0.2f, engine::Ease::Linear);
  engine::Application::RunFrames(5);
  const Vector3 half = rig->YRotation->localPosition();
  EXPECT_EQ(half.x, 4.f);
  EXPECT_EQ(half.z, 7.f);
  EXPECT_GT(half.y, 1.f);
  EXPECT_LT(half.y, 3.f);
  engine::Application::RunFrames(10);
  EXPECT_EQ(rig->YRotation->localPosition(), Vector3(4.f, 3.f, 7.f));
}

TEST_F(CameraRigTest, PresetTweensEveryChannelAndANewCallReplacesTheRunningOne) {
  CameraRig::CameraPreset preset;
  preset.VerticalRotation = CameraMovementFloat(20.f, 0.5f);
  preset.HorrizontalRotation = CameraMovementFloat(10.f, 0.5f);
  preset.CameraHeight = CameraMovementFloat(2.f, 0.5f);
  preset.CameraDistance = CameraMovementFloat(8.f, 0.5f);
  preset.Offset.Value = Vector3(1.f, 1.f, 0.f);
  preset.Offset.Duration = 0.5f;
  // The second argument stretches each duration: 0.5 s times 2 is 50 frames. The check after 25
  // frames still finds the height short of 2; after 55 all the channels have arrived.
  rig->SetCameraPreset(preset, 2.f, engine::Ease::Linear);  // one second each
  engine::Application::RunFrames(25);
  EXPECT_LT(rig->YRotation->localPosition().y, 2.f);
  engine::Application::RunFrames(30);
  ExpectNear(rig->xRotation->localEulerAngles(), Vector3(20.f, 0.f, 0.f));
  ExpectNear(rig->YRotation->localEulerAngles(), Vector3(0.f, 10.f, 0.f));
  ExpectNear(rig->YRotation->localPosition(), Vector3(0.f, 2.f, 0.f));
  ExpectNear(rig->Camera->transform()->localPosition(), Vector3(0.f, 0.f, -8.f));
  ExpectNear(rig->Offset->localPosition(), Vector3(1.f, 1.f, 0.f));

  // A set at once kills the running pitch tween: it does not pull the angle back.
  rig->SetXRotation(60.f, 1.f);
  // Five frames leave the 50-frame pitch tween running when the immediate set arrives. The 60
  // frames after it outlast the remaining 45, so a surviving tween would have ended at 60 degrees
  // instead of 5.
  engine::Application::RunFrames(5);
  rig->SetXRotation(5.f, 0.f);
  engine::Application::RunFrames(60);
  ExpectNear(rig->xRotation->localEulerAngles(), Vector3(5.f, 0.f, 0.f));
}

TEST_F(CameraRigTest, AnglesTurnTheShortestWayAtTheirSpeed) {
  engine::Application::UseFixedStep(0.1f);
  // One frame has to run before deltaTime reports the new step.
  engine::Application::RunFrames(1);
  ASSERT_NEAR(engine::Time::deltaTime(), 0.1f, 1e-6f);
  // A turn of 30 degrees per second covers 3 degrees in this 0.1 s frame. From 350 to 10 the short
  // way is up through 360, giving 353; from 10 to 350 it is down, giving 7. A target only 1 degree
  // away is reached without overshooting.
  EXPECT_NEAR(CameraRig::MoveAngleToward(350.f, 10.f, 30.f, false), 353.f, 1e-4f);
  EXPECT_NEAR(CameraRig::MoveAngleToward(10.f, 350.f, 30.f, false), 7.f, 1e-4f);
  EXPECT_NEAR(CameraRig::MoveAngleToward(10.f, 11.f, 30.f, false), 11.f, 1e-4f);
  // With the flag set, the second argument acts as a rate rather than a target: 40 degrees per
  // second for 0.1 s adds 4 to 10.
  EXPECT_NEAR(CameraRig::MoveAngleToward(10.f, 40.f, 999.f, true), 14.f, 1e-4f);  // a speed

  rig->SetYRotation(20.f, 0.f);
  // 50 degrees per second for 0.1 s takes the yaw from 20 to 25.
  rig->MoveYRotation(40.f, 50.f, false);
  ExpectNear(rig->YRotation->localEulerAngles(), Vector3(0.f, 25.f, 0.f));
}

TEST_F(CameraRigTest, FollowKeepsItsSpeedWhateverTheTimeScale) {
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition(Vector3(100.f, 0.f, 0.f));
  rig->Target = target->transform();
  engine::Time::SetTimeScale(0.25f);
  // Each frame moves 20 x 0.02 = 0.4 units, so 249 frames reach 99.6 and the next one arrives.
  // Scaled time would have brought the rig only to 24.9.
  engine::Application::RunFrames(249);  // 4.98 s at 20 units per second
  EXPECT_NEAR(rig->transform()->position().x, 99.6f, 1e-2f);
  engine::Application::RunFrames(1);
  ExpectNear(rig->transform()->position(), Vector3(100.f, 0.f, 0.f));

  // Closer than one step: reached in that frame. Overriden: left alone.
  target->transform()->SetPosition(Vector3(100.f, 0.2f, 0.f));
  engine::Application::RunFrames(1);
  ExpectNear(rig->transform()->position(), Vector3(100.f, 0.2f, 0.f));
  rig->Overriden = true;
  target->transform()->SetPosition(Vector3(0.f, 0.f, 0.f));
  // Ten frames of following would have moved the rig 4 units toward the origin.
  engine::Application::RunFrames(10);
  ExpectNear(rig->transform()->position(), Vector3(100.f, 0.2f, 0.f));
}

// No frame runs here, so the jump happens inside Init. The limit goes from the initial 20 to the
// 150 held in DefaultSpeedLimit.
TEST_F(CameraRigTest, InitJumpsToTheTargetAndRestoresTheSpeed) {
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition(Vector3(3.f, 4.f, 0.f));
  rig->Init(target->transform());
  EXPECT_EQ(rig->transform()->position(), Vector3(3.f, 4.f, 0.f));
  EXPECT_FLOAT_EQ(rig->SpeedLimit, 150.f);
}

// The spin does follow the time scale, unlike the rig: 50 frames x 0.02 s x 0.5 is 0.5 s, and 90
// degrees per second gives 45.
TEST_F(CameraRigTest, SpinTurnsAtItsRatePerSecondOfGameTime) {
  auto* spin = engine::GameObject::Create("Spinner")->AddComponent<SpinTransform>();
  spin->RotationEuler = Vector3(0.f, 0.f, 90.f);
  engine::Time::SetTimeScale(0.5f);
  engine::Application::RunFrames(50);  // half a second of game time
  ExpectNear(spin->transform()->localEulerAngles(), Vector3(0.f, 0.f, 45.f));
}

// ---- the background cross-fade ----

class BackgroundTransitionTest : public CameraRigTest {
 protected:
  void SetUp() override {
    _dir = UseNewDataFolder("board");
    CameraRigTest::SetUp();
    board = engine::GameObject::Create("Board")->AddComponent<Grid::LevelView>();
    engine::GameObject* gameObject = engine::GameObject::Create("GameManager");
    // The object stays inactive until LevelView is assigned, so the manager has its board by the
    // time it is activated.
    gameObject->SetActive(false);
    gameObject->AddComponent<GameManager>()->LevelView = board;
    gameObject->SetActive(true);
    for (int i = 0; i < 2; ++i) textures.push_back(std::make_shared<engine::Texture>("bg" + std::to_string(i), 4, 4));
  }
  void TearDown() override {
    // The base teardown resets the process state before the data folder is deleted. The error code
    // overload keeps a failed removal from throwing out of the teardown.
    CameraRigTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  // Builds the object inactive so that both renderers and the textures are in place before it is
  // activated. The first renderer starts switched off, which lets a test see that the transition
  // turns it on.
  BackgroundTransition* MakeTransition(std::vector<std::shared_ptr<engine::Texture>> backgrounds) {
    engine::GameObject* object = engine::GameObject::Create("Background");
    object->SetActive(false);
    auto* transition = object->AddComponent<BackgroundTransition>();
    transition->firstBackground = engine::GameObject::Create("First", object->transform())->AddComponent<engine::MeshRenderer>();
    transition->nextBackground = engine::GameObject::Create("Next", object->transform())->AddComponent<engine::MeshRenderer>();
    transition->firstBackground->gameObject()->SetActive(false);
    transition->backgrounds = std::move(backgrounds);
    object->SetActive(true);
    engine::Application::RunFrames(1);  // Start
    return transition;
  }
  Grid::LevelView* board = nullptr;
  std::vector<std::shared_ptr<engine::Texture>> textures;

 private:
  std::filesystem::path _dir;
};

TEST_F(BackgroundTransitionTest, LoadsCycleTheTexturesOverBothRenderers) {
  BackgroundTransition* transition = MakeTransition(textures);
  engine::MeshRenderer* first = transition->firstBackground.Get();
  engine::MeshRenderer* next = transition->nextBackground.Get();
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(next->material()->color().a, 0.f);

  struct Expect {
    engine::MeshRenderer* incoming;
    engine::MeshRenderer* outgoing;
    engine::Texture* texture;
  };
  // The renderers swap roles on every load while the texture index advances on its own. With two
  // textures, the third load shows the index wrapping back to 0.
  for (const Expect& e : std::vector<Expect>{{next, first, textures[0].get()},
                                             {first, next, textures[1].get()},
                                             {next, first, textures[0].get()}}) {
    board->Load(std::make_shared<Grid::Level>(2, 2), 0, 5);
    // The incoming texture is already set when Load returns; only the opacity needs frames to
    // change.
    EXPECT_EQ(e.incoming->material()->GetTexture(BackgroundTransition::MainTex()), e.texture);
    engine::Application::RunFrames(51);  // one second and a frame
    EXPECT_FLOAT_EQ(e.incoming->material()->color().a, 1.f);
    EXPECT_FLOAT_EQ(e.outgoing->material()->color().a, 0.f);
  }
}

TEST_F(BackgroundTransitionTest, NoTexturesLogsAndNeverChanges) {
  // The capture has to exist before the transition is built, since the error is logged while
  // MakeTransition runs.
  engine::LogCapture log;
  BackgroundTransition* transition = MakeTransition({});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "You need at least one background"));
  board->Load(std::make_shared<Grid::Level>(2, 2), 0, 5);
  EXPECT_EQ(transition->nextBackground->material()->GetTexture(BackgroundTransition::MainTex()), nullptr);
  // With no textures nothing subscribes to the board's load event, so the load above leaves the
  // second renderer without a texture.
  EXPECT_EQ(board->OnLevelLoaded.Count(), 0);
}

}  // namespace
