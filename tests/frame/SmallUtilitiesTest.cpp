/*
 * Checks small helpers one by one: the rounding of a polynomial, a queue of actions, walks over
 * the transform tree, movement limited per frame, and the crop of a picture to its frame. Pure
 * calculations are called directly. Tests that create game objects or step the application reset
 * the process state before and after, so that they neither inherit nor leave behind shared state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/Texture.h"
#include "engine/sdl/SdlImageCodec.h"
#include "frame/ActionQueue.h"
#include "frame/ExtensionMethods.h"
#include "frame/NativeImage.h"
#include "frame/Polynomial.h"
#include "tests/support/ProcessState.h"

TEST(SmallUtilitiesTest, PolynomialRoundsWholeResultsDown) {
  // The coefficients run from the highest power down, so this is 0.5x² - 3.25. A float argument
  // gives the plain result, 2 - 3.25 = -1.25, while an int argument gives a whole number. Cutting
  // off the fraction would turn -1.25 into -1, which is why a negative result is tested; at 3 the
  // value 1.25 becomes 1.
  Utility::Polynomial p(0.5f, 0, -3.25f);
  EXPECT_FLOAT_EQ(p.Evaluate(2.f), -1.25f);
  EXPECT_EQ(p.Evaluate(2), -2);  // toward negative infinity
  EXPECT_EQ(p.Evaluate(3), 1);
}

TEST(SmallUtilitiesTest, ActionQueueRunsEachActionOnceInOrder) {
  ResetProcessStateForTests();
  auto* queue = engine::GameObject::Create("Queue")->AddComponent<ActionQueue>();
  std::vector<int> ran;
  queue->SetActions({[&] { ran.push_back(1); }, [&] { ran.push_back(2); }});
  // Four calls for two actions: the last two find nothing left and must do nothing.
  for (int i = 0; i < 4; ++i) queue->Dequeue();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  ResetProcessStateForTests();
}

TEST(SmallUtilitiesTest, TagWalksArePreOrderInChildOrder) {
  ResetProcessStateForTests();
  auto* root = engine::GameObject::Create("root");
  auto* a = engine::GameObject::Create("a", root->transform());
  auto* a1 = engine::GameObject::Create("a1", a->transform());
  auto* b = engine::GameObject::Create("b", root->transform());
  a1->tag = "Goal";
  b->tag = "Goal";
  // Both a1 and b carry the tag. a1 lies deeper but under the first child, so a depth-first walk
  // meets it first; a walk level by level would return b.
  EXPECT_EQ(ExtensionMethods::FindTransformWithTagRecursively(root->transform(), "Goal"), a1->transform());
  EXPECT_EQ(ExtensionMethods::GetTransformsWithTagRecursively(root->transform(), "Goal"),
            (std::vector<engine::Transform*>{a1->transform(), b->transform()}));
  ExtensionMethods::SetLayerRecursively(root, 5);
  // a1 is a grandchild of root, so the layer has to travel further than the direct children.
  EXPECT_EQ(a1->layer, 5);
  EXPECT_EQ(ExtensionMethods::FindTransformWithTagRecursively(root->transform(), "None"), nullptr);
  ResetProcessStateForTests();
}

TEST(SmallUtilitiesTest, RemoveJittersLimitsTheStepToTheFrame) {
  ResetProcessStateForTests();
  // The step has to run before deltaTime is read, so that dt is the frame time RemoveJitters works
  // with too.
  engine::Application::UseFixedStep(0.1f);
  engine::Application::Step();
  const float dt = engine::Time::deltaTime();
  // The third argument is a speed, so one frame covers at most speed * dt. The second call has
  // only 0.5 * dt to go, less than 10 * dt, and must land on the target without passing it. In the
  // angle call, 1000 * 0.1 = 100 degrees are allowed for a turn of 20, so it arrives, and the
  // result stays 370 instead of being wrapped to 10.
  EXPECT_FLOAT_EQ(ExtensionMethods::RemoveJitters(0.f, 10.f, 10.f), 10.f * dt);
  EXPECT_FLOAT_EQ(ExtensionMethods::RemoveJitters(0.f, 0.5f * dt, 10.f), 0.5f * dt);
  // The short way round: from 350 to 10 degrees is +20.
  EXPECT_FLOAT_EQ(ExtensionMethods::RemoveJittersAngles(350.f, 10.f, 1000.f), 370.f);
  // The target is 5 units away. The length of the move is limited, not each axis: limits per axis
  // would give dt times the square root of 2.
  engine::Vector2 moved = ExtensionMethods::RemoveJitters(engine::Vector2(0, 0), engine::Vector2(3, 4), 1.f);
  EXPECT_NEAR(std::sqrt(moved.x * moved.x + moved.y * moved.y), dt, 1e-5f);
  ResetProcessStateForTests();
}

TEST(SmallUtilitiesTest, NativeImageCropKeepsTheFocalPointInView) {
  struct Case {
    float aspect;
    bool smartCrop;
    float focalX, focalY;
    engine::Rect expected;
  };
  // The band is centred on the focal point and then held inside the picture. A square frame uses
  // 1536 of 2048 rows: focal y 0.5 starts at 1024 - 768 = 256, 0 would start at -768 and is held
  // at 0, and 1 would start at 1280 and is held at 2048 - 1536 = 512. At aspect 0.5 the width is
  // 2048 * 0.5 = 1024 and the same rule works on columns. Without smart crop the first case keeps
  // the whole picture although the frame is square.
  const Case cases[] = {
      {1.f, false, 0.5f, 0.5f, {0, 0, 1536, 2048}},
      {1.f, true, 0.5f, 0.5f, {0, 256, 1536, 1536}},  // square frame: a full-width band
      {1.f, true, 0.5f, 0.f, {0, 0, 1536, 1536}},
      {1.f, true, 0.5f, 1.f, {0, 512, 1536, 1536}},
      {0.5f, true, 0.f, 0.5f, {0, 0, 1024, 2048}},  // narrower than the picture: a full-height band
      {0.5f, true, 0.5f, 0.5f, {256, 0, 1024, 2048}},
  };
  for (const auto& c : cases) {
    engine::Rect r = NativeImage::SpriteRect(1536, 2048, c.aspect, c.smartCrop, c.focalX, c.focalY);
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
  }
}

TEST(SmallUtilitiesTest, NativeImageShowsItsPictureCroppedOrNothing) {
  ResetProcessStateForTests();
  // Installed before NativeImage is switched on, because its picture is a PNG file that has to be
  // decoded.
  engine::sdl::SdlImageCodec::Install();
  engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  auto* rt = static_cast<engine::RectTransform*>(
      engine::GameObject::CreateWith<engine::RectTransform>("Picture", canvas->transform())->transform());
  // A frame twice as wide as high over the 3:4 splash picture: a full-width band, its centre
  // a quarter up from the bottom row.
  rt->SetSizeDelta({200.f, 100.f});
  engine::Image* image = rt->gameObject()->AddComponent<engine::Image>();
  // Switched off while NativeImage is added and filled in. Otherwise it would be enabled inside
  // AddComponent, before its path, size and focal point are set.
  rt->gameObject()->SetActive(false);
  auto* art = rt->gameObject()->AddComponent<NativeImage>();
  art->ResourcePath = "Images/Splash.png";
  art->ImageWidth = 384;
  art->ImageHeight = 512;
  art->SmartCrop = true;
  art->FocalPointY = 0.25f;
  rt->gameObject()->SetActive(true);
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_TRUE(image->enabled());
  ASSERT_NE(image->sprite->texture, nullptr);
  EXPECT_EQ(image->sprite->texture->width, 384);
  // 96 rows each side of row 128 from the bottom: rows 288 to 480 from the top.
  EXPECT_FLOAT_EQ(image->sprite->rect.y, 288.f);
  // A width of 384 at the frame's 2:1 shape gives 192 rows. Counted from the bottom the band
  // starts at 128 - 96 = 32, which is 512 - 32 - 192 = 288 from the top.
  EXPECT_FLOAT_EQ(image->sprite->rect.height, 192.f);

  // A missing picture shows nothing rather than a box of the image's colour.
  art->SetImage("Images/Missing.png");
  EXPECT_EQ(image->sprite, nullptr);
  EXPECT_FALSE(image->enabled());
  // Disabling releases the picture.
  art->SetImage("Images/Splash.png");
  rt->gameObject()->SetActive(false);
  EXPECT_EQ(image->sprite, nullptr);
  ResetProcessStateForTests();
}
