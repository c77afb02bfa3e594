#pragma once
// The game scene's manager: owns the save and the data tables, runs the start-up sequence,
// keeps sessions and play time, blocks input, fades the blur and registers the debug commands.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Level.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "frame/ApparitionValues.h"
#include "frame/BlurEffect.h"
#include "frame/AnalyticsParameters.h"
#include "frame/ComboItemData.h"
#include "frame/DateTime.h"
#include "frame/FirstGameValues.h"
#include "frame/HapticKind.h"
#include "frame/ItemTypeData.h"
#include "frame/LevelOccurence.h"
#include "frame/Save.h"
#include "frame/SurfaceTypeData.h"

class BoostController;
class CurrencyManager;
class QuestManager;
namespace UI {
class RuzizAdodedIvoriva;
}
namespace Grid {
class CellView;
class LevelView;
}

class GameManager : public engine::Component {
  ENGINE_COMPONENT(GameManager)
  friend struct GameManagerTestAccess;
  friend struct GameManagerLevelsTestAccess;

 public:
  using TileItem = Grid::Level::Cell::TileItem;
  using SurfaceGPE = Grid::Level::Cell::SurfaceGPE;
  using TileColor = Grid::Level::Cell::TileColor;

  // One entry of the power-ups earned by path length.
  struct PowerUpData {
    int MatchCount = 0;
    std::vector<TileItem> PowerUp;
  };

  // ---- references and editor data (set by the scene) ----
  engine::Ref<::QuestManager> QuestManager;
  engine::Ref<::CurrencyManager> CurrencyManager;
  engine::Ref<::BoostController> BoostController;
  engine::Ref<UI::RuzizAdodedIvoriva> RuzizAdodedIvoriva;
  float NextLevelTransitionDuration = 0.2f;
  std::vector<Grid::ItemTypeData> Items;
  std::vector<Grid::ComboItemData> Combos;
  std::vector<Grid::Level::Cell::TileColorDefinition> TileColors;
  // The ease of a sprite visual's click wiggle on its way back to rest.
  engine::Curve ItemWiggleCurve;
  Grid::ItemTypeData EmptyItem;
  std::vector<Grid::SurfaceTypeData> Surfaces;
  engine::Ref<Grid::LevelView> LevelView;
  std::string SaveFile = "save.json";
  engine::Ref<engine::GameObject> DefaultSpriteVisualTemplate;
  bool UseItemPools = true;
  std::string ConfigUrl;
  std::string ConfigCacheFile;
  std::string AttributionSDKKey;
  int SecondsBetweenInterstitials = 60;
  int SecondsBeforeFirstInterstitial = 60;
  bool UseBanners = false;
  float RatingInitialMinutes = 15;
  float RatingMinRuningMinutes = 3;
  float RatingIntervalHours = 24;
  int RatingMinLevel = 10;
  bool UseAndroidNativeReview = true;
  std::string AndroidPlayStoreURL;
  std::vector<int> FavoredColorAddedPercent{0, 0, 0, 5, 10, 20};
  int FirstRetryPrice = 100;
  int SecondRetryPrice = 200;
  int FirstRetryMoves = 5;
  int SecondRetryMoves = 10;
  float HapticFilterCooldown = 0.01f;
  // Local notifications: their colour (a build setting) and the texts drawn for them.
  engine::Color AndroidNotifsColor = engine::Color::white;
  std::vector<std::string> RND_NOTIFS;
  engine::Ref<::BlurEffect> BlurEffect;
  bool BlurEnabled = false;
  // The levels in play order; replaced as a whole by downloaded content.
  std::vector<LevelOccurence> Levels;

  // Set once the A/B panel is applied at start-up; never cleared.
  static inline bool IsInitialized = false;

  GameManager();

  // The stored instance while its object lives, else the scene's first GameManager (stored).
  static GameManager* Instance();
  static bool EditorMode() { return _editorMode; }
  static void SetEditorMode(bool value) { _editorMode = value; }
  // Back to a fresh process's statics (tests).
  static void ResetStaticsForTests();

  // ---- lifecycle ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // ---- start-up ----
  engine::Routine IWaitForConfigToBeLoaded();
  void Init();
  void OnFirstLaunch();
  static std::string GetRandomUserID(int length);
  void TrackPanel();
  void RefreshSessionStart(bool pauseStatus);

  // ---- save ----
  ::Save* Save() const { return _save.get(); }
  void LoadSave();
  void SaveImmediate();

  // ---- state read by the board and the interface ----
  bool IsLevelReady() const { return _isLevelReady; }
  bool BlockInputs() const { return _blockInputsCount > 0; }
  bool InTuto() const { return _inTuto; }
  void SetInTuto(bool value) { _inTuto = value; }
  bool EditorChangeLevel() const { return _editorChangeLevel; }
  void SetEditorChangeLevel(bool value) { _editorChangeLevel = value; }
  float LevelplayTime() const { return _timeInLevel; }
  const ::FirstGameValues& FirstGameValues() const { return _firstGameValues; }
  void SetFirstGameValues(const ::FirstGameValues& values) { _firstGameValues = values; }
  const std::string& DownloadableContentPath() const { return _downloadableContentPath; }
  const std::string& DownloadableContentOutPath() const { return _downloadableContentOutPath; }
  const DateTime& StartTime() const { return _startTime; }

  // ---- input blocking and blur ----
  void BlockAllPlayerInputs();
  void UnblockAllPlayerInputs();
  void ShowBlur();
  void HideBlur();
  void EnableBlur(bool enabled, float amount);

  // ---- haptics ----
  // The kind's vibration, behind the player's setting and the cooldown; `forced` is not read.
  void TriggerHaptics(HapticKind hapticType, bool forced);

  // ---- timed helpers (stop with this component) ----
  engine::RoutineHandle WaitForEndOfFrameAndDo(std::function<void()> action);
  engine::RoutineHandle WaitForConditionAndDo(std::function<bool()> condition, std::function<void()> callback);

  // ---- data tables ----
  const Grid::ItemTypeData& GetItemData(TileItem startItem) const;
  const Grid::SurfaceTypeData& GetSurfaceData(SurfaceGPE startSurface) const;
  // The position of the first entry pairing the two kinds in either order, or -1.
  int GetCombo(TileItem first, TileItem second, const Grid::ComboItemData*& combo) const;
  const Grid::Level::Cell::TileColorDefinition& GetTileColor(TileColor color) const;
  std::shared_ptr<engine::Sprite> GetSpriteForTileColor(TileColor color) const;
  // The last entry in list order whose MatchCount the path reaches; one of its power-ups.
  std::optional<TileItem> GetPowerUpForMatchCount(int matchCount) const;
  const std::vector<PowerUpData>& PowerUps() const { return _powerUps; }
  void SetPowerUps(std::vector<PowerUpData> powerUps) { _powerUps = std::move(powerUps); }

  // ---- the level's road: entry, exit, progress and its analytics ----
  // Builds the board of the saved level at the origin and parks it off-screen to the right;
  // with nextLevel, after sliding the current board out to the left.
  void LoadLevel(bool nextLevel);
  void LoadLevel(const char*) = delete;  // a file path goes to LoadLevel(std::string)
  // The level starts: its start event (not after a level command) and the board slides in.
  void PlayLevel();
  // Retry: the level ends as a failure and is built again.
  void ReloadLevel();
  // The level is won: its end event, then the next level becomes current. Not saved here.
  void OnLevelCompleted();
  void OnLevelFailed();
  void SetLevelOutOfScreen();
  void LevelEnterScreen(float duration, float delay);
  void OnLevelEnterOnScreen();
  // The board came to rest: at most one introduction or tutorial, then the pre-level power-ups.
  void OnAfterLevelScreen();
  void TrackLevelStart();
  void TrackEndGame(bool success);
  void AddLevelContext(AnalyticsParameters& parameters) const;
  bool RefreshGamePlayTuto(int moveIndex);
  const ::TutoGameplay* TutoGameplay() const { return _tutoGameplay ? &*_tutoGameplay : nullptr; }
  ::ApparitionValues* ApparitionValues() const { return _apparitionValues.get(); }
  void SetApparitionValues(std::shared_ptr<::ApparitionValues> values) { _apparitionValues = std::move(values); }
  // The pre-level power-ups chosen in the pre-level popup, placed when the level starts.
  void AddPregamePUs(const std::vector<TileItem>& powerUps, const std::string& names, const std::string& modes,
                     int count);
  void PlacePregamePUs();
  // Places what it can and removes the placed entries from the list.
  void PlacePregamePUsOnRandomCellsIfPossible(std::vector<TileItem>& powerUps);
  // The leftovers, once the board has rested a few frames.
  void TryPlaceLeftoversPregamePUs();
  // One power-up's flight onto a cell's piece; the seconds until it has landed.
  float TweenPUToCell(TileItem pu, Grid::CellView* cell, int index, int max);
  // Backs off from `end` first, then dives onto it.
  static void FlyWithPath(engine::Transform* tr, engine::Vector3 start, engine::Vector3 end, float duration,
                          std::function<void()> onComplete);
  static float GetMoveDurationWithConstantSpeed(engine::Vector3 start, engine::Vector3 end, float constantSpeed);
  std::vector<TileItem> PregamePUs() const { return _pregamePUs.value_or(std::vector<TileItem>{}); }
  bool LeftoversPregamePUsNotPlaced() const { return _leftoversPregamePUs && !_leftoversPregamePUs->empty(); }

  // ---- level list and level loading ----
  // Builds the second loop: the list without its "tuto" levels.
  void SortLevels();
  // The entry of a 1-based index (the second loop past the list's end) and its JSON text:
  // a downloaded file first, then the resource "Levels/<DataPath>"; none when neither exists.
  std::optional<std::string> LoadLevelJson(int idx, LevelOccurence& levelOccurence) const;
  // The first 24 upper-case hexadecimal digits of the text's SHA-256.
  static std::string LevelHash(const std::string& Json);
  static std::string SHA256(const std::string& text);
  void RefreshLevelNameAndHash();
  void InitLevelView(int idx);
  void SetLevelIndex(int level);
  // Builds the board from a level file outside the list; the list, index and save stay.
  void LoadLevel(const std::string& filePath);
  // The 1-based position of the first entry with that DataPath, or 0.
  int GetLevelIndex(const std::string& levelName) const;
  bool InFirstLoop() const;
  // Whether "<dataPath>.json" is among the downloaded level files.
  bool LevelExists(const std::string& dataPath) const;
  void CopyLevelsAsScriptListToClipboard() const;
  void CopyLevelsAsSpreadsheetToClipboard() const;
  const std::string& CurrentLevelFile() const { return _currentLevelFile; }
  const std::string& CurrentLevelHash() const { return _currentLevelHash; }

  // ---- downloaded level content ----
  // For configuration scripts: downloads the archive unless it is already there, then swaps in
  // the entries whose files are present. Start-up waits until it has ended.
  void LoadLevelContent(std::vector<LevelOccurence> levels, const std::string& contentZip);
  void DownloadLevelZip(const std::string& contentZip, std::function<void()> successCallback);
  engine::Routine DownloadFile(std::string url, std::string path, std::function<void(bool)> onCompleteAction);
  // Drops the entries without a downloaded file, then takes the rest unless none is left.
  void ReplaceLevels(std::vector<LevelOccurence>& levels);
  static void CheckOrCreateDirectory(const std::string& directory);
  // ConfigUrl up to, without, its last "/"; empty when it has none.
  std::string ConfigBaseUrl() const;
  bool LoadingContent() const { return _loadingContent; }

  // ---- rating request ----
  // The main menu's hook: the rating popup when its rules allow.
  void TryShowCascade();
  // Whether the popup opened: forced, or installed a while ago, played a while in this run, not
  // asked for a day, not yet accepted for this version, online and far enough in the levels.
  bool TryShowingRating(bool force);
  void ForceShowRating();
  void TestAndroidNativeReview();
  // The store's review flow; its failure opens the store page.
  engine::Routine AndroidNativeReview();
  void TrackPopup(const std::string& popup, bool accepted);

  // ---- notifications (filled in with local notifications) ----
  void NotificationManager_OnRefreshPushNotification();

  // ---- debug commands and their helpers ----
  void AddCoins(int coins);
  void AddPowerUpInInventory(TileItem powerUp, int amount);
  void AddPowerUpMinutesInInventory(TileItem powerUp, float minutes);
  bool TryAskPushNotifications(bool force);
  void OpenConsole() {}
  static std::vector<std::string> PregamePUsList() { return {"FireworkHPU", "BombPU", "DiscoBallPU"}; }

 private:
  void RegisterCommands();
  // Whether the board has a level loaded (its play time runs then).
  bool BoardHasLevel() const;
  // The board's side of the level debug commands.
  void NewBoardLevel(int w, int h);
  void ResizeBoardLevel(int newW, int newH);
  void EndBoardLevel(bool completed);
  // Where the board takes a built level; the board view picks it up from here.
  void LoadOnBoard(std::shared_ptr<Grid::Level> level, int nbMoves, int seed, Grid::LevelDifficulty difficulty);
  // The entry of a 1-based index, or none when the list (or the second loop) is empty.
  const LevelOccurence* LevelEntry(int idx) const;
  // A downloaded file's path when the name stays inside the content folder.
  std::optional<std::string> DownloadedLevelPath(const std::string& dataPath) const;
  engine::Routine EndOfFrameRoutine(std::function<void()> action);
  engine::Routine ConditionRoutine(std::function<bool()> condition, std::function<void()> callback);
  // A yes to the rating popup: the review flow, or the store page when it is switched off.
  void StartReview();
  // The in-level screen's top and boost bars, hidden while a blur is shown.
  void ShowTopAndBottomPanels(bool show);
  // The saved index moved by `delta`, kept within 1 and the largest index.
  int LevelIndexPlus(int delta) const;

  static inline engine::Ref<GameManager> _instance;
  static inline bool _editorMode = false;

  std::vector<PowerUpData> _powerUps;
  bool _isLevelReady = false;
  ::FirstGameValues _firstGameValues;
  std::string _downloadableContentPath;
  std::string _downloadableContentOutPath;
  DateTime _startTime;
  std::shared_ptr<::Save> _save;
  bool _editorChangeLevel = false;
  bool _loadingContent = false;
  float _timeInLevel = 0;
  engine::Tween _blurTween;
  bool _inTuto = false;
  int _blockInputsCount = 0;
  float _lastHapticTriggerTime = 0;
  // Debug: the phone vibrates once when the manager is created.
  bool _zib = false;
  engine::EventToken _notificationToken;
  std::vector<LevelOccurence> _secondLooplevels;
  std::string _currentLevelFile;
  std::string _currentLevelHash;
  std::shared_ptr<::ApparitionValues> _apparitionValues = std::make_shared<::ApparitionValues>();
  std::optional<::TutoGameplay> _tutoGameplay;
  // None while nothing is queued; an empty choice still queues an empty list.
  std::optional<std::vector<TileItem>> _pregamePUs;
  std::optional<std::vector<TileItem>> _leftoversPregamePUs;
  std::string _pregamePUsNames;
  std::string _pregamePUsModes;
  int _quantityPreGamePUsCount = 0;
  // The level last handed to the board, with the board's arguments.
  std::shared_ptr<Grid::Level> _boardLevel;
  int _boardMoves = 0;
  Grid::LevelDifficulty _boardDifficulty = Grid::LevelDifficulty::Easy;
};

// The game manager's board, or null before the game scene or without a board.
Grid::LevelView* GameLevelView();
