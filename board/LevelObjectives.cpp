// The objectives a level computes from its contents, and the quest colour swap.

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "board/Level.h"
#include "engine/Log.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/SurfaceObjective.h"

namespace Grid {

using Cell = Level::Cell;
using TileItem = Level::Cell::TileItem;
using SurfaceGPE = Level::Cell::SurfaceGPE;

namespace {

// Counts per kind, kinds kept in the order of their first count.
template <class K>
class OrderedCount {
 public:
  // Adding Pink 1, Coin 2 and Pink 3 leaves Pink 4, Coin 2. The search is linear, which suits the
  // few kinds of one level and keeps the order that the objectives are later listed in.
  void Add(K kind, int amount) {
    for (auto& entry : _entries) {
      if (entry.first == kind) {
        entry.second += amount;
        return;
      }
    }
    _entries.emplace_back(kind, amount);
  }
  const std::vector<std::pair<K, int>>& Entries() const { return _entries; }

 private:
  std::vector<std::pair<K, int>> _entries;
};

// The same numbers, 1 to 6, are the valid TileColor values, which is what allows
// EnsureColorPresent to cast a colour item to a TileColor.
bool IsColorKind(TileItem item) {
  const int v = static_cast<int>(item);
  return v >= 1 && v <= 6;
}

}  // namespace

// Counts the goal that GetObjectiveForItem gives for an item, not the item itself; items without a
// goal add nothing. Start items come first, then the entry rules.
Level::ItemObjectiveList Level::ComputeItemObjectives(bool strict) const {
  OrderedCount<TileItem> counts;
  int entrances = 0;
  for (int x = 0; x < Width(); x++) {
    for (int y = 0; y < Height(); y++) {
      const Cell& cell = Cells(x, y);
      if (auto kind = GetObjectiveForItem(cell.StartItem)) counts.Add(*kind, 1);
      if (HasFlag(cell.Access, Cell::CellAccess::Entrance)) entrances++;
    }
  }
  // The grid has to be walked first, since it yields the number of entrances. With 2 entrances and
  // 3 setups, the setup at index 2 is one too many: strict throws, otherwise it is logged and left
  // out of the counts.
  for (size_t i = 0; i < SerializedEntrySetups.size(); i++) {
    if (i >= static_cast<size_t>(entrances)) {
      if (strict) throw std::runtime_error("Too many entry setups");
      engine::Log::Error("Too many entry setups");
      continue;
    }
    for (const auto& rule : SerializedEntrySetups[i].Items)
      if (auto kind = GetObjectiveForItem(rule.Item)) counts.Add(*kind, rule.Amount);
  }
  ItemObjectiveList result;
  for (const auto& [kind, count] : counts.Entries())
    result.push_back(std::make_shared<Objectives::ItemObjective>(count, kind));
  return result;
}

// Builds the list in steps that depend on each other: computed item goals, then authored ones laid
// over them, then surfaces, and last the growing surface that may hang on a soap goal.
Level::ObjectiveList Level::ComputeObjectives(bool strict) {
  ObjectiveList list;
  for (auto& objective : ComputeItemObjectives(strict)) list.push_back(std::move(objective));

  for (const auto& authored : SerializedItemObjectives) {
    if (!authored) continue;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& o) {
      auto* item = dynamic_cast<Objectives::ItemObjective*>(o.get());
      return item && item->Item == authored->Item;
    });
    // An authored target replaces the computed one and is not added to it: 12 counted and 5
    // authored gives 5. The object changed belongs to this new list, so the level keeps its own.
    // Of two authored goals for one item, the later wins.
    if (found != list.end())
      (*found)->Target = authored->Target;
    else
      // A fresh objective each time: the authored one is kept as designed, so that a replay does
      // not start with the progress of the attempt before it.
      list.push_back(std::make_shared<Objectives::ItemObjective>(authored->Target, authored->Item));
  }

  OrderedCount<SurfaceGPE> surfaces;
  bool hasGrowingSurface = false;
  for (int x = 0; x < Width(); x++) {
    for (int y = 0; y < Height(); y++) {
      const SurfaceGPE surface = Cells(x, y).StartSurface;
      if (surface == SurfaceGPE::None) continue;
      // Tested on the cell's own surface, before GetObjectiveForSurface maps it to the kind that
      // is counted.
      if (surface == SurfaceGPE::Under_Grow) hasGrowingSurface = true;
      surfaces.Add(GetObjectiveForSurface(surface), 1);
    }
  }
  for (const auto& [surface, count] : surfaces.Entries())
    list.push_back(std::make_shared<Objectives::SurfaceObjective>(count, surface));

  // Needed only when no cell starts with the growing surface, as the count above has then produced
  // nothing for it. The search runs after the authored goals are merged, so it finds a soap goal
  // from either source.
  if (!hasGrowingSurface) {
    auto soap = std::find_if(list.begin(), list.end(), [](const auto& o) {
      auto* item = dynamic_cast<Objectives::ItemObjective*>(o.get());
      return item && item->Item == TileItem::Moveable_Soap;
    });
    if (soap != list.end()) {
      // The soap spreads the surface; clearing it counts only once the soap objective is met.
      auto growing = std::make_shared<Objectives::SurfaceObjective>(0, SurfaceGPE::Under_Grow);
      growing->ParentObjective = *soap;
      list.push_back(std::move(growing));
    }
  }
  return list;
}

// Changes the level only if the quest colour is in none of the three places searched, by
// recolouring the nearest usable colour throughout. It edits the level itself, so
// ComputeObjectives must run afterwards to see the new colour.
void Level::EnsureColorPresent(TileItem questColor) {
  if (!IsColorKind(questColor)) return;

  std::vector<TileItem> used;
  auto use = [&](TileItem item) {
    if (IsColorKind(item) && std::find(used.begin(), used.end(), item) == used.end()) used.push_back(item);
  };
  for (auto item : AvailableColors) use(item);
  for (const auto& setup : SerializedEntrySetups)
    for (const auto& rule : setup.Items) use(rule.Item);
  for (int x = 0; x < Width(); x++)
    for (int y = 0; y < Height(); y++) use(Cells(x, y).StartItem);

  // Colours listed here are not given up to the swap. Repeats do no harm, because the list is only
  // searched for membership.
  std::vector<TileItem> locked;
  for (const auto& setup : SerializedEntrySetups) {
    for (const auto& rule : setup.Items) {
      const int v = static_cast<int>(rule.Item);
      if (v >= 26 && v <= 28) locked.push_back(TileItem::Pink);
      if (v >= 29 && v <= 31) locked.push_back(TileItem::Green);
      if (v >= 32 && v <= 34) locked.push_back(TileItem::Blue);
    }
  }

  if (std::find(used.begin(), used.end(), questColor) != used.end()) return;

  static constexpr TileItem CIRCLE[] = {TileItem::Blue,   TileItem::Green, TileItem::Yellow,
                                        TileItem::Orange, TileItem::Pink,  TileItem::Purple};
  auto circlePosition = [](TileItem item) {
    return static_cast<int>(std::find(std::begin(CIRCLE), std::end(CIRCLE), item) - std::begin(CIRCLE));
  };
  const int questPosition = circlePosition(questColor);
  std::optional<TileItem> chosen;
  int best = 0;
  for (auto color : used) {
    if (std::find(locked.begin(), locked.end(), color) != locked.end()) continue;
    // Distance goes the shorter way round the six places: Blue at 0 and Purple at 5 differ by 5,
    // which becomes 1. A difference of 3 is the same both ways.
    int d = std::abs(circlePosition(color) - questPosition);
    if (d >= 4) d = 6 - d;
    // The strict comparison lets the first colour win a tie. For quest colour Green, Blue and
    // Yellow are both 1 away, and whichever entered used first is taken; AvailableColors is read
    // first.
    if (!chosen || d < best) {
      chosen = color;
      best = d;
    }
  }
  // Reached with nothing chosen when the level uses no colour or all its colours are locked; it
  // then stays as it is.
  if (!chosen) return;

  const TileItem from = *chosen;
  // Items and gates name colours through different enums, so both forms are needed. All the places
  // below must change together, or an objective could ask for a colour that no longer appears.
  const auto fromColor = static_cast<Cell::TileColor>(static_cast<int>(from));
  const auto toColor = static_cast<Cell::TileColor>(static_cast<int>(questColor));
  for (const auto& objective : SerializedItemObjectives)
    if (objective && objective->Item == from) objective->Item = questColor;
  for (auto& item : AvailableColors)
    if (item == from) item = questColor;
  for (auto& setup : SerializedEntrySetups)
    for (auto& rule : setup.Items)
      if (rule.Item == from) rule.Item = questColor;
  for (int x = 0; x < Width(); x++) {
    for (int y = 0; y < Height(); y++) {
      Cell& cell = Cells(x, y);
      if (cell.StartItem == from) cell.StartItem = questColor;
      if (cell.Blocker && cell.Blocker->objective == fromColor) cell.Blocker->objective = toColor;
      if (cell.ColorScheme)
        for (auto& color : *cell.ColorScheme)
          if (color == fromColor) color = toColor;
    }
  }
}

}  // namespace Grid
