/*
 * Each update copies the animated length into the end piece's local position and the line's second
 * point.
 */
#include "gameplay/LaserPistolVisual.h"

#include "engine/CloneMap.h"
#include "engine/Transform.h"
#include "engine/draw/LineRenderer.h"

void LaserPistolVisual::Update() {
  const engine::Vector3 end(CurrentY, 0.f, 0.f);
  if (engine::Transform* piece = _endStuff.Get()) piece->SetLocalPosition(end);
  engine::LineRenderer* line = _line.Get();
  // Index 1 exists only when the line has at least two points.
  if (line && line->positionCount() > 1) line->SetPosition(1, end);
}

void LaserPistolVisual::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_endStuff);
  map.Remap(_line);
}
