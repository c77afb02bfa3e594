#pragma once
// The tutorial focus overlay; nothing to start yet.

#include "engine/Component.h"

class RuzizAdodedIvoriva : public engine::Component {
  ENGINE_COMPONENT(RuzizAdodedIvoriva)

 public:
};
