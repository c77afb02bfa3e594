#pragma once
// Marks the level editor's root panel, the panel that editor mode shows and hides.

#include "engine/Component.h"

class EditorPlay : public engine::Component {
  ENGINE_COMPONENT(EditorPlay)
};
