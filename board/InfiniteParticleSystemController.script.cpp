// InfiniteParticleSystemController as scripts see it.
#include "board/InfiniteParticleSystemController.h"

#include "script/interpreter/TypeBuilder.h"

// Scripts can set the radius; the cached system and the particle buffer are listed as unreachable,
// with the reason given as text.
ZIBSCRIPT_REGISTER(InfiniteParticleSystemController) {
  ZibScript::TypeBuilder<InfiniteParticleSystemController>("InfiniteParticleSystemController")
      .Base<engine::Component>()
      .Field("maxDistance", &InfiniteParticleSystemController::maxDistance)
      .Unreachable({"m_System", "m_Particles"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet");
}
