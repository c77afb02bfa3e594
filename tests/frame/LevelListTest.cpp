/*
 * Checks how a game manager turns its level list and the saved level index into a board. Most
 * tests fill Levels, sort the list, then look up an entry, load its JSON or build the board and
 * read back its size, moves, name and hash. Level text comes from the download folder or, failing
 * that, from the built-in resources, so several tests write files there first. The closing test
 * runs the full game scene instead of a bare manager, because it needs a live quest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "LevelTestSupport.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "frame/ExtensionMethods.h"
#include "frame/JsonUtils.h"
#include "frame/Quest.h"
#include "frame/QuestManager.h"
#include "frame/Reward.h"
#include "frame/RewardItem.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "scenes/LevelList.h"

namespace fs = std::filesystem;
using frametest::LevelManagerTest;
using Access = GameManagerLevelsTestAccess;
using TileItem = Grid::Level::Cell::TileItem;

namespace {

// The parent folders are made first because an output stream does not create them. Binary mode
// keeps the bytes exactly as given, which the hash comparisons rely on, and the temporary stream
// closes at the end of the statement, so the next line can already read the file.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST_F(LevelManagerTest, TheSecondLoopLeavesOutLowerCaseTutoAndRepeatsForEver) {
  // 30 entries, 5 of them tutorials; "Tuto" with a capital stays in the second loop.
  for (int i = 1; i <= 30; ++i) {
    std::string name = "Level_" + std::to_string(i);
    if (i == 1) name = "Level_tuto_move";
    if (i == 2) name = "tuto";
    if (i == 7) name = "Levelstutorial";
    if (i == 12) name = "Pretuto2";
    if (i == 20) name = "Xtutox";
    if (i == 3) name = "Tuto_Capital";
    game->Levels.emplace_back(name, i);
  }
  // Lookups past the end of the list are made only after this call. A first-pass lookup works
  // without it, as the empty-list test shows.
  game->SortLevels();

  // Level indexes count from 1 and the vector from 0, hence the shift by one.
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(Access::Entry(*game, i)->DataPath, game->Levels[i - 1].DataPath) << i;
  struct Case {
    int index;
    std::string expected;
  };
  // Taking out entries 1, 2, 7, 12 and 20 leaves 25, so an index past 30 lands on position (index
  // - 31) % 25 of what remains. Index 55 gives 24, the last one, and 56 gives 0 again, as does 31
  // + 25 * 40 after forty more rounds.
  for (const Case& c : {Case{31, "Tuto_Capital"}, Case{32, "Level_4"}, Case{55, "Level_30"}, Case{56, "Tuto_Capital"},
                        Case{31 + 25 * 40, "Tuto_Capital"}}) {
    EXPECT_EQ(Access::Entry(*game, c.index)->DataPath, c.expected) << c.index;
  }

  // With 30 entries, 30 is the last index of the first loop and 31 the first one after it.
  game->Save()->LevelIndex = 30;
  EXPECT_TRUE(game->InFirstLoop());
  game->Save()->LevelIndex = 31;
  EXPECT_FALSE(game->InFirstLoop());

  // The result counts from 1, which leaves 0 free to mean that no entry has that name. The match
  // is case-sensitive.
  EXPECT_EQ(game->GetLevelIndex("Level_4"), 4);
  EXPECT_EQ(game->GetLevelIndex("level_4"), 0);
  EXPECT_EQ(game->GetLevelIndex("Nowhere"), 0);
}

// When each entry is a tutorial, nothing is left to repeat, so index 3 must give null instead of
// wrapping round.
TEST_F(LevelManagerTest, AListOfTutorialsOnlyHasNoLevelPastItsEnd) {
  game->Levels = {LevelOccurence("tuto_1"), LevelOccurence("tuto_2")};
  game->SortLevels();
  EXPECT_EQ(Access::Entry(*game, 2)->DataPath, "tuto_2");
  EXPECT_EQ(Access::Entry(*game, 3), nullptr);

  // The capture has to exist before the call whose message it is meant to hold.
  engine::LogCapture log;
  game->InitLevelView(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be built"));
  ASSERT_NE(BoardLevel(), nullptr);
  EXPECT_EQ(BoardLevel()->Width(), 7);

  // No index can lie inside an empty list, so this is false whatever the save holds.
  game->Levels.clear();
  EXPECT_FALSE(game->InFirstLoop());
}

TEST_F(LevelManagerTest, TheHashIsTheDigestsFirstTwelveBytesInUpperCase) {
  // The digest of "abc" is the standard's well-known example. The full text has 64 hex digits, two
  // per byte, so the twelve bytes kept by the level hash are its first 24 digits.
  EXPECT_EQ(GameManager::SHA256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(GameManager::LevelHash("abc"), "BA7816BF8F01CFEA414140DE");
  // UTF-8 bytes, not characters: "é" is two bytes.
  EXPECT_EQ(GameManager::LevelHash("\xC3\xA9"), GameManager::SHA256("\xC3\xA9").substr(0, 24));
  // Guards against the accent being folded or dropped before hashing.
  EXPECT_NE(GameManager::LevelHash("\xC3\xA9"), GameManager::LevelHash("e"));
}

TEST_F(LevelManagerTest, ADownloadedLevelFileWinsOverTheResource) {
  const std::string builtIn = *engine::Resources::LoadText("Levels/Level_3");
  game->Levels = {LevelOccurence("Level_3", 9), LevelOccurence("Level_4")};
  game->SortLevels();

  LevelOccurence entry;
  // The text is the return value, while the list's record, with its move count of 9, comes back
  // through the second argument.
  EXPECT_EQ(game->LoadLevelJson(1, entry), builtIn);
  EXPECT_EQ(entry.DataPath, "Level_3");
  EXPECT_EQ(entry.NbMoves, 9);
  // The built-in text was just loaded under this name, yet the answer is false: only a file in the
  // download folder counts here.
  EXPECT_FALSE(game->LevelExists("Level_3"));

  // The same bytes from the download folder hash the same; other bytes win over the resource.
  const fs::path out = game->DownloadableContentOutPath();
  WriteFile(out / "Level_3.json", builtIn);
  game->Save()->LevelIndex = 1;
  // The refresh works from the saved index, so that is set to 1 beforehand.
  game->RefreshLevelNameAndHash();
  EXPECT_EQ(game->CurrentLevelHash(), GameManager::LevelHash(builtIn));
  // Storing Level_5's text under Level_3's name shows which source was read: the name stays
  // Level_3 while the hash becomes that of the other text.
  const std::string downloaded = *engine::Resources::LoadText("Levels/Level_5");
  WriteFile(out / "Level_3.json", downloaded);
  EXPECT_TRUE(game->LevelExists("Level_3"));
  EXPECT_EQ(game->LoadLevelJson(1, entry), downloaded);
  game->RefreshLevelNameAndHash();
  EXPECT_EQ(game->CurrentLevelFile(), "Level_3");
  EXPECT_EQ(game->CurrentLevelHash(), GameManager::LevelHash(downloaded));
  EXPECT_EQ(BoardLevel(), nullptr);  // refreshing builds nothing
}

// A real file is planted outside the folder, so that a refusal is not merely due to there being
// nothing to find. The backslash form matters because it separates folders on Windows but is an
// ordinary character elsewhere. The empty name is refused too.
TEST_F(LevelManagerTest, LevelNamesNeverReachOutsideTheDownloadFolder) {
  const fs::path outside = Dir() / "DownloadedContent" / "secret.json";
  WriteFile(outside, *engine::Resources::LoadText("Levels/Level_3"));
  for (const char* name : {"../secret", "/etc/passwd", "a/../../secret", "..\\secret", ""})
    EXPECT_FALSE(game->LevelExists(name)) << name;

  game->Levels = {LevelOccurence("../secret")};
  game->SortLevels();
  LevelOccurence entry;
  // The same refusal must hold when the name arrives through a list entry, where the result is an
  // empty optional.
  EXPECT_FALSE(game->LoadLevelJson(1, entry));
}

TEST_F(LevelManagerTest, InitLevelViewBuildsTheEntrysLevelWithItsMovesAndDifficulty) {
  game->Levels = {LevelOccurence("Level_3"), LevelOccurence("Level_5", 31, Grid::LevelDifficulty::Hard)};
  game->SortLevels();

  game->InitLevelView(2);
  ASSERT_NE(BoardLevel(), nullptr);
  EXPECT_EQ(BoardLevel()->Width(), 7);
  EXPECT_EQ(Access::BoardMoves(*game), 31);
  EXPECT_EQ(Access::BoardDifficulty(*game), Grid::LevelDifficulty::Hard);
  EXPECT_EQ(game->CurrentLevelFile(), "Level_5");
  EXPECT_EQ(game->CurrentLevelHash(), GameManager::LevelHash(*engine::Resources::LoadText("Levels/Level_5")));
  EXPECT_EQ(game->Save()->LevelIndex, 1);  // building a board does not move the player

  // 0 and below go to level 1, and the save is written before the board is built.
  for (int index : {0, -4}) {
    // Moving to 3 first takes the saved index away from 1, so that the correction made by the next
    // call can be seen.
    game->SetLevelIndex(3);
    game->SetLevelIndex(index);
    EXPECT_EQ(game->Save()->LevelIndex, 1);
    EXPECT_EQ(game->CurrentLevelFile(), "Level_3");
    // Reading the file back proves that the corrected index reached the disk and not just the
    // object in memory.
    EXPECT_EQ(JsonUtils::LoadJson<::Save>("save.json")->LevelIndex, 1);
  }
}

TEST_F(LevelManagerTest, ALevelThatCannotBeBuiltGivesABlankBoardAndKeepsTheIndex) {
  // The JSON stops in the middle of a value, so the text is found but cannot be parsed.
  WriteFile(game->DownloadableContentOutPath() + "/Broken.json", "{\"SerializedWidth\": ");
  game->Levels = {LevelOccurence("Level_3"), LevelOccurence("Missing"), LevelOccurence("Broken")};
  game->SortLevels();
  // Index 2 has no text at all and index 3 has text that does not parse, and both must end the
  // same way. The capture is made anew in each round, so the second cannot pass on the first one's
  // message.
  for (int index : {2, 3}) {
    engine::LogCapture log;
    game->SetLevelIndex(index);
    EXPECT_EQ(game->Save()->LevelIndex, index);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be built")) << index;
    ASSERT_NE(BoardLevel(), nullptr);
    EXPECT_EQ(BoardLevel()->Width(), 7);
    EXPECT_EQ(BoardLevel()->Height(), 7);
  }
  // The name follows the entry even though its level failed to build.
  EXPECT_EQ(game->CurrentLevelFile(), "Broken");
}

// Unlike a broken entry, an empty list offers no new name, so the name and hash of the previous
// view stay.
TEST_F(LevelManagerTest, AnEmptyListGivesABlankBoardAndKeepsTheLevelName) {
  game->Levels = {LevelOccurence("Level_4")};
  game->InitLevelView(1);
  const std::string hash = game->CurrentLevelHash();
  game->Levels.clear();
  game->InitLevelView(1);
  ASSERT_NE(BoardLevel(), nullptr);
  EXPECT_EQ(BoardLevel()->Width(), 7);
  EXPECT_EQ(BoardLevel()->Height(), 7);
  EXPECT_EQ(game->CurrentLevelFile(), "Level_4");
  EXPECT_EQ(game->CurrentLevelHash(), hash);
}

TEST_F(LevelManagerTest, LoadLevelReadsAFileOutsideTheList) {
  const fs::path file = Dir() / "tools" / "My Level.v2.json";
  const std::string text = *engine::Resources::LoadText("Levels/Level_6");
  WriteFile(file, text);
  game->Levels = {LevelOccurence("Level_3")};
  game->Save()->LevelIndex = 1;

  game->LoadLevel(file.string());
  // Only the last extension is cut off, so a dot inside the name survives.
  EXPECT_EQ(game->CurrentLevelFile(), "My Level.v2");
  EXPECT_EQ(game->CurrentLevelHash(), GameManager::LevelHash(text));
  ASSERT_NE(BoardLevel(), nullptr);
  EXPECT_EQ(BoardLevel()->Width(), 6);
  // The file has no list entry to bring a move count, so the board is handed 0.
  EXPECT_EQ(Access::BoardMoves(*game), 0);
  EXPECT_EQ(game->Levels.size(), 1u);
  // Loading a file this way must not touch the player's progress, hence no save file may appear.
  EXPECT_FALSE(fs::exists(Dir() / "save.json"));

  engine::LogCapture log;
  game->LoadLevel((Dir() / "none.json").string());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "none.json"));
  // A failed load leaves the name of the last file that did load.
  EXPECT_EQ(game->CurrentLevelFile(), "My Level.v2");
}

TEST_F(LevelManagerTest, TheExportsWriteOneLinePerEntry) {
  std::string clipboard;
  // The backend writes into a local string by reference, so it must be taken out again before the
  // test returns. The checks in between are EXPECT and not ASSERT, so a failure still reaches that
  // reset.
  engine::Platform::SetClipboardBackend([&](const std::string& text) { clipboard = text; }, [&] { return clipboard; });
  game->Levels = {LevelOccurence("Level_1_tuto"), LevelOccurence("Level_5", 25)};
  game->CopyLevelsAsScriptListToClipboard();
  EXPECT_EQ(clipboard, "new LevelOccurence (\"Level_1_tuto\", 0),\nnew LevelOccurence (\"Level_5\", 25),\n");
  game->CopyLevelsAsSpreadsheetToClipboard();
  EXPECT_EQ(clipboard, "Level_1_tuto\t0\nLevel_5\t25\n");
  engine::Platform::SetClipboardBackend(nullptr, nullptr);
}

// The shipped list: every entry's level reads, has an entrance, and asks only for colours it can
// drop, so that it can be won. (That pieces reach every cell, through pipes and re-entrances too, is
// checked on the board, in BoardWiringTest.)
TEST_F(LevelManagerTest, TheShippedLevelsLoadAndCanBeWon) {
  scenes::LoadLevelList(*game);
  ASSERT_GE(game->Levels.size(), 5u);
  EXPECT_EQ(game->Levels[0].name, "1 - " + game->Levels[0].DataPath);
  for (const LevelOccurence& entry : game->Levels) {
    SCOPED_TRACE(entry.DataPath);
    std::optional<std::string> text = engine::Resources::LoadText("Levels/" + entry.DataPath);
    ASSERT_TRUE(text);
    std::unique_ptr<Grid::Level> level = Grid::Level::FromJson(*text);
    ASSERT_NE(level, nullptr);
    EXPECT_GT(level->NbMoves, 0);
    bool entrance = false;
    for (int x = 0; x < level->Width(); ++x)
      for (int y = 0; y < level->Height(); ++y) {
        const Grid::Level::Cell& cell = level->Cells(x, y);
        // Access is a set of flags, and one entrance anywhere on the board is enough.
        entrance |= Grid::HasFlag(cell.Access, Grid::Level::Cell::CellAccess::Entrance);
        // A gate reaching past the board is drawn off it, over the bars and the screen's edge.
        if (cell.Blocker) {
          // On a board 7 wide, a blocker at x = 5 may be 2 wide, ending exactly at the edge, but
          // not 3.
          EXPECT_LE(x + cell.Blocker->width, level->Width()) << x << "," << y;
          EXPECT_LE(y + cell.Blocker->height, level->Height()) << x << "," << y;
        }
      }
    EXPECT_TRUE(entrance);
    Grid::Level::ObjectiveList objectives = level->ComputeObjectives(true);
    EXPECT_FALSE(objectives.empty());
    for (const auto& authored : level->SerializedItemObjectives) {
      // Other kinds of piece are skipped, since only a plain colour has to be among the colours
      // the level drops.
      if (!ExtensionMethods::IsNonRandomColor(authored->Item)) continue;
      EXPECT_NE(std::find(level->AvailableColors.begin(), level->AvailableColors.end(), authored->Item),
                level->AvailableColors.end());
    }
  }
}

TEST_F(LevelManagerTest, ABadLevelListSaysWhy) {
  for (const char* name : {"Data/NoSuchList", "Data/GameTables"}) {
    try {
      scenes::LoadLevelList(*game, name);
      // Reached only when nothing was thrown. Without it, a list that loads by mistake would pass
      // unnoticed.
      ADD_FAILURE() << name;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("Bad level list"), std::string::npos) << e.what();
    }
  }
}

using frametest::GameSceneTest;

TEST_F(GameSceneTest, TheGameSceneHasTheShippedListAndTheQuestColourIsPresent) {
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  ASSERT_TRUE(GameManager::IsInitialized);
  ASSERT_FALSE(game->Levels.empty());
  EXPECT_EQ(game->Levels.front().DataPath, "Level_1_tuto");

  // Quests need a player at level 5 or above. Below that there is no current quest.
  game->Save()->LevelIndex = 5;
  game->QuestManager->Looping = true;
  game->QuestManager->StartingQuests = {
      Quests::Quest(TileItem::Pink, 10, Quests::Reward::AmountReward(Quests::RewardItem::SoftCurrency, 10))};
  // The lists were just replaced, so the current quest has to be chosen again from them.
  game->QuestManager->ResetQuests();
  const Quests::Quest* quest = game->QuestManager->CurrentQuest();
  ASSERT_NE(quest, nullptr);
  const TileItem wanted = quest->Objective.Item;
  ASSERT_EQ(wanted, TileItem::Pink);
  // A level whose colours leave out the quest's.
  nlohmann::json doc = nlohmann::json::parse(*engine::Resources::LoadText("Levels/Level_1_tuto"));
  nlohmann::json colors = nlohmann::json::array();
  // Takes the first three of the values 1 to 6 that are not the quest's colour. Were that colour
  // 2, the result would be 1, 3 and 4.
  for (int c = 1; c <= 6 && colors.size() < 3; ++c)
    if (c != static_cast<int>(wanted)) colors.push_back(c);
  doc["AvailableColors"] = colors;
  // The objective uses one of the three kept colours, so the level does not ask for a piece it
  // cannot drop.
  doc["SerializedItemObjectives"] = nlohmann::json::array({{{"Target", 5}, {"Item", colors[0]}}});
  WriteFile(fs::path(game->DownloadableContentOutPath()) / "NoQuestColour.json", doc.dump());
  game->Levels = {LevelOccurence("NoQuestColour")};
  game->InitLevelView(1);
  const Grid::Level* level = GameManagerLevelsTestAccess::BoardLevel(*game);
  ASSERT_NE(level, nullptr);
  // The file left this colour out, so finding it on the board shows that it was added while the
  // board was being built.
  EXPECT_NE(std::find(level->AvailableColors.begin(), level->AvailableColors.end(), wanted),
            level->AvailableColors.end());
}
