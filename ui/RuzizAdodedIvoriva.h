#pragma once
// The tutorial overlays of the game: decides what each introduction dims, masks and lifts above
// the dimming, makes the overlays from their template, and answers the board's questions about
// the gameplay tutorial step shown.

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/BoostName.h"
#include "gameplay/TutoStep.h"

class TutoGPEData;

namespace UI {

class UIMarieLouise;
class UITutoSetter;

class RuzizAdodedIvoriva : public engine::Component {
  ENGINE_COMPONENT(RuzizAdodedIvoriva)
  friend class TutoOverlayTemplates;

 public:
  using OverlayCallback = std::function<void(UIMarieLouise*)>;

  // Caption marks: "[" and "]" around the words to stand out.
  static inline const std::string HIGHLIGHT_OPEN_TAG = "<color=#B2613F><font=\"Fredoka-SemiBold SDF\">";
  static inline const std::string HIGHLIGHT_CLOSE_TAG = "</font></color>";

  // The manager created last, while it lives.
  static RuzizAdodedIvoriva* Instance() { return _instance.Get(); }

  // Null in editor mode.
  UIMarieLouise* ShowUIMarieLouise(UITutoSetter* setter, const std::string& text, float delay, float fadeDuration,
                                   float alpha, bool clickable, OverlayCallback onComplete);
  static std::string PrettyPrintCaption(const std::string& caption);
  void ShowGPEMarieLouise(const TutoGPEData& tutoGPEData, OverlayCallback onComplete);
  void ShowGamePlayTutoMarieLouise(const TutoStep& tutoStep);
  void HideGameplayTutorialMarieLouise(bool instant);
  // Grants one free use of the boost; the tap on its button or on the overlay ends it.
  void ShowBoostMarieLouise(BoostName boost, OverlayCallback onComplete);
  void UpdateTutoTextPositionToGrid();

  bool HasTutoUI() const { return _marieLouiseOpened; }
  bool InGameplayTuto() const;
  int TutoMinClusterSize() const { return _currentTutoStep ? _currentTutoStep->MinClusterSize : -1; }
  int CurrentTutoStepIndex() const { return _currentTutoStepIndex; }

  // The anchors of the in-level screen: over the board and at the boost bar.
  UITutoSetter* GPETutoSetter() const { return _gpeTutoSetter.Get(); }
  UITutoSetter* BoostTutoSetter() const { return _boostTutoSetter.Get(); }

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // The setter's caption at the height of the board's top line, centred.
  void PlaceCaptionAtGridTop(UITutoSetter* setter);
  static inline engine::Ref<RuzizAdodedIvoriva> _instance;

  engine::Ref<UIMarieLouise> _uIMarieLouiseBase;
  bool _marieLouiseOpened = false;
  int _currentTutoStepIndex = -1;
  std::optional<TutoStep> _currentTutoStep;
  engine::Ref<UIMarieLouise> _gameplayTutoMarieLouise;
  engine::Ref<UITutoSetter> _gpeTutoSetter;
  engine::Ref<UITutoSetter> _boostTutoSetter;
};

}  // namespace UI
