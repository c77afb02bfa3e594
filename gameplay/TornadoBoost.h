#pragma once
// The shuffle boost: used from the action button of the bar's shuffle panel, with no cell. Its
// shaker spins over the board, which is reshuffled while it turns.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "gameplay/Boost.h"

namespace UI {
class BoostPanel;
}

class TornadoBoost : public Boost {
 public:
  // When the board is reshuffled, and when the shaker goes, after the use.
  static constexpr float SHUFFLE_DELAY = 0.9f;
  static constexpr float SHAKER_LIFETIME = 2.f;

  TornadoBoost(engine::GameObject* shakerTemplate, ::BoostName boostName);

  // Keeps the bar and makes its action button use the selected boost.
  void Init(UI::BoostPanel* boostPanel);
  void Use(Grid::CellView* cellView) override;
  void Select() override;
  void Cancel() override;
  bool UsesCell() const override { return false; }

 private:
  void ShowTornadoPanel(bool show) const;

  engine::Ref<UI::BoostPanel> _boostPanel;
  engine::Ref<engine::GameObject> _shakerGO;
};
