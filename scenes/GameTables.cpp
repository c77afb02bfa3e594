/*
 * Turns a JSON resource into the game's tables of pieces, surfaces, colours, combinations and
 * power-ups. Small converters handle one value or one entry each and report a broken rule through
 * Bad(), while optional members that are absent keep the defaults of the target struct.
 * LoadGameTables() parses the text, collects each list in a local vector, checks it, and only then
 * moves the lists into the GameManager. Pieces and surfaces are later looked up by enum value, so
 * the order of their entries in the resource is part of the format.
 */
#include "scenes/GameTables.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "board/LevelNames.h"
#include "engine/Resources.h"
#include "engine/draw/SpriteLibrary.h"
#include "frame/GameManager.h"

namespace scenes {

namespace {

using Json = nlohmann::json;
using TileItem = Grid::Level::Cell::TileItem;
using SurfaceGPE = Grid::Level::Cell::SurfaceGPE;
using TileColor = Grid::Level::Cell::TileColor;

[[noreturn]] void Bad(const std::string& why) { throw std::runtime_error("Bad game tables: " + why); }

// A member by its number or its name.
template <class E, std::size_t N>
E ByName(const Json& value, const engine::EnumName<E> (&names)[N], const char* what) {
  // A number is compared with the values in the name table rather than cast, so a number with no
  // named member is refused.
  if (value.is_number_integer()) {
    const int v = value.get<int>();
    for (const engine::EnumName<E>& entry : names) {
      if (static_cast<int>(entry.value) == v) return entry.value;
    }
    Bad(std::string("no ") + what + " " + std::to_string(v));
  }
  if (!value.is_string()) Bad(std::string("a ") + what + " must be a name");
  const std::string& name = value.get_ref<const std::string&>();
  if (auto member = engine::ValueOf(names, name)) return *member;
  Bad(std::string("no ") + what + " named " + name);
}

TileItem Kind(const Json& v) { return ByName(v, Grid::TILE_ITEM_NAMES, "piece kind"); }
SurfaceGPE Surface(const Json& v) { return ByName(v, Grid::SURFACE_NAMES, "surface"); }
TileColor Colour(const Json& v) { return ByName(v, Grid::TILE_COLOR_NAMES, "colour"); }

// Unlike kinds and colours, a destroy mode can only be given by name; a number takes the same
// error path as an unknown name.
Grid::DestroyMode Mode(const Json& v) {
  auto mode = v.is_string() ? engine::ValueOf(Grid::DESTROY_MODE_NAMES, v.get<std::string>()) : std::nullopt;
  if (!mode) Bad("unknown destroy mode " + v.dump());
  return *mode;
}

// Sprites that are not drawn yet are simply left empty.
engine::Sprite* SpriteOf(const Json& entry, const char* key) {
  auto it = entry.find(key);
  // A missing key, a value that is not a string and a name the library lacks all give null without
  // an error, so a misspelt sprite shows up as an empty picture, not as a failed load.
  if (it == entry.end() || !it->is_string()) return nullptr;
  const std::string& name = it->get_ref<const std::string&>();
  return engine::SpriteLibrary::Has(name) ? engine::SpriteLibrary::Get(name) : nullptr;
}

std::shared_ptr<engine::Sprite> SharedSprite(engine::Sprite* sprite) {
  // Library sprites live for the run; the table only borrows them.
  return sprite ? std::shared_ptr<engine::Sprite>(sprite, [](engine::Sprite*) {}) : nullptr;
}

// A picture the colour's gates draw as their frame; library textures live for the run.
std::shared_ptr<engine::Texture> SharedTexture(const Json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_string() || !engine::SpriteLibrary::Has(it->get<std::string>())) return nullptr;
  engine::Texture* texture = engine::SpriteLibrary::GetTexture(it->get<std::string>());
  return texture ? std::shared_ptr<engine::Texture>(texture, [](engine::Texture*) {}) : nullptr;
}

// A missing key leaves `out` as it was, which is how struct defaults survive. A value of the wrong
// type throws a JSON exception, which LoadGameTables() turns into its own error.
template <class T>
void Read(const Json& entry, const char* key, T& out) {
  auto it = entry.find(key);
  if (it != entry.end()) out = it->get<T>();
}

Grid::ItemTypeData ItemOf(const Json& e) {
  Grid::ItemTypeData d;
  Read(e, "Name", d.Name);
  d.Image = SpriteOf(e, "Image");
  Read(e, "Matchable", d.Matchable);
  Read(e, "Movable", d.Movable);
  Read(e, "PassThrough", d.PassThrough);
  // The key is tested first because operator[] on a const JSON object must not be used with a key
  // that is absent.
  if (e.contains("Destroyable")) d.Destroyable = Mode(e["Destroyable"]);
  if (e.contains("DestroyInto")) d.DestroyInto = Kind(e["DestroyInto"]);
  Read(e, "SingleHit", d.SingleHit);
  Read(e, "LifePoints", d.LifePoints);
  Read(e, "Width", d.Width);
  Read(e, "Height", d.Height);
  Read(e, "ShowInPalette", d.ShowInPalette);
  Read(e, "ShowLifePoints", d.ShowLifePoints);
  return d;
}

// Here DestroyInto names another surface, whereas in ItemOf() it names a piece kind.
Grid::SurfaceTypeData SurfaceOf(const Json& e) {
  Grid::SurfaceTypeData d;
  Read(e, "Name", d.Name);
  d.Image = SpriteOf(e, "Image");
  d.Front = SpriteOf(e, "Front");
  Read(e, "Under", d.Under);
  Read(e, "SlideableOn", d.SlideableOn);
  Read(e, "CollapseOn", d.CollapseOn);
  Read(e, "MatchableOn", d.MatchableOn);
  if (e.contains("DestroyMode")) d.DestroyMode = Mode(e["DestroyMode"]);
  if (e.contains("DestroyInto")) d.DestroyInto = Surface(e["DestroyInto"]);
  Read(e, "ShowInPalette", d.ShowInPalette);
  return d;
}

}  // namespace

void LoadGameTables(GameManager& game, const std::string& resourceName) {
  std::optional<std::string> text = engine::Resources::LoadText(resourceName);
  if (!text) Bad("resource " + resourceName + " not found");
  Json doc;
  try {
    // Syntax errors are caught here; missing members and wrong types surface in the second try
    // block.
    doc = Json::parse(*text);
  } catch (const std::exception& e) {
    Bad(e.what());
  }
  try {
    std::vector<Grid::ItemTypeData> items;
    for (const Json& e : doc.at("Items")) items.push_back(ItemOf(e));
    // An entry carries no kind of its own: its position is its kind, counted from 0. The check
    // covers the count, so the order has to be kept in the resource.
    if (items.size() != static_cast<size_t>(Grid::Level::Cell::TILE_ITEM_MAX + 1)) {
      Bad("Items needs one entry per kind from RandomColor to Bush2");
    }
    std::vector<Grid::SurfaceTypeData> surfaces;
    for (const Json& e : doc.at("Surfaces")) surfaces.push_back(SurfaceOf(e));
    // Surfaces are positional too, with SurfaceGPE as the index.
    if (surfaces.size() != 6) Bad("Surfaces needs one entry per surface from None to Under_Grow");

    std::vector<Grid::Level::Cell::TileColorDefinition> colours;
    for (const Json& e : doc.at("TileColors")) {
      Grid::Level::Cell::TileColorDefinition d;
      d.Color = Colour(e.at("Color"));
      // Colour values start at 1, so colour c sits at index c - 1. For the third entry the vector
      // holds two, so the colour must have value 3; a repeated or skipped colour fails here.
      if (static_cast<int>(d.Color) != static_cast<int>(colours.size()) + 1) Bad("TileColors must follow colour order");
      d.Value = engine::Color::FromHex(e.at("Value").get<std::string>());
      d.Pimbo = SharedSprite(SpriteOf(e, "Pimbo"));
      d.GarageFrame = SharedTexture(e, "GarageFrame");
      d.Breakable2x2MultiColorItemColor = SharedSprite(SpriteOf(e, "Breakable2x2MultiColorItemColor"));
      colours.push_back(std::move(d));
    }
    if (colours.size() != 6) Bad("TileColors needs the six colours");

    std::vector<Grid::ComboItemData> combos;
    for (const Json& e : doc.at("Combos")) {
      Grid::ComboItemData d;
      d.A = Kind(e.at("A"));
      d.B = Kind(e.at("B"));
      combos.push_back(d);
    }

    std::vector<GameManager::PowerUpData> powerUps;
    for (const Json& e : doc.at("PowerUps")) {
      GameManager::PowerUpData d;
      d.MatchCount = e.at("MatchCount").get<int>();
      for (const Json& k : e.at("PowerUp")) d.PowerUp.push_back(Kind(k));
      // An empty list is refused here, so every entry that reaches the game offers at least one
      // kind.
      if (d.PowerUp.empty()) Bad("every PowerUps entry needs a power-up");
      powerUps.push_back(std::move(d));
    }

    // The FirstGameValues object is required, but each count inside it is optional and keeps its
    // default.
    FirstGameValues first;
    const Json& f = doc.at("FirstGameValues");
    Read(f, "HammerCount", first.HammerCount);
    Read(f, "LaserPistolCount", first.LaserPistolCount);
    Read(f, "RocketCount", first.RocketCount);
    Read(f, "ShuffleCount", first.ShuffleCount);
    Read(f, "RocketPUCount", first.RocketPUCount);
    Read(f, "BombPUCount", first.BombPUCount);
    Read(f, "DiscoBallPUCount", first.DiscoBallPUCount);
    Read(f, "SoftCurrency", first.SoftCurrency);

    // Nothing in the game has been touched up to this point, so an error in any of the lists above
    // leaves its tables as they were.
    game.Items = std::move(items);
    game.EmptyItem = doc.contains("EmptyItem") ? ItemOf(doc["EmptyItem"]) : Grid::ItemTypeData();
    game.Surfaces = std::move(surfaces);
    game.TileColors = std::move(colours);
    game.Combos = std::move(combos);
    game.SetPowerUps(std::move(powerUps));
    game.SetFirstGameValues(first);
  } catch (const nlohmann::json::exception& e) {
    // Members missing from at() and wrong types from get() arrive here. Errors from Bad() are
    // runtime_error, not JSON exceptions, so they pass by and get the prefix once.
    Bad(e.what());
  }
}

}  // namespace scenes
