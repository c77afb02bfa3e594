/*
 * Turns queued raw events into pointer and key state for one frame. The Feed methods only append
 * to a queue; BeginFrame clears the one-frame flags, replays the queue in order and leaves the
 * state that the getters read until the next call. Everything sits in one state object without a
 * lock, so feeding, BeginFrame and the getters belong on the same thread.
 */
#include "engine/Input.h"

#include <array>

namespace engine {

namespace {

constexpr int BUTTONS = 3;
// Sizes the key arrays, so Count has to stay the last enumerator.
constexpr int KEYS = static_cast<int>(KeyCode::Count);

// One type for all events keeps them in a single ordered queue. Move and Scroll use value; Button
// and Key use code and down.
struct RawEvent {
  enum Kind { Move, Button, Key, Scroll } kind;
  Vector2 value;
  int code;
  bool down;
};

struct InputState {
  std::vector<RawEvent> pending;
  Vector2 pendingPosition;
  Vector2 position;
  Vector2 scroll;
  std::array<bool, BUTTONS> held{}, pressed{}, released{};
  std::array<bool, KEYS> keyHeld{}, keyPressed{}, keyReleased{};
};

InputState& S() {
  static InputState state;
  return state;
}

bool ValidButton(int b) { return b >= 0 && b < BUTTONS; }
// Rejects None, which is 0, and Count, so a valid key can index the arrays directly.
bool ValidKey(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < KEYS; }
std::size_t I(int i) { return static_cast<std::size_t>(i); }
std::size_t K(KeyCode k) { return static_cast<std::size_t>(k); }

}  // namespace

bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[I(b)]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().pressed[I(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().released[I(b)]; }
Vector3 Input::mousePosition() { return Vector3(S().position.x, S().position.y, 0.f); }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetKey(KeyCode k) {
  // Mouse buttons have key codes too: Mouse1 minus Mouse0 gives button 1, which relies on the
  // three being consecutive.
  if (k >= KeyCode::Mouse0 && k <= KeyCode::Mouse2) return GetMouseButton(static_cast<int>(k) - static_cast<int>(KeyCode::Mouse0));
  return ValidKey(k) && S().keyHeld[K(k)];
}
bool Input::GetKeyDown(KeyCode k) {
  if (k >= KeyCode::Mouse0 && k <= KeyCode::Mouse2) return GetMouseButtonDown(static_cast<int>(k) - static_cast<int>(KeyCode::Mouse0));
  return ValidKey(k) && S().keyPressed[K(k)];
}
bool Input::GetKeyUp(KeyCode k) {
  if (k >= KeyCode::Mouse0 && k <= KeyCode::Mouse2) return GetMouseButtonUp(static_cast<int>(k) - static_cast<int>(KeyCode::Mouse0));
  return ValidKey(k) && S().keyReleased[K(k)];
}

bool Input::anyKey() {
  for (bool b : S().held) if (b) return true;
  for (bool b : S().keyHeld) if (b) return true;
  return false;
}

bool Input::anyKeyDown() {
  for (bool b : S().pressed) if (b) return true;
  for (bool b : S().keyPressed) if (b) return true;
  return false;
}

void Input::FeedMousePosition(Vector2 screen) { S().pending.push_back({RawEvent::Move, screen, 0, false}); }

void Input::FeedMouse(Vector2 screen, int button, bool down) {
  FeedMousePosition(screen);
  FeedMouseButton(button, down);
}

void Input::FeedMouseButton(int button, bool down) {
  // Invalid buttons are dropped here, so BeginFrame indexes without checking again.
  if (ValidButton(button)) S().pending.push_back({RawEvent::Button, {}, button, down});
}

void Input::FeedScroll(Vector2 delta) { S().pending.push_back({RawEvent::Scroll, delta, 0, false}); }

void Input::FeedKey(KeyCode key, bool down) {
  if (ValidKey(key)) S().pending.push_back({RawEvent::Key, {}, static_cast<int>(key), down});
}

void Input::BeginFrame() {
  auto& s = S();
  s.pressed.fill(false);
  s.released.fill(false);
  s.keyPressed.fill(false);
  s.keyReleased.fill(false);
  s.scroll = Vector2::zero;
  std::vector<RawEvent> events = std::move(s.pending);
  // A moved-from vector has no promised contents, so it is emptied explicitly.
  s.pending.clear();
  // A press and release within one frame both show: down and up this frame, not held.
  for (const RawEvent& e : events) {
    switch (e.kind) {
      case RawEvent::Move:
        s.position = e.value;
        break;
      case RawEvent::Scroll:
        // Scroll events within a frame add up, while for moves the last one wins.
        s.scroll += e.value;
        break;
      case RawEvent::Button: {
        std::size_t b = I(e.code);
        // Only a change counts: a repeated down while held is no new press, and an up without an
        // earlier down is no release.
        if (e.down && !s.held[b]) s.pressed[b] = true;
        if (!e.down && s.held[b]) s.released[b] = true;
        s.held[b] = e.down;
        break;
      }
      case RawEvent::Key: {
        std::size_t k = I(e.code);
        if (e.down && !s.keyHeld[k]) s.keyPressed[k] = true;
        if (!e.down && s.keyHeld[k]) s.keyReleased[k] = true;
        s.keyHeld[k] = e.down;
        break;
      }
    }
  }
}

// Also drops events still queued; held keys end without showing a release.
void Input::Reset() { S() = InputState{}; }

}  // namespace engine
