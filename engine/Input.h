#pragma once
// Pointer and keyboard state for the frame. The backend (or a test) feeds raw events at
// any time; Input::BeginFrame, called by the frame loop, turns them into this frame's
// state: held, pressed this frame ("down"), released this frame ("up"). Mouse button 0
// is the finger; positions are screen pixels with the origin at the bottom left.

#include <vector>

#include "engine/Vector.h"

namespace engine {

enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPlus, KeypadMinus, KeypadEnter, KeypadDivide, KeypadMultiply, KeypadPeriod,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Plus, Minus, Equals, Comma, Period, Slash, BackQuote,
  Mouse0, Mouse1, Mouse2,
  Count
};

class Input {
 public:
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();      // any key or mouse button held
  static bool anyKeyDown();  // any key or mouse button pressed this frame

  // Set by the game; with one pointer only, the desktop has nothing else to switch.
  static inline bool multiTouchEnabled = true;

  // Raw events, in the order they happened; they take effect at the next BeginFrame.
  static void FeedMousePosition(Vector2 screen);
  static void FeedMouse(Vector2 screen, int button, bool down);
  static void FeedMouseButton(int button, bool down);
  static void FeedScroll(Vector2 delta);
  static void FeedKey(KeyCode key, bool down);

  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
