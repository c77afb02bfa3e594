#pragma once
// The scripted input driver of tests and tools, apart from Input so that Input needs no frame loop.

#include "engine/Input.h"
#include "engine/Vector.h"

namespace engine {

// Drives Input from a test: each call feeds events and, where a gesture spans frames,
// runs Application::Step so that the game sees press and release in separate frames.
class ScriptedInput {
 public:
  void Press(Vector2 screen, int button = 0);
  void MoveTo(Vector2 screen);
  void Release(int button = 0);
  // Press, one frame, release (seen at the next frame).
  void Tap(Vector2 screen, int button = 0);
  // Press at `from`, `frames` frames moving in a straight line to `to`, release there.
  void Drag(Vector2 from, Vector2 to, int frames);
  // Key down, one frame, key up (seen at the next frame).
  void KeyPress(KeyCode key);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  Vector2 position() const { return _position; }

 private:
  Vector2 _position;
};

}  // namespace engine
