// DynamicSafeAreaContainer as scripts see it.
#include "ui/DynamicSafeAreaContainer.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(DynamicSafeAreaContainer) {
  using UI::DynamicSafeAreaContainer;
  // Of this class's own methods only ChangeOffset is bound; the overrides are not listed here.
  ZibScript::TypeBuilder<DynamicSafeAreaContainer>("UI.DynamicSafeAreaContainer")
      .Base<UI::ASafeAreaContainer>()
      .Method("ChangeOffset", &DynamicSafeAreaContainer::ChangeOffset);
}
