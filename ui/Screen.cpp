/*
 * Switches a screen's object on and off; an Init override must set _isInitialized, or Load runs it
 * again each time.
 */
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
