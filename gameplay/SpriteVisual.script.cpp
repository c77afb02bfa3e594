// SpriteVisual as scripts see it.
#include "gameplay/SpriteVisual.h"

#include "board/CellView.h"
#include "gameplay/PimboFace.h"
#include "script/interpreter/TypeBuilder.h"

// Registers the sprite visual with the script interpreter on top of ItemVisual. Scripts can tune
// its timings, start its fades and glow, and spawn power-ups through it. Members whose types have
// no script form are named as unreachable together with the reason, so a new public member belongs
// in one list or the other.
ZIBSCRIPT_REGISTER(SpriteVisual) {
  // ShowGlow and HideGlow are virtual, so the member pointers given here still reach the override
  // of a derived visual. InstantiatePowerUp is static and is passed as a plain function pointer,
  // so scripts call it without an instance.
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
      .Property("pimboFace", &SpriteVisual::pimboFace)
      .Constant("ADD_COLOR", SpriteVisual::ADD_COLOR)
      .Constant("CLIP_LINE", SpriteVisual::CLIP_LINE)
      .Constant("WARP_POINT", SpriteVisual::WARP_POINT)
      .Unreachable({"OnMatchDisappear", "OnMatched", "OnHit", "OnTransitionEvent", "OnPassThroughShake", "OnEnterLevelEvent", "OnMatchHighlight"}, "scripts have no form for C++ events and callbacks")
      .Unreachable({"wiggleTween"}, "tweens, sequences and curves have no script type yet")
      .Unreachable({"MaskedSpriteMat", "SpriteMat", "SetSprite", "GetBounds", "renderer", "glowRenderer", "glowFX"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet")
      .Unreachable({"MatchDisappear"}, "scripts have no out or reference parameters")
      .Unreachable({"clipPlane"}, "the answer is optional, which scripts have no form for");
}
