#include "ui/Screen.h"

#include "engine/GameObject.h"

namespace UI {

void Screen::Load() {
  gameObject()->SetActive(true);
  if (!_isInitialized) Init();
}

void Screen::Init() { _isInitialized = true; }

void Screen::Refresh() {}

void Screen::Unload() { gameObject()->SetActive(false); }

}  // namespace UI

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(UIScreen) {
  ZibScript::TypeBuilder<UI::Screen>("UI.Screen")
      .Base<engine::Component>()
      .Property("IsInitialized", &UI::Screen::IsInitialized)
      .Method("Load", &UI::Screen::Load)
      .Method("Init", &UI::Screen::Init)
      .Method("Refresh", &UI::Screen::Refresh)
      .Method("Unload", &UI::Screen::Unload);
}
