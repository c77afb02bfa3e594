/*
 * Binds the manager's debug actions to console names. Commands that build, resize or switch a
 * level raise _editorChangeLevel before they touch the board, so a following PlayLevel sends no
 * start event and gives the slide-in a zero duration. Ending a level goes through EndBoardLevel
 * and leaves that flag alone. Commands bound straight to a member run the same code the game
 * itself calls.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/EditorPalette.h"
#include "engine/Console.h"
#include "board/LevelNames.h"
#include "frame/GameManager.h"

void GameManager::RegisterCommands() {
  using engine::Console;
  Console::RegisterEnum<TileItem>("TileItem", Grid::TILE_ITEM_NAMES);

  Console::Register("SaveImmediate", this, &GameManager::SaveImmediate);
  Console::Register("NewLevel", this, [this](int w, int h) {
    _editorChangeLevel = true;
    NewBoardLevel(w, h);
  });
  Console::Register("ResizeLevel", this, [this](int newW, int newH) {
    _editorChangeLevel = true;
    ResizeBoardLevel(newW, newH);
  });
  Console::Register("SetLevel", this, [this](int level) {
    _editorChangeLevel = true;
    SetLevelIndex(level);
  });
  // The save is checked first because LevelIndexPlus would otherwise count from 1 and jump to
  // level 2.
  Console::Register("NextLevel", this, [this]() {
    _editorChangeLevel = true;
    if (_save) SetLevelIndex(LevelIndexPlus(1));
  });
  // At level 1 the index is clamped, so the command builds level 1 again.
  Console::Register("PrevLevel", this, [this]() {
    _editorChangeLevel = true;
    if (_save) SetLevelIndex(LevelIndexPlus(-1));
  });
  Console::Register("CompleteLevel", this, [this]() { EndBoardLevel(true); });
  Console::Register("FailLevel", this, [this]() { EndBoardLevel(false); });
  Console::Register("AddCoins", this, &GameManager::AddCoins);
  Console::Register("ForceShowRating", this, &GameManager::ForceShowRating);
  Console::Register("EnableBlur", this, &GameManager::EnableBlur);
  Console::Register("TryShowingRating", this, &GameManager::TryShowingRating);
  Console::Register("TestAndroidNativeReview", this, &GameManager::TestAndroidNativeReview);
  Console::Register("AddPowerUpInInventory", this, &GameManager::AddPowerUpInInventory).params[0].choices =
      PregamePUsList();
  Console::Register("AddPowerUpMinutesInInventory", this, &GameManager::AddPowerUpMinutesInInventory)
      .params[0]
      .choices = PregamePUsList();
  Console::Register("TryAskPushNotifications", this, &GameManager::TryAskPushNotifications);
  // The editor's panel has a close button; from the console the editor opens and closes.
  Console::Register("ToggleEditor", this, []() {
    // Looked up when the command runs, not at registration, so the command exists in scenes
    // without an editor and reports the absence as an error.
    EditorPalette* palette = EditorPalette::Instance();
    if (!palette) throw std::runtime_error("There is no level editor in this scene");
    palette->Toggle();
    return std::string(EditorMode() ? "Editor mode on" : "Editor mode off");
  });
}
