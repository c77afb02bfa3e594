#pragma once
// What the event system tells handlers about the pointer, and one raycast hit.

#include "engine/Math.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;  // of the hit's root canvas
  int depth = 0;         // drawing position; higher is on top
  Vector2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 delta;          // since the last frame
  Vector2 pressPosition;
  int button = 0;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  GameObject* pointerEnter = nullptr;
  GameObject* pointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
};

}  // namespace engine
