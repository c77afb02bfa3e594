// ASafeAreaContainer as scripts see it.
#include "ui/ASafeAreaContainer.h"

#include "engine/canvas/RectTransform.h"
#include "script/interpreter/TypeBuilder.h"

// Registers the safe area container with the script interpreter, so that scripts can use it under
// the name UI.ASafeAreaContainer. Its nested anchors struct is registered first as a type of its
// own, with both anchor fields and a default constructor. The container builds on the engine's
// component type and exposes its fields and methods directly. The strings are the names scripts
// look up, so changing one breaks the scripts that use it.
ZIBSCRIPT_REGISTER(ASafeAreaContainer) {
  using UI::ASafeAreaContainer;
  ZibScript::TypeBuilder<ASafeAreaContainer::Anchors>("UI.ASafeAreaContainer.Anchors", ZibScript::TypeKind::Struct)
      .Field("anchorMin", &ASafeAreaContainer::Anchors::anchorMin)
      .Field("anchorMax", &ASafeAreaContainer::Anchors::anchorMax)
      .Constructor<>();
  ZibScript::TypeBuilder<ASafeAreaContainer>("UI.ASafeAreaContainer")
      .Base<engine::Component>()
      .Field("rectTransformTarget", &ASafeAreaContainer::rectTransformTarget)
      .Field("rectTransformCanvas", &ASafeAreaContainer::rectTransformCanvas)
      .Field("drivenRectTransformTracker", &ASafeAreaContainer::drivenRectTransformTracker)
      .Method("GetSafeAreaOffset", &ASafeAreaContainer::GetSafeAreaOffset)
      .Method("GetTargetAndRootCanvas", &ASafeAreaContainer::GetTargetAndRootCanvas)
      .Method("OnValidate", &ASafeAreaContainer::OnValidate)
      .Method("UpdateRectTransformTracker", &ASafeAreaContainer::UpdateRectTransformTracker)
      .Method("GetSafeArea", &ASafeAreaContainer::GetSafeArea)
      .Method("GetContainerName", &ASafeAreaContainer::GetContainerName);
}
