#pragma once
// Base of the two full screens: shown by activating their object, initialised once on the
// first show.

#include "engine/Component.h"

namespace UI {

class Screen : public engine::Component {
 public:
  Screen() = default;
  Screen(const Screen& other) = default;
  ~Screen() override = default;

  // Activates the screen's object, then runs Init the first time.
  virtual void Load();
  virtual void Init();
  virtual void Refresh();
  virtual void Unload();

  bool IsInitialized() const { return _isInitialized; }

 protected:
  bool _isInitialized = false;
};

}  // namespace UI
