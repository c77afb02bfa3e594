/*
 * Checks how an orthographic camera turns world points into screen points and back, which camera
 * counts as the main one, and which renderers the draw queue collects for a camera. Each test
 * starts from the fixture's 540 x 960 screen and a camera at (2, -3, -10) with half height 6, and
 * the expected numbers follow from those values, so changing the fixture shifts them. The tests
 * then change the camera, the screen or the hierarchy in place and ask again, which also proves
 * that the answers follow the current state.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawQueue.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture.h"
#include "tests/support/ProcessState.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset goes before the rest of the setup, so it cannot undo the screen size or the camera
    // made below.
    ResetProcessStateForTests();
    Screen::SetSize(540, 960);
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetPosition(Vector3(2.f, -3.f, -10.f));
    camera = go->AddComponent<Camera>();
    camera->orthographicSize = 6.f;
  }
  void TearDown() override { ResetProcessStateForTests(); }
  Camera* camera = nullptr;
};

// The tolerance absorbs float rounding in the matrix products. A failure is reported at a line in
// this helper, not at the caller's.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, WorldToScreenPlacesTheViewAroundTheCameraWithOriginBottomLeft) {
  // 960 pixels show 12 world units: 80 pixels per unit; the camera's x, y is the screen centre.
  struct Case {
    Vector3 world;
    // x and y are pixels, but z is the distance in front of the camera: world z 5 seen from z -10
    // gives 15.
    Vector3 screen;
  } cases[] = {
      {{2.f, -3.f, 0.f}, {270.f, 480.f, 10.f}},
      {{2.f - 3.375f, -9.f, 0.f}, {0.f, 0.f, 10.f}},
      {{2.f + 3.375f, 3.f, 5.f}, {540.f, 960.f, 15.f}},
      {{3.f, -2.f, 0.f}, {350.f, 560.f, 10.f}},
  };
  // For example (3, -2) is one unit right of and above the camera, so 270 + 80 = 350 and 480 + 80
  // = 560. The corners lie 270 / 80 = 3.375 units to either side.
  for (const Case& c : cases) ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
  EXPECT_NEAR(camera->aspect(), 540.f / 960.f, 1e-6f);
}

TEST_F(CameraTest, ScreenAndViewportConversionsRoundTrip) {
  // The last point is far outside the view: the conversions must not clamp to the screen.
  for (Vector3 p : {Vector3(0.f, 0.f, 0.f), Vector3(1.5f, -7.25f, 3.f), Vector3(-20.f, 40.f, -2.f)}) {
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p);
  }
  // A depth of 10 from a camera at z -10 lands on z 0.
  ExpectNear(camera->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 10.f)), Vector3(2.f, -3.f, 0.f));
  // A rotated camera still agrees with itself.
  camera->transform()->SetRotation(Quaternion::Euler(0.f, 0.f, 30.f));
  Vector3 p(4.f, 1.f, 0.f);
  ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
  // The one-matrix form the backend uses agrees with the point form.
  ExpectNear(camera->worldToScreenMatrix().MultiplyPoint3x4(p), camera->WorldToScreenPoint(p));
}

TEST_F(CameraTest, ScreenRayMeetsTheBoardPlane) {
  Ray ray = camera->ScreenPointToRay(Vector3(350.f, 560.f, 0.f));
  ExpectNear(ray.direction, Vector3(0.f, 0.f, 1.f));
  // The ray starts on the near plane, not at the camera itself.
  EXPECT_NEAR(ray.origin.z, -10.f + camera->nearClipPlane, 1e-4f);
  Vector3 hit;
  ASSERT_TRUE(camera->ScreenPointToPlane(Vector3(350.f, 560.f, 0.f), hit));
  ExpectNear(hit, Vector3(3.f, -2.f, 0.f));
  // Looking along the plane never meets it.
  camera->transform()->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));
  // Turned 90 degrees about y, the view runs along x, parallel to the z = 0 plane.
  EXPECT_FALSE(camera->ScreenPointToPlane(Vector3(10.f, 10.f, 0.f), hit));
}

TEST_F(CameraTest, PixelSizeFollowsTheScreenAndAspectCanBeForced) {
  Screen::SetSize(1080, 1920);
  EXPECT_EQ(camera->pixelWidth(), 1080);
  // Twice the pixels for the same 12 units: the world point stays central, now at (540, 960).
  ExpectNear(camera->WorldToScreenPoint(Vector3(2.f, -3.f, 0.f)), Vector3(540.f, 960.f, 10.f));
  camera->SetAspect(1.f);
  EXPECT_FLOAT_EQ(camera->aspect(), 1.f);
  camera->ResetAspect();
  EXPECT_NEAR(camera->aspect(), 0.5625f, 1e-6f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
  GameObject* other = GameObject::Create("Other");
  other->tag = "MainCamera";
  Camera* tagged = other->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), tagged);
  other->SetActive(false);
  // The fixture's camera has no tag and serves as the fallback once the tagged one is inactive.
  EXPECT_EQ(Camera::main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasAreTheEnabledOnesByDepthThenHierarchyOrder) {
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{camera});
  camera->depth = 1.f;
  // The copy takes over depth 1, so the two tie and hierarchy order must decide between them.
  GameObject* copy = Instantiate(camera->gameObject());
  auto* copied = copy->GetComponent<Camera>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->orthographicSize, 6.f);
  Camera* back = GameObject::Create("Back")->AddComponent<Camera>();
  back->depth = -1.f;
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, camera, copied}));

  // A disabled component and an inactive object both take a camera off the list.
  back->SetEnabled(false);
  camera->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{copied});
  DestroyImmediate(copy);
  EXPECT_TRUE(Camera::allCameras().empty());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace

namespace {

TEST_F(CameraTest, TheDrawQueueSkipsRenderersOffCameraAndFollowsTheHierarchy) {
  // The camera sees x in 2 +- 3.375 and y in -3 +- 6; the sprites are 1 unit square.
  Texture* texture = Texture::Create("t", 4, 4);
  // 4 pixels at 4 pixels per unit make the 1 unit square.
  Sprite* sprite = Sprite::Create("s", texture, Rect(0.f, 0.f, 4.f, 4.f), Vector2(0.5f, 0.5f), 4.f);
  auto add = [&](const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<SpriteRenderer>()->sprite = sprite;
    return go;
  };
  add("inside", Vector3(2.f, -3.f, 0.f));
  add("edge", Vector3(5.6f, -3.f, 0.f));   // half over the right edge
  add("far", Vector3(40.f, -3.f, 0.f));
  GameObject* later = add("below", Vector3(2.f, -30.f, 0.f));
  auto names = [&] {
    std::vector<std::string> out;
    // Collects afresh on each call, so the expectations below see the moves and switches made
    // between them.
    for (const DrawItem& item : DrawQueue::Collect(*camera)) out.push_back(item.component()->gameObject()->name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"inside", "edge"}));
  // At y -8.5 the sprite spans -9 to -8, just inside the lower edge of the view. It was created
  // before "new", so it is listed before it.
  later->transform()->SetPosition(Vector3(2.f, -8.5f, 0.f));  // moved in: the same list, now seen
  add("new", Vector3(0.f, 0.f, 0.f));
  EXPECT_EQ(names(), (std::vector<std::string>{"inside", "edge", "below", "new"}));
  later->SetActive(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"inside", "edge", "new"}));
}

}  // namespace
