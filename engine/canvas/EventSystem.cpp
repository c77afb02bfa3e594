/*
 * Keeps a list of enabled event systems and lets the last one turn pointer input into handler
 * calls. A step raycasts first, then runs press, drag, release and hover in that order, all
 * working from the front hit. Press remembers which objects take the down, click and drag, and
 * later steps use those remembered objects rather than searching again. The remembered objects sit
 * in Ref handles that are read anew before use, because a handler may destroy objects between two
 * phases.
 */
#include "engine/canvas/EventSystem.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerHandlers.h"

namespace engine {

namespace {

// Never destroyed: event systems leave it in their destructors, which may run at exit.
std::vector<EventSystem*>& Systems() {
  static auto* systems = new std::vector<EventSystem*>();
  return *systems;
}

// Calls f on every active, enabled H of the object; objects may die on the way.
template <class H, class F>
void Execute(GameObject* go, F&& f) {
  if (!Alive(go)) return;
  // The matching components are gathered as Refs before the first call, so a handler that adds or
  // removes components can't upset the loop over the object's list. Whether a target is still
  // there and enabled is checked just before its own turn, so an earlier handler can switch off a
  // later one.
  std::vector<Ref<Component>> targets;
  for (Component* c : go->components())
    if (dynamic_cast<H*>(c)) targets.emplace_back(c);
  for (auto& ref : targets) {
    Component* c = ref.Get();
    if (c && c->isActiveAndEnabled()) f(*dynamic_cast<H*>(c));
  }
}

// Lists the object and its ancestors, nearest first; null gives an empty list. Hover relies on
// that order.
std::vector<GameObject*> Chain(GameObject* go) {
  std::vector<GameObject*> chain;
  for (; go;) {
    chain.push_back(go);
    Transform* p = go->transform()->parent();
    go = p ? p->gameObject() : nullptr;
  }
  return chain;
}

}  // namespace

EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() {
  // Erasing before appending keeps the list free of duplicates and moves a re-enabled system to
  // the end, where current() looks.
  std::erase(Systems(), this);
  Systems().push_back(this);
}

void EventSystem::OnDisable() { std::erase(Systems(), this); }

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  results.clear();
  // The list of the last call is reused: one a frame. A raycast from inside a raycast takes an
  // empty one.
  thread_local std::vector<Graphic*> spare;
  std::vector<Graphic*> graphics = std::move(spare);
  graphics.clear();
  Canvas::CollectGraphics(graphics);
  Vector3 point{eventData.position.x, eventData.position.y, 0.f};
  // Walks the collected list backwards so that the results come out top-most first; ProcessPointer
  // takes the front one as the hit. The index is kept as the depth, so a larger depth lies nearer
  // the top.
  for (int i = static_cast<int>(graphics.size()) - 1; i >= 0; --i) {
    Graphic* g = graphics[static_cast<std::size_t>(i)];
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (!CanvasGroup::GroupAllowsRaycasts(g->gameObject())) continue;
    if (!g->Raycast(point)) continue;
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.graphic = g;
    Canvas* c = g->canvas();
    r.sortingOrder = c ? c->rootCanvas()->sortingOrder : 0;
    r.depth = i;
    r.screenPosition = eventData.position;
    results.push_back(r);
  }
  spare = std::move(graphics);
}

bool EventSystem::IsPointerOverGameObject() const { return _overUI; }

void EventSystem::Update() {
  // With several systems enabled, one handles the input; otherwise a single press would be sent
  // more than once.
  if (current() != this) return;
  // Raycasts need this frame's layout, which otherwise runs only in LateUpdate; meshes are
  // built there once, after the frame's changes.
  Canvas::ForceUpdateLayouts();
  Vector3 mouse = Input::mousePosition();
  ProcessPointer({mouse.x, mouse.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
}

void EventSystem::ProcessPointer(Vector2 position, bool pressedThisFrame, bool releasedThisFrame) {
  // The first step has no earlier position to compare with, so its delta is zero instead of a jump
  // from the origin.
  _pointer.delta = _hasPosition ? position - _pointer.position : Vector2::zero;
  _pointer.position = position;
  _hasPosition = true;
  std::vector<RaycastResult>& hits = _hits;
  RaycastAll(_pointer, hits);
  _pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  _overUI = !hits.empty();
  // Handlers may destroy what was hit; every phase asks again.
  Ref<GameObject> hit(_pointer.pointerCurrentRaycast.gameObject);

  // Press comes before Release, so a button that goes down and up within one step still gives a
  // full click. Dragging waits for a later step in which the pointer has really moved.
  if (pressedThisFrame) Press(hit.Get());
  if (_pressed && !pressedThisFrame && _pointer.delta.sqrMagnitude() > 0.f && _drag) {
    _pointer.dragging = true;
    Execute<IDragHandler>(_drag.Get(), [&](IDragHandler& h) { h.OnDrag(_pointer); });
  }
  if (releasedThisFrame && _pressed) Release(hit.Get());
  Hover(hit.Get());
}

void EventSystem::Hover(GameObject* hit) {
  GameObject* old = _enter.Get();
  if (old == hit) return;
  std::vector<GameObject*> oldChain = Chain(old), newChain = Chain(hit);
  // Exits run from the old hit upwards and stop at the first ancestor shared with the new hit.
  // Moving from A to its sibling B sends exit to A and enter to B, while their common parent hears
  // nothing.
  for (GameObject* go : oldChain) {
    if (std::find(newChain.begin(), newChain.end(), go) != newChain.end()) break;
    Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(_pointer); });
  }
  _enter.Reset(hit);
  _pointer.pointerEnter = hit;
  for (GameObject* go : newChain) {
    if (std::find(oldChain.begin(), oldChain.end(), go) != oldChain.end()) break;
    Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
  }
}

void EventSystem::Press(GameObject* hit) {
  _pressed = true;
  _pointer.pressPosition = _pointer.position;
  _pointer.pointerPressRaycast = _pointer.pointerCurrentRaycast;
  _pointer.eligibleForClick = true;
  _pointer.dragging = false;
  _pointer.delta = Vector2::zero;
  GameObject* down = GetEventHandler<IPointerDownHandler>(hit);
  GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
  _click.Reset(click);
  // An object that takes clicks but not downs still becomes the pressed object, so it can receive
  // the pointer-up in Release.
  _press.Reset(down ? down : click);
  _drag.Reset(GetEventHandler<IDragHandler>(hit));
  _pointer.pointerPress = _press.Get();
  _pointer.pointerDrag = _drag.Get();
  if (down) Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
}

void EventSystem::Release(GameObject* hit) {
  _pressed = false;
  if (GameObject* press = _press.Get())
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
  GameObject* click = _click.Get();
  // A click needs press and release to lead to the same click handler, not to the same graphic.
  // Pressing a button's label and releasing over its icon counts, since both searches climb to the
  // button.
  if (click && _pointer.eligibleForClick && GetEventHandler<IPointerClickHandler>(hit) == click) {
    _pointer.clickCount = 1;
    Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
  }
  // The press state is cleared after the up and click calls, so those handlers can still read
  // pointerPress and pointerDrag.
  _pointer.eligibleForClick = false;
  _pointer.dragging = false;
  _pointer.pointerPress = nullptr;
  _pointer.pointerDrag = nullptr;
  _press.Reset();
  _click.Reset();
  _drag.Reset();
}

}  // namespace engine
