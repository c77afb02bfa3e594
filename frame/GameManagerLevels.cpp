// The level list, the second loop, finding a level's text and building its board; also the
// board's side of the level commands.
#include <algorithm>
#include <filesystem>
#include <string_view>

#include "board/LevelView.h"
#include "engine/Crypto.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "frame/Quest.h"
#include "frame/QuestManager.h"
#include "ui/RuzizAdodedIvoriva.h"

namespace fs = std::filesystem;

namespace {

// Width and height, in cells, of the empty board shown when no level can be built.
constexpr int BLANK_LEVEL_SIZE = 7;

// Level names can come from a downloaded list: only relative names without ".." may
// become paths inside the content folder.
bool StaysInsideFolder(const std::string& name) {
  // A backslash separates folders on some platforms and is a plain character on others, so it is
  // refused everywhere. A NUL would cut the path short once it is passed on as a C string.
  if (name.empty() || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
  const fs::path path(name);
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  // Whole components are compared, not substrings: "a/../b" is refused while "a..b" passes.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

}  // namespace

// Rebuilds the second loop from Levels, in the same order, leaving out entries with "tuto"
// anywhere in their path. The entries are copies, so a later change to Levels reaches LevelEntry's
// second loop only after another call.
void GameManager::SortLevels() {
  _secondLooplevels.clear();
  for (const LevelOccurence& entry : Levels)
    if (entry.DataPath.find("tuto") == std::string::npos) _secondLooplevels.push_back(entry);
}

// Level numbers start at 1, and anything lower counts as 1. With 10 levels of which 8 are in the
// second loop, 10 gives Levels[9], 11 gives the first second-loop entry, and 19 gives it again:
// (18 - 10) % 8 = 0. The pointer goes straight into one of the two lists, so it must not be kept
// across a change to them.
const LevelOccurence* GameManager::LevelEntry(int idx) const {
  const size_t k = static_cast<size_t>(std::max(idx, 1) - 1);
  if (k < Levels.size()) return &Levels[k];
  // Also keeps the modulo below from dividing by zero.
  if (_secondLooplevels.empty()) return nullptr;
  return &_secondLooplevels[(k - Levels.size()) % _secondLooplevels.size()];
}

// Only composes the path: "a/b" becomes a/b.json under the download folder, whether or not that
// file exists. None when the name could leave the folder or no folder is set.
std::optional<std::string> GameManager::DownloadedLevelPath(const std::string& dataPath) const {
  if (!StaysInsideFolder(dataPath) || _downloadableContentOutPath.empty()) return std::nullopt;
  return (fs::path(_downloadableContentOutPath) / (dataPath + ".json")).string();
}

bool GameManager::LevelExists(const std::string& dataPath) const {
  std::optional<std::string> path = DownloadedLevelPath(dataPath);
  std::error_code ec;
  // With the error code overload a failed file query counts as "no such level" instead of
  // throwing.
  return path && fs::is_regular_file(*path, ec);
}

// A downloaded file takes precedence over the bundled level of the same name. levelOccurence is
// filled before any text is read, so a caller can still name the level when loading fails; it is
// left untouched only when there is no entry for idx.
std::optional<std::string> GameManager::LoadLevelJson(int idx, LevelOccurence& levelOccurence) const {
  const LevelOccurence* entry = LevelEntry(idx);
  if (!entry) return std::nullopt;
  levelOccurence = *entry;
  // The path can be dereferenced because LevelExists is true only when DownloadedLevelPath gave
  // one.
  if (LevelExists(entry->DataPath)) return engine::Platform::ReadFile(*DownloadedLevelPath(entry->DataPath));
  return engine::Resources::LoadText("Levels/" + entry->DataPath);
}

// Gives 64 upper-case hex digits. The digest is passed with its length, so zero bytes inside it do
// not end it early.
std::string GameManager::SHA256(const std::string& text) {
  const auto digest = engine::Crypto::Sha256(text);
  std::string hex = engine::Crypto::ToHex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
  std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return hex;
}

// Keeps the first 24 hex digits, which is 12 of the 32 digest bytes. It covers the raw text, so
// even a change of whitespace in the JSON gives another hash.
std::string GameManager::LevelHash(const std::string& Json) { return SHA256(Json).substr(0, 24); }

// Recomputes the name and hash for the saved level number without touching the board. Both become
// empty when the list has no entry for it.
void GameManager::RefreshLevelNameAndHash() {
  if (!_save) return;
  LevelOccurence entry;
  std::optional<std::string> text = LoadLevelJson(_save->LevelIndex, entry);
  _currentLevelFile = entry.DataPath;
  _currentLevelHash = text ? LevelHash(*text) : std::string();
}

void GameManager::InitLevelView(int idx) {
  // Done before any of the returns below, so no tutorial step from the previous level stays over
  // the new board, blank or not.
  if (UI::RuzizAdodedIvoriva* overlay = RuzizAdodedIvoriva.Get()) overlay->HideGameplayTutorialMarieLouise(false);
  if (Levels.empty()) {
    LoadOnBoard(std::make_shared<Grid::Level>(BLANK_LEVEL_SIZE, BLANK_LEVEL_SIZE), 0, -1, Grid::LevelDifficulty::Easy);
    return;
  }
  LevelOccurence entry;
  std::optional<std::string> text = LoadLevelJson(idx, entry);
  // Set before the text is parsed, so a level that cannot be built is still identified by its name
  // and hash.
  _currentLevelFile = entry.DataPath;
  _currentLevelHash = text ? LevelHash(*text) : std::string();
  std::unique_ptr<Grid::Level> level = text ? Grid::Level::FromJson(*text) : nullptr;
  if (!level) {
    // The index and the save stay as they are; the player gets a blank board instead of none.
    engine::Log::Error(engine::Format("Level {0} ({1}) could not be built", idx,
                                      entry.DataPath.empty() ? std::string("no entry") : entry.DataPath));
    LoadOnBoard(std::make_shared<Grid::Level>(BLANK_LEVEL_SIZE, BLANK_LEVEL_SIZE), 0, -1, entry.Difficulty);
    _timeInLevel = 0;
    return;
  }
  // The leading :: picks the class, since inside GameManager the plain name means the member. This
  // has to come before LoadOnBoard, which takes the level away: a quest for a colour piece needs
  // that colour on the board.
  if (::QuestManager* quests = QuestManager.Get()) {
    if (const Quests::Quest* quest = quests->CurrentQuest(); quest && ExtensionMethods::IsColor(quest->Objective.Item))
      level->EnsureColorPresent(quest->Objective.Item);
  }
  LoadOnBoard(std::move(level), entry.NbMoves, -1, entry.Difficulty);
  _timeInLevel = 0;
}

// There is no upper limit, because LevelEntry wraps large numbers into the second loop. The number
// is saved before the board is built, so it is kept even when the level turns out not to load.
void GameManager::SetLevelIndex(int level) {
  if (!_save) return;
  _save->LevelIndex = std::max(1, level);
  SaveImmediate();
  InitLevelView(_save->LevelIndex);
}

// Puts a file from outside the level list on the board, leaving the saved level number alone. With
// no list entry to read from, it uses 0 moves and Easy.
void GameManager::LoadLevel(const std::string& filePath) {
  std::optional<std::string> text = engine::Platform::ReadFile(filePath);
  if (!text) {
    engine::Log::Error("Could not read the level file " + filePath);
    return;
  }
  // The name without folder and extension: "x/level12.json" gives "level12".
  _currentLevelFile = fs::path(filePath).stem().string();
  _currentLevelHash = LevelHash(*text);
  if (std::unique_ptr<Grid::Level> level = Grid::Level::FromJson(*text))
    LoadOnBoard(std::move(level), 0, -1, Grid::LevelDifficulty::Easy);
}

// The result counts from 1, as LevelEntry expects, so 0 is free to mean "not found". For a name
// listed twice the first position is returned.
int GameManager::GetLevelIndex(const std::string& levelName) const {
  for (size_t i = 0; i < Levels.size(); ++i)
    if (Levels[i].DataPath == levelName) return static_cast<int>(i) + 1;
  return 0;
}

bool GameManager::InFirstLoop() const {
  if (!_save || Levels.empty()) return false;
  // The last level still belongs to the first loop: with 10 levels, 10 gives 1.0 and passes, 11
  // gives 1.1 and does not.
  return static_cast<double>(_save->LevelIndex) / static_cast<double>(Levels.size()) <= 1.0;
}

void GameManager::CopyLevelsAsScriptListToClipboard() const {
  std::string text;
  for (const LevelOccurence& entry : Levels)
    text += engine::Format("new LevelOccurence (\"{0}\", {1}),\n", entry.DataPath, entry.NbMoves);
  engine::Platform::SetClipboard(text);
}

// The tab puts name and moves into separate columns when pasted.
void GameManager::CopyLevelsAsSpreadsheetToClipboard() const {
  std::string text;
  for (const LevelOccurence& entry : Levels) text += engine::Format("{0}\t{1}\n", entry.DataPath, entry.NbMoves);
  engine::Platform::SetClipboard(text);
}

// ---- the board ----

void GameManager::LoadOnBoard(std::shared_ptr<Grid::Level> level, int nbMoves, int seed,
                              Grid::LevelDifficulty difficulty) {
  // Copied before the move below, so the manager and the board share one level object. The three
  // values are kept even when the scene has no board.
  _boardLevel = level;
  _boardMoves = nbMoves;
  _boardDifficulty = difficulty;
  if (Grid::LevelView* board = LevelView.Get()) board->Load(std::move(level), nbMoves, seed, difficulty);
}

bool GameManager::BoardHasLevel() const {
  const Grid::LevelView* board = LevelView.Get();
  return board && board->Level() != nullptr;
}

void GameManager::NewBoardLevel(int w, int h) {
  if (Grid::LevelView* board = LevelView.Get()) board->CreateEmpty(w, h);
}

void GameManager::ResizeBoardLevel(int newW, int newH) {
  if (Grid::LevelView* board = LevelView.Get()) board->Resize(newW, newH);
}

void GameManager::EndBoardLevel(bool completed) {
  Grid::LevelView* board = LevelView.Get();
  // A level that is not being played or is already won is not ended again.
  if (!board || !board->IsPlaying() || board->IsLevelWin()) return;
  if (completed) {
    board->LevelCompleted();
  } else {
    board->LevelFailed();
  }
  // As when the board ends the level itself: a tutorial step would stay over the end panels.
  if (UI::RuzizAdodedIvoriva* overlays = RuzizAdodedIvoriva.Get()) overlays->HideGameplayTutorialMarieLouise(false);
}
