/*
 * Syncs the rectangle with its current parent before the layout walk reads it; null does nothing.
 */
#include "engine/canvas/LayoutRebuilder.h"

#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (!layoutRoot) return;
  layoutRoot->EnsureSynced();
  LayoutGroup::LayoutTree(layoutRoot);
}

}  // namespace engine
