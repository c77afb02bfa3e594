// Lookups into the data tables set on the scene.
#include <stdexcept>

#include "engine/Format.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"

// Items is indexed by the enum's value, so its order must follow TileItem. Empty is answered from
// EmptyItem before the table is looked at.
const Grid::ItemTypeData& GameManager::GetItemData(TileItem startItem) const {
  if (startItem == TileItem::Empty) return EmptyItem;
  const int index = static_cast<int>(startItem);
  if (index < 0 || index >= static_cast<int>(Items.size())) {
    throw std::out_of_range(engine::Format("There is no item data for the kind {0}", index));
  }
  return Items[index];
}

// Has no special case for an empty surface: value 0 reads the first entry, so Surfaces must follow
// the order of SurfaceGPE.
const Grid::SurfaceTypeData& GameManager::GetSurfaceData(SurfaceGPE startSurface) const {
  const int index = static_cast<int>(startSurface);
  if (index < 0 || index >= static_cast<int>(Surfaces.size())) {
    throw std::out_of_range(engine::Format("There is no surface data for the surface {0}", index));
  }
  return Surfaces[index];
}

// Returns the position in Combos and points combo at that entry, or -1 and null. The first match
// wins if a pair is listed twice.
int GameManager::GetCombo(TileItem first, TileItem second, const Grid::ComboItemData*& combo) const {
  for (size_t i = 0; i < Combos.size(); ++i) {
    const Grid::ComboItemData& entry = Combos[i];
    // The order of the two pieces does not matter, so one entry serves both.
    if ((entry.A == first && entry.B == second) || (entry.A == second && entry.B == first)) {
      combo = &entry;
      return static_cast<int>(i);
    }
  }
  combo = nullptr;
  return -1;
}

const Grid::Level::Cell::TileColorDefinition& GameManager::GetTileColor(TileColor color) const {
  // Colour values count from 1: value 1 reads TileColors[0], while 0 becomes -1 and throws. The
  // message adds the 1 back.
  const int index = static_cast<int>(color) - 1;
  if (index < 0 || index >= static_cast<int>(TileColors.size())) {
    throw std::out_of_range(engine::Format("There is no tile colour {0}", index + 1));
  }
  return TileColors[index];
}

// Throws like GetTileColor for a colour outside the table.
std::shared_ptr<engine::Sprite> GameManager::GetSpriteForTileColor(TileColor color) const {
  return GetTileColor(color).Breakable2x2MultiColorItemColor;
}

// The last entry that fits wins, so _powerUps must be sorted by rising MatchCount: with entries
// for 4, 5 and 7, a match of 6 uses the one for 5. One of its power-ups is then drawn at random.
std::optional<GameManager::TileItem> GameManager::GetPowerUpForMatchCount(int matchCount) const {
  const PowerUpData* candidate = nullptr;
  for (const PowerUpData& entry : _powerUps) {
    if (entry.MatchCount <= matchCount) candidate = &entry;
  }
  if (!candidate || candidate->PowerUp.empty()) return std::nullopt;
  return ExtensionMethods::RandomItem(candidate->PowerUp);
}
