// CoinUI as scripts see it.
#include "ui/CoinUI.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(CoinUI) {
  ZibScript::TypeBuilder<UI::CoinUI>("UI.CoinUI").Base<engine::Component>();
}
