/*
 * Draws a cell's pipe by switching child objects on and off. SetPipe shows the segment that fits
 * the openings, and ActivateCap then adds caps one by one. SetPipe hides all caps, so it has to
 * come first.
 */
#include "board/PipeVisual.h"

#include "engine/CloneMap.h"
#include "engine/Transform.h"

namespace Grid {

namespace {

void Show(engine::GameObject* object, bool shown, float angle = 0.f) {
  if (!object) return;
  object->SetActive(shown);
  if (shown) object->transform()->SetLocalEulerAngles(engine::Vector3(0.f, 0.f, angle));
}

}  // namespace

void PipeVisual::RemapReferences(const engine::CloneMap& map) {
  map.Remap(Straight);
  map.Remap(Corner);
  for (auto& cap : Caps) map.Remap(cap);
}

void PipeVisual::SetPipe(PipeType pipe) {
  _direction = pipe;
  for (auto& cap : Caps) Show(cap.Get(), false);
  Show(Straight.Get(), false);
  Show(Corner.Get(), false);
  gameObject()->SetActive(pipe != PipeType::None);
  // Each value is the sum of two opening bits: 5 = 1 + 4 and 10 = 2 + 8 run straight, while 3, 6,
  // 9 and 12 turn a corner. Other values show no segment.
  switch (static_cast<int>(pipe)) {
    case 3: Show(Corner.Get(), true, 0.f); break;
    case 5: Show(Straight.Get(), true, 90.f); break;
    case 6: Show(Corner.Get(), true, -90.f); break;
    case 9: Show(Corner.Get(), true, 90.f); break;
    case 10: Show(Straight.Get(), true, 0.f); break;
    case 12: Show(Corner.Get(), true, 180.f); break;
    default: break;
  }
}

void PipeVisual::ActivateCap(PipeType dir) {
  int index = -1;
  switch (dir) {
    case PipeType::Up: index = 0; break;
    case PipeType::Right: index = 1; break;
    case PipeType::Down: index = 2; break;
    case PipeType::Left: index = 3; break;
    default: return;
  }
  if (engine::GameObject* cap = Caps[static_cast<size_t>(index)].Get()) cap->SetActive(true);
}

}  // namespace Grid
