// The tutorial hand's loops, given its path directly as cells, and the capture finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "board/CameraRig.h"
#include "board/CellView.h"
#include "engine/Input.h"
#include "engine/ScriptedInput.h"
#include "engine/anim/Animation.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/draw/Camera.h"
#include "ui/TutoHand.h"
#include "ui/TutoHandTemplates.h"
#include "ui/UAHandScript.h"

namespace {

using engine::Vector3;
using UI::TutoHand;

// The game's hand over a row of four bare cells one world unit apart, seen by a camera of its own.
class TutoHandTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    uitest::UISceneTest::SetUp();
    engine::GameObject* rigObject = engine::GameObject::Create("CameraRig");
    camera = engine::GameObject::Create("Camera", rigObject->transform())->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({1.5f, 0.f, -10.f});
    rigObject->AddComponent<CameraRig>()->Camera = camera;
    for (int x = 0; x < 4; ++x) {
      engine::GameObject* cell = engine::GameObject::Create("Cell" + std::to_string(x));
      cell->transform()->SetPosition({static_cast<float>(x), -1.f, 0.f});
      cells.push_back(cell->AddComponent<Grid::CellView>());
    }
    hand = ui->TutoHand();
    ASSERT_NE(hand, nullptr);
    ASSERT_FALSE(hand->IsActive());
    engine::Application::Step();  // the canvases laid out, as long before any tutorial
  }

  Vector3 Screen(const Vector3& world) const { return camera->WorldToScreenPoint(world); }
  Vector3 CellScreen(int x) const { return Screen(cells[static_cast<size_t>(x)]->transform()->position()); }
  Vector3 At() const { return hand->transform()->position(); }
  // Runs on from the start of the loop until `t` seconds have passed.
  void RunTo(float t) {
    RunSeconds(t - _elapsed);
    _elapsed = t;
  }
  void StartClock() { _elapsed = 0.f; }
  bool Playing(const std::string& clip) const { return hand->Anim->IsPlaying(clip); }
  static void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1.f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
  }

  engine::Camera* camera = nullptr;
  std::vector<Grid::CellView*> cells;
  TutoHand* hand = nullptr;
  float _elapsed = 0.f;
};

TEST_F(TutoHandTest, APathOfFourCellsPressesDrawsLiftsHidesAndComesBack) {
  hand->ShowPath(cells);
  StartClock();
  EXPECT_TRUE(hand->IsActive());
  EXPECT_EQ(hand->HandIntent(), TutoHand::Intent::Hold);
  EXPECT_TRUE(Playing("UIHand_HandDown"));
  ExpectNear(At(), CellScreen(0));

  RunTo(0.2f);  // still pressing on the first cell
  ExpectNear(At(), CellScreen(0));
  // A loop is running: another path is ignored.
  hand->ShowPath({cells[3], cells[2]});

  RunTo(0.25f + 1.32f * 0.5f);  // half the stroke's time: past the middle, the default ease slowing down
  EXPECT_GT(At().x, CellScreen(2).x + 10.f);
  EXPECT_LT(At().x, CellScreen(3).x - 10.f);

  RunTo(1.7f);  // 0.33 s a cell, then up on the last one
  ExpectNear(At(), CellScreen(3));
  EXPECT_TRUE(Playing("UIHand_HandUp"));
  EXPECT_FLOAT_EQ(hand->transform()->localScale().x, 1.f);

  RunTo(1.97f);  // shrinking since 1.82 s
  EXPECT_TRUE(hand->IsActive());
  EXPECT_LT(hand->transform()->localScale().x, 1.f);
  RunTo(2.15f);
  EXPECT_FALSE(hand->IsActive());
  RunTo(3.7f);
  EXPECT_FALSE(hand->IsActive());

  RunTo(3.95f);  // 2 s from the start of the shrink: down on the first cell again
  EXPECT_TRUE(hand->IsActive());
  ExpectNear(At(), CellScreen(0));
  EXPECT_FLOAT_EQ(hand->transform()->localScale().x, 1.f);
  EXPECT_TRUE(Playing("UIHand_HandDown"));
}

// Clear cancels every step of the loop, including the stroke still waiting on the first press.
TEST_F(TutoHandTest, ClearEndsALoopForGoodWhateverItsPhase) {
  for (float phase : {0.1f, 0.8f, 1.7f, 2.5f}) {
    SCOPED_TRACE(phase);
    hand->ShowPath(cells);
    StartClock();
    RunTo(phase);
    hand->Clear();
    const Vector3 where = At();
    for (float t = 0.f; t < 6.f; t += 0.1f) {
      RunTo(phase + t);
      ASSERT_FALSE(hand->IsActive()) << t;
      ExpectNear(At(), where);
    }
    // The next path starts a fresh loop at once.
    hand->ShowPath({cells[2], cells[3]});
    EXPECT_TRUE(hand->IsActive());
    ExpectNear(At(), CellScreen(2));
    hand->Clear();
  }
  hand->ShowSwipe(cells[0], cells[3]);
  StartClock();
  RunTo(0.1f);
  hand->Clear();
  const Vector3 where = At();
  for (float t = 0.1f; t < 6.f; t += 0.1f) {
    RunTo(t);
    ASSERT_FALSE(hand->IsActive()) << t;
    ExpectNear(At(), where);
  }
}

TEST_F(TutoHandTest, ASwipeHoldsAtTheEndThenTravelsBackAndStrokesAgain) {
  ASSERT_FLOAT_EQ(hand->Duration, 1.f);
  hand->ShowSwipe(cells[0], cells[2]);
  StartClock();
  const Vector3 start = Screen(cells[0]->transform()->position() + TutoHand::handOffset);
  const Vector3 end = Screen(cells[2]->transform()->position() + TutoHand::handOffset);
  EXPECT_NEAR(TutoHand::handOffset.y, -0.25f, 1e-6f);
  EXPECT_EQ(hand->HandIntent(), TutoHand::Intent::Hold);
  ExpectNear(At(), start);

  RunTo(0.5f);  // 0.25 s down, then 0.3 s more before moving
  ExpectNear(At(), start);
  RunTo(1.05f);  // halfway through the eased stroke
  EXPECT_NEAR(At().x, (start.x + end.x) * 0.5f, (end.x - start.x) * 0.05f);
  RunTo(1.65f);
  ExpectNear(At(), end);
  EXPECT_TRUE(Playing("UIHand_HandUp"));
  RunTo(1.98f);  // held on the end for half a second
  ExpectNear(At(), end);
  RunTo(2.2f);  // on the way back
  EXPECT_GT(At().x, start.x + 5.f);
  EXPECT_LT(At().x, end.x - 5.f);
  RunTo(2.4f);  // again from the start
  ExpectNear(At(), start);
  EXPECT_TRUE(Playing("UIHand_HandDown"));
  RunTo(3.5f);
  EXPECT_GT(At().x, start.x + 5.f);
}

TEST_F(TutoHandTest, ATapFollowsItsCellOrTargetAndAHideStillEndsIt) {
  hand->ShowTap(cells[1]);
  EXPECT_EQ(hand->HandIntent(), TutoHand::Intent::Tap);
  EXPECT_TRUE(Playing("UIHand_Tap"));
  ExpectNear(At(), CellScreen(1));
  camera->transform()->SetPosition({0.f, 0.f, -10.f});
  engine::Application::Step();
  ExpectNear(At(), CellScreen(1));

  // A tap shown during a hide's shrink is still put away when the shrink ends.
  hand->Hide();
  RunSeconds(0.1f);
  hand->ShowTap(cells[2]);
  EXPECT_TRUE(hand->IsActive());
  RunSeconds(0.3f);
  EXPECT_FALSE(hand->IsActive());

  // A UI target is followed while it lives; once it is gone the hand stays put.
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition({300.f, 400.f, 0.f});
  hand->ActivateHand(target->transform());
  EXPECT_TRUE(hand->IsActive());
  ExpectNear(At(), {300.f, 400.f, 0.f});
  target->transform()->SetPosition({320.f, 450.f, 0.f});
  engine::Application::Step();
  ExpectNear(At(), {320.f, 450.f, 0.f});
  engine::DestroyImmediate(target);
  engine::Application::Step();
  ExpectNear(At(), {320.f, 450.f, 0.f});

  // A fixed screen point stays where it was put.
  hand->ActivateHand(Vector3(100.f, 200.f, 0.f), false);
  engine::Application::Step();
  ExpectNear(At(), {100.f, 200.f, 0.f});
  EXPECT_THROW(hand->ShowTap(nullptr), std::invalid_argument);
  EXPECT_THROW(hand->ActivateHand(std::vector<Grid::CellView*>{}), std::invalid_argument);
}

TEST_F(TutoHandTest, TheCaptureFingerFollowsThePointerPressesAndFadesWithLeftControl) {
  engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("FingerCanvas");
  canvas->AddComponent<engine::Canvas>();
  UI::UAHandScript* finger = UI::TutoHandTemplates::BuildFinger(canvas->transform());
  engine::Application::Step();
  EXPECT_FALSE(canvas->activeSelf());  // off from its first frame
  canvas->SetActive(true);
  finger->Init();
  engine::RectTransform* image = finger->UAHand->rectTransform();
  const engine::Vector2 rest = image->anchoredPosition();
  EXPECT_FLOAT_EQ(finger->UAHand->color.a, 0.f);

  engine::ScriptedInput input;
  input.KeyDown(engine::KeyCode::LeftControl);
  input.Press({400.f, 500.f});
  engine::Application::Step();
  ExpectNear(finger->UAHandRoot->transform()->position(), {400.f, 500.f, 0.f});
  EXPECT_FLOAT_EQ(image->anchoredPosition().y, rest.y + UI::UAHandScript::PRESS_LIFT);
  RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(finger->UAHand->color.a, 1.f);
  EXPECT_FLOAT_EQ(finger->UAHandShadow->color.a, UI::UAHandScript::SHADOW_ALPHA);

  input.Release();
  input.KeyUp(engine::KeyCode::LeftControl);
  engine::Application::Step();
  EXPECT_FLOAT_EQ(image->anchoredPosition().y, rest.y);
  RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(finger->UAHand->color.a, 0.f);
  EXPECT_FLOAT_EQ(finger->UAHandShadow->color.a, 0.f);
}

}  // namespace
