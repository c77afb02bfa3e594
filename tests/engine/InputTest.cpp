/*
 * Feeds mouse, key and scripted finger input and checks what a component or a direct query sees in
 * each frame, then checks the screen size and safe area. Fed events become visible when a frame
 * begins, and the down and up edges last for that one frame.
 */
#include "engine/Input.h"
#include "engine/ScriptedInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

// Records what the game sees of the finger each frame.
class PointerProbe : public Component {
  ENGINE_COMPONENT(PointerProbe)

 public:
  std::vector<std::string> seen;
  void Update() override {
    std::string s;
    if (Input::GetMouseButtonDown(0)) s += "down ";
    if (Input::GetMouseButton(0)) s += "held ";
    if (Input::GetMouseButtonUp(0)) s += "up ";
    Vector3 p = Input::mousePosition();
    // The casts drop the fraction, which keeps the expected texts short.
    s += std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    seen.push_back(s);
  }
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessStateForTests(); }
  void TearDown() override { ResetProcessStateForTests(); }
};

}  // namespace

TEST_F(InputTest, ScriptedGesturesReachTheGameFrameByFrame) {
  auto* probe = GameObject::Create("probe")->AddComponent<PointerProbe>();
  ScriptedInput input;
  input.Tap({10, 20});
  Application::Step();
  input.Drag({0, 0}, {100, 0}, 2);
  Application::Step();
  // Six entries come from two explicit steps, so the gestures run the other four frames
  // themselves. The release shows in the frame after the gesture, which is why a Step follows each
  // one.
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down held 10,20", "up 10,20", "down held 0,0", "held 50,0",
                                                   "held 100,0", "up 100,0"}));
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowBoth) {
  // Both events arrive before the frame begins. Comparing only the state at the start of each
  // frame would miss the press altogether.
  Input::FeedMouse({1, 1}, 0, true);
  Input::FeedMouse({1, 1}, 0, false);
  Input::FeedKey(KeyCode::Space, true);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Held reflects the state after the last event, which was the release.
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::anyKey());
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  // No release was fed for the key, so it stays held after its down edge is gone.
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetMouseButton(7));  // out of range is simply "not pressed"
}

TEST_F(InputTest, ScreenDefaultsAndSafeArea) {
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  Screen::SetSize(1080, 1920);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));  // follows the size until set
  Screen::SetSafeArea(Rect(0, 100, 1080, 1700));
  Screen::SetSize(540, 960);
  // Once set, the area is kept as it is. It is neither scaled nor cut, though 100 + 1700 goes past
  // the new height of 960.
  EXPECT_EQ(Screen::safeArea(), Rect(0, 100, 1080, 1700));
}
