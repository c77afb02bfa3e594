#pragma once
// The in-level boosts: the four boost objects, their saved counts, the select, use and cancel
// flow with its guards, and the events that drive the boost bar. A selected boost is armed
// 0.05 s after its selection; a use locks the bar for 2 s, during which hints stay off.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "frame/BoostName.h"

namespace engine {
class Sprite;
}

namespace Grid {
class CellView;
}

class Boost;
class ItemVisual;

class BoostController : public engine::Component {
  ENGINE_COMPONENT(BoostController)
  friend struct BoostSceneSetup;

 public:
  // One boost's texts and picture, set with the scene.
  struct BoostData {
    std::string DisplayName;
    ::BoostName Boost = ::BoostName::Hammer;
    engine::Sprite* Sprite = nullptr;
    // Shown by the boost's introduction and its unlock popup.
    std::string BoostDescription;
    // Shown while the boost is selected.
    std::string TutoDescription;
  };

  // How long a selection waits before a use is taken, and how long a use keeps the bar locked.
  static constexpr float SELECT_GUARD = 0.05f;
  static constexpr float USE_GUARD = 2.f;

  std::map<::BoostName, std::shared_ptr<Boost>> BoostDic;
  // The selected boost not used yet.
  std::shared_ptr<Boost> CurrentBoost;

  engine::Event<::BoostName> OnUseBoost;
  engine::Event<> OnCancelBoost;
  engine::Event<::BoostName> OnUpdateBoost;
  engine::Event<> OnLockBoost;
  engine::Event<> OnUnlockBoost;
  engine::Event<> OnClick;

  // Builds the boosts; once per run, after the interface exists. Throws when a boost has no
  // record.
  void Init();
  // From the boost unlock level on, in a level without tutorial.
  bool BoostEnabled() const;

  // Counts never go below 0; a save with fewer than four counts is completed with zeros.
  int GetBoostNumber(::BoostName boostName);
  void SetBoostNumber(::BoostName boostName, int number);
  void AddBoost(::BoostName boostName, int number);
  void RemoveBoost(::BoostName boostName, int number);

  void SelectBoost(::BoostName boostName);
  // The shuffle takes no cell; a boost with no count left is cancelled instead.
  void UseBoost(Grid::CellView* cellView);
  void CancelBoost();
  void StopUseBoost();
  void LockBoost(bool lockBoost);

  // None when no record has that name.
  const BoostData* GetBoostData(::BoostName boostName) const;

  // Boosts used in this level, and their names joined by ",".
  int BoostUsedCount() const { return _boostUsedCount; }
  const std::string& BoostUsed() const { return _boostUsed; }

  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // The saved counts, four of them; none without a save.
  std::vector<int>* Counts();
  void RegisterCommands();
  void OnLevelCompleted();
  void OnLevelLoaded();

  engine::Ref<ItemVisual> _hammerVisual;
  engine::Ref<ItemVisual> _laserPistolVisual;
  engine::Ref<ItemVisual> _rocketVisual;
  engine::Ref<engine::GameObject> _shakerGO;
  std::vector<BoostData> _boostDatas;

  bool _selectingBoost = false;
  bool _isBoostSelected = false;
  bool _usingBoost = false;
  bool _canLockBoost = false;
  int _boostUsedCount = 0;
  std::string _boostUsed;
};
