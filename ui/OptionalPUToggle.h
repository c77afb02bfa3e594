#pragma once
// One pre-level power-up choice: off, on, unlimited (a free period with its countdown), locked
// below the level that enables pre-level power-ups, or blocked in tutorial levels (it keeps its
// look and answers taps with a message).

#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/DateTime.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace UI {

class OptionalPUToggle : public engine::Component {
  ENGINE_COMPONENT(OptionalPUToggle)
  friend class UITemplates;

 public:
  void Init(engine::Sprite* sprite, int count);
  void InitInfinite(engine::Sprite* sprite, int count, const DateTime& end);
  void SetLocked();
  void SetBlocked(const std::string& message);
  void OnClick();
  void Refresh();

  bool IsOn() const { return _isOn || _infinite; }
  bool IsInfinite() const { return _infinite; }

  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Image> _background;
  engine::Sprite* _backgroundValid = nullptr;
  engine::Sprite* _backgroundBase = nullptr;
  engine::Ref<engine::Image> _amountBackground;
  engine::Sprite* _amountPositiveSprite = nullptr;
  engine::Sprite* _amountZeroSprite = nullptr;
  engine::Ref<engine::Image> _tickImage;
  engine::Sprite* _tickSprite = nullptr;
  engine::Sprite* _inifiniteSprite = nullptr;
  engine::Ref<engine::TextLabel> _amountText;
  engine::Ref<engine::GameObject> _selectedRoot;
  engine::Ref<engine::GameObject> _unselectedRoot;
  engine::Ref<engine::GameObject> _infiniteRoot;
  engine::Ref<engine::TextLabel> _infiniteTimer;
  engine::Ref<engine::GameObject> _lockRoot;

  bool _isOn = false;
  bool _canClick = true;
  bool _infinite = false;
  DateTime _infiniteTime = DateTime::MinValue();
  std::pair<bool, std::string> _blocking{false, std::string()};
  // The stock shown by an unlimited choice, for when its period ends.
  int _count = 0;

  void ShowCount(engine::Sprite* sprite, int count);
};

}  // namespace UI
