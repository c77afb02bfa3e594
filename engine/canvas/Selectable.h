#pragma once
// Base of the controls: interactable flag (combined with canvas groups), pointer state and
// the colour-tint transition of a target graphic.

#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "engine/Object.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/canvas/UIBehaviour.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.f;
  float fadeDuration = 0.1f;  // unscaled seconds
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  Selectable() = default;
  ~Selectable() override = default;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic the transition tints; the object's own graphic when not set.
  Ref<Graphic> targetGraphic;

  bool interactable() const { return _interactable; }
  void SetInteractable(bool value);
  // Own flag and every canvas group above.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  NotCopied<bool> _isPointerInside{false};
  NotCopied<bool> _isPointerDown{false};
  void DoStateTransition(bool instant);

 private:
  bool _interactable = true;
  NotCopied<SelectionState> _shownState{SelectionState::Normal};
};

}  // namespace engine
