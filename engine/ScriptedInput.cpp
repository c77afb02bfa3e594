/*
 * Turns taps, drags and key presses into fed input events with frames run between them. The last
 * pointer position is kept because Release() is given none and lets go there.
 */
#include "engine/ScriptedInput.h"

#include "engine/Application.h"

namespace engine {

void ScriptedInput::Press(Vector2 screen, int button) {
  _position = screen;
  Input::FeedMouse(screen, button, true);
}

void ScriptedInput::MoveTo(Vector2 screen) {
  _position = screen;
  Input::FeedMousePosition(screen);
}

void ScriptedInput::Release(int button) { Input::FeedMouse(_position, button, false); }

void ScriptedInput::Tap(Vector2 screen, int button) {
  Press(screen, button);
  Application::Step();
  Release(button);
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, int frames) {
  Press(from);
  Application::Step();
  if (frames < 1) frames = 1;
  // Starts at 1 because Press already showed the start point: four frames give 0.25, 0.5, 0.75 and
  // 1, so the last one lands on the end point, where Release follows.
  for (int i = 1; i <= frames; ++i) {
    MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Application::Step();
  }
  Release();
}

void ScriptedInput::KeyPress(KeyCode key) {
  Input::FeedKey(key, true);
  Application::Step();
  Input::FeedKey(key, false);
}

void ScriptedInput::KeyDown(KeyCode key) { Input::FeedKey(key, true); }
void ScriptedInput::KeyUp(KeyCode key) { Input::FeedKey(key, false); }

}  // namespace engine
