#pragma once
// Turns the pointer (mouse button 0) into UI events: each frame it raycasts the pointer
// against every raycast target of every canvas, top-most first, and sends enter, exit,
// down, up, click and drag to the handlers found from the top hit upwards.

#include <vector>

#include "engine/NotCopied.h"
#include "engine/Object.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/UIBehaviour.h"

namespace engine {

class GameObject;

class EventSystem : public UIBehaviour {
  ENGINE_COMPONENT(EventSystem)

 public:
  EventSystem() = default;
  ~EventSystem() override;

  // The most recently enabled event system, or nullptr.
  static EventSystem* current();

  // Every graphic under the point that takes raycasts, top-most first. Graphics below a canvas
  // group that does not block raycasts are left out.
  static void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  // Whether the pointer was over a UI raycast target at the last processing.
  bool IsPointerOverGameObject() const;

  // One pointer step: position in screen pixels and whether the button went down, is held
  // or went up this frame. Update calls it from Input.
  void ProcessPointer(Vector2 position, bool pressedThisFrame, bool releasedThisFrame);

  const PointerEventData& pointerEventData() const { return _pointer; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The first object from start upwards with an active, enabled component implementing H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start);

 private:
  NotCopied<PointerEventData> _pointer;
  NotCopied<Ref<GameObject>> _enter;
  NotCopied<Ref<GameObject>> _press;
  NotCopied<Ref<GameObject>> _click;
  NotCopied<Ref<GameObject>> _drag;
  NotCopied<bool> _pressed{false};
  NotCopied<bool> _overUI{false};
  NotCopied<bool> _hasPosition{false};
  NotCopied<std::vector<RaycastResult>> _hits;  // kept from frame to frame; read before any handler runs

  void Hover(GameObject* hit);
  void Press(GameObject* hit);
  void Release(GameObject* hit);
};

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
  for (GameObject* go = start; go;) {
    for (Component* c : go->components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return go;
    }
    Transform* p = go->transform()->parent();
    go = p ? p->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace engine
