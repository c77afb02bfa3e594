// SpriteVisual as scripts see it.
#include "gameplay/SpriteVisual.h"

#include "board/CellView.h"
#include "gameplay/PimboFace.h"
#include "script/interpreter/TypeBuilder.h"

// Members of drawing, particle and tween types, and the events, wait for those types to be
// reachable from scripts.
ZIBSCRIPT_REGISTER(SpriteVisual) {
  ZibScript::TypeBuilder<SpriteVisual>("SpriteVisual")
      .Base<ItemVisual>()
      .Field("PowerUpAppear", &SpriteVisual::PowerUpAppear)
      .Field("GPEDestruction", &SpriteVisual::GPEDestruction)
      .Field("DestroyDelay", &SpriteVisual::DestroyDelay)
      .Field("CollapseDelay", &SpriteVisual::CollapseDelay)
      .Field("baseScale", &SpriteVisual::baseScale)
      .Method("PowerUpCreation", &SpriteVisual::PowerUpCreation)
      .Method("SetBright", &SpriteVisual::SetBright)
      .Method("Animator_SetHighLightColor", &SpriteVisual::Animator_SetHighLightColor)
      .Method("UpdateClipMaterial", &SpriteVisual::UpdateClipMaterial)
      .Method("InstantiatePowerUp", &SpriteVisual::InstantiatePowerUp)
      .Method("ShowGlow", &SpriteVisual::ShowGlow)
      .Method("HideGlow", &SpriteVisual::HideGlow)
      .Property("maskable", &SpriteVisual::maskable)
      .Property("pimboFace", &SpriteVisual::pimboFace);
}
