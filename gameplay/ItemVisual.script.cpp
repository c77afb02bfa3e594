// ItemVisual as scripts see it.
#include "gameplay/ItemVisual.h"

#include "script/interpreter/TypeBuilder.h"

// GetDestructionPattern and MatchDisappear stay out: scripts have no form for cell-delay pairs
// or out parameters. Members of drawing, animation and particle types wait for those types.
ZIBSCRIPT_REGISTER(ItemVisual) {
  // Binding the virtual operations through ItemVisual's member pointers still dispatches to the
  // concrete visual, so a script calling OnBounce runs the override, even for operations that are
  // pure virtual here. The class is abstract, so no constructor is listed; scripts obtain visuals
  // through New, which is static like ClearPools, while the other methods need an instance.
  // DisappearTiming is a function in C++ but reads as a property in scripts. Release hands the
  // visual back to the pool or destroys it, so a script should not go on using it afterwards. The
  // private pool link and the parked flag stay unbound, which leaves the free list to New, Release
  // and ClearPools.
  ZibScript::TypeBuilder<ItemVisual>("ItemVisual")
      .Base<engine::Component>()
      .Field("ItemReports", &ItemVisual::ItemReports)
      .Field("PoolInstances", &ItemVisual::PoolInstances)
      .Field("DestroySound", &ItemVisual::DestroySound)
      .Field("DestroySoundVolume", &ItemVisual::DestroySoundVolume)
      .Field("StartSound", &ItemVisual::StartSound)
      .Field("StartSoundVolume", &ItemVisual::StartSoundVolume)
      .Field("MatchAnimName", &ItemVisual::MatchAnimName)
      .Field("HitAnimName", &ItemVisual::HitAnimName)
      .Field("TransitionAnimName", &ItemVisual::TransitionAnimName)
      .Field("WiggleAnimName", &ItemVisual::WiggleAnimName)
      .Field("TransitionShakeForce", &ItemVisual::TransitionShakeForce)
      .Field("BoostDestroyDelay", &ItemVisual::BoostDestroyDelay)
      .Field("BoostActivationDelay", &ItemVisual::BoostActivationDelay)
      .Field("FlyVisual", &ItemVisual::FlyVisual)
      .Field("HapticFeedback", &ItemVisual::HapticFeedback)
      .Method("New", &ItemVisual::New)
      .Method("ClearPools", &ItemVisual::ClearPools)
      .Method("Release", &ItemVisual::Release)
      .Method("PlayDestroySound", &ItemVisual::PlayDestroySound)
      .Method("ReportItems", &ItemVisual::ReportItems)
      .Property("DisappearTiming", &ItemVisual::DisappearTiming)
      .Method("MatchHighlight", &ItemVisual::MatchHighlight)
      .Method("OnTransition", &ItemVisual::OnTransition)
      .Method("OnEnterLevel", &ItemVisual::OnEnterLevel)
      .Method("OnBounce", &ItemVisual::OnBounce)
      .Method("OnClickWiggle", &ItemVisual::OnClickWiggle)
      .Method("SetHighLightColor", &ItemVisual::SetHighLightColor)
      .Method("SetOrder", &ItemVisual::SetOrder)
      .Method("SetFront", &ItemVisual::SetFront)
      .Method("SetClipPlane", &ItemVisual::SetClipPlane)
      .Method("ResetClipPlane", &ItemVisual::ResetClipPlane)
      .Method("SetMaskable", &ItemVisual::SetMaskable)
      .Method("OnGrab", &ItemVisual::OnGrab)
      .Method("Reset", &ItemVisual::Reset)
      .Method("TakeAHit", &ItemVisual::TakeAHit)
      .Method("GetState", &ItemVisual::GetState)
      .Method("RestoreState", &ItemVisual::RestoreState)
      .Method("ShakePassThrough", &ItemVisual::ShakePassThrough);
}
