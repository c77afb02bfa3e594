/*
 * Brings the game from launch to a playable state, then keeps its save, session and play time
 * current. Start loads the save and begins a routine that waits for the configuration, settles the
 * test panel and calls Init to set up levels, boosts, quests, interface and sound. The save is the
 * state most of this code shares: it is null until LoadSave has run, so the engine callbacks test
 * for it, while the start-up steps use it directly and must stay behind LoadSave. Input blocking
 * is counted, so each block needs its own unblock. Showing and hiding the blur share one tween,
 * which each of them ends before starting its own.
 */
#include "frame/GameManager.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "board/LevelView.h"
#include "config/ConfigManager.h"
#include "engine/Console.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TestReset.h"
#include "engine/Time.h"
#include "engine/tween/TweenManager.h"
#include "frame/BoostController.h"
#include "frame/CurrencyManager.h"
#include "frame/ExtensionMethods.h"
#include "frame/HapticsTrigger.h"
#include "frame/JsonUtils.h"
#include "frame/NotificationManager.h"
#include "frame/QuestManager.h"
#include "frame/SoundManager.h"
#include "frame/TrackingManager.h"
#include "frame/VarnixEvents.h"
#include "frame/Vibrator.h"
#include "frame/WaitForServices.h"
#include "ui/IngameScreen.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/UIController.h"

namespace fs = std::filesystem;

namespace {

// Holds 36 characters, the bound written out in GetRandomUserID; change the two together.
constexpr const char* USER_ID_ALPHABET = "0123456789azertyuiopmlkjhgfdsqwxcvbn";
constexpr double NEW_SESSION_MINUTES = 5;
// The length of the device's plain vibration.
constexpr int64_t ZIB_VIBRATION_MILLISECONDS = 500;

}  // namespace

// Most texts have a bar between two parts, but two have none, so code that splits them has to
// accept both forms.
GameManager::GameManager()
    : RND_NOTIFS{
          "\u2615 Take a break \u2615|You deserve it!",
          "\U0001F343 Pimbos escaped once again \U0001F343|Come help us to catch them!",
          "Wow! You\u2019re here! \U0001F929|Welcome to Tollamer! Let\u2019s have a quick game!",
          "It\u2019s time to slide! \U0001F64B\u200D\u2640\uFE0F|The pimbos need you.",
          "Can you complete all levels? \U0001F9E0",
          "\u2728New challenge!\u2728 |Can you solve the next puzzle? \U0001F9E9",
          "Play now!|New challenges are waiting for you!\U0001F3C5",
          "Tollamer|Time to unwind and relax.\U0001F9D8",
          "Ready to unleash the fun? Let\u2019s play some Tollamer now!",
          "I\u2019ve lost my last brain cell \U0001F92A|How hard can it be?",
          "Only 10% can complete this level!|\U0001F914 Think you are one of them?",
      },
      _startTime(DateTime::UtcNow()) {}

// Returns the remembered manager while it is alive, otherwise searches the scene and remembers
// what it finds. The result is null when the scene has none, so callers have to check it.
GameManager* GameManager::Instance() {
  if (GameManager* current = _instance.Get()) return current;
  _instance.Reset(engine::FindObjectOfType<GameManager>());
  return _instance.Get();
}

void GameManager::ResetStaticsForTests() {
  IsInitialized = false;
  _editorMode = false;
  _instance.Reset();
}

// ---- lifecycle ----

void GameManager::Awake() {
  engine::Time::SetTargetFrameRate(60);
  engine::TweenManager::SetCapacity(500, 500);
  // The newest manager to wake takes the slot, even if another one held it.
  _instance.Reset(this);
  // The matching UnregisterOwner call is in OnDestroy.
  RegisterCommands();
  std::filesystem::path content = std::filesystem::path(engine::Platform::PersistentDataPath()) / "DownloadedContent";
  _downloadableContentPath = content.string();
  _downloadableContentOutPath = (content / "Out").string();
  if (_zib) Vibrator::Service()->Vibrate(ZIB_VIBRATION_MILLISECONDS);
}

void GameManager::Start() {
  if (TrackingManager* tracking = TrackingManager::Instance()) tracking->LogAppEvent("init_started");
  if (NotificationManager* notifications = NotificationManager::Instance()) {
    // The handler captures this, so the token is kept for OnDestroy to unsubscribe before the
    // object goes away.
    _notificationToken = notifications->OnRefreshPushNotification.Subscribe(
        [this] { NotificationManager_OnRefreshPushNotification(); }, this);
  }
  // Has to come before the routine, which uses the save without a null check.
  LoadSave();
  StartRoutine(IWaitForConfigToBeLoaded());
}

void GameManager::Update() {
  if (BoardHasLevel()) _timeInLevel += engine::Time::deltaTime();
}

void GameManager::FixedUpdate() {
  if (!_save) return;
  // These sums live in memory only until the next SaveImmediate writes them.
  _save->TotalPlayTime += engine::Time::fixedDeltaTime();
  _save->SessionPlayTime += engine::Time::fixedDeltaTime();
}

void GameManager::OnApplicationPause(bool paused) {
  if (_save) RefreshSessionStart(paused);
}

void GameManager::OnApplicationQuit() {
  // Quitting is treated as a pause: the time is stamped and the save written, but no new session
  // can begin.
  if (_save) RefreshSessionStart(true);
}

void GameManager::OnDestroy() {
  engine::Console::UnregisterOwner(this);
  if (NotificationManager* notifications = NotificationManager::Instance()) {
    notifications->OnRefreshPushNotification.Unsubscribe(_notificationToken);
  }
  // Only the registered manager clears the slot, so destroying an older one does not wipe out its
  // replacement.
  if (_instance.Unchecked() == this) _instance.Reset();
}

// ---- start-up ----

engine::Routine GameManager::IWaitForConfigToBeLoaded() {
  // The social and product analytics services have no desktop counterpart to start.
  co_await engine::WaitUntil{[] {
    // Looked up again on each poll, because the manager may not exist yet when the wait begins.
    ConfigManager* config = ConfigManager::Instance();
    return config && config->IsLoaded();
  }};
  ConfigManager* config = ConfigManager::Instance();
  // The saved panel goes in and the decided one is stored back. TrackPanel reads it from the save,
  // so it must come after this line.
  _save->ABTestPanel = config->DecidePanel(_save->ABTestPanel);
  TrackPanel();
  config->ApplyPanel(_save->ABTestPanel);
  // Set before Init runs, so the flag says that the configuration is ready, not that start-up is
  // complete.
  IsInitialized = true;

  // At least one new frame has to pass after the flag is set. Content loading that begins in that
  // time is then caught by the second wait, and Init does not start until it ends.
  const int frame = engine::Time::frameCount();
  while (engine::Time::frameCount() <= frame) co_await engine::NextFrame{};
  while (_loadingContent) co_await engine::NextFrame{};

  Init();
  if (WaitForServices* boot = WaitForServices::Instance()) {
    boot->HideSplashScreen();
  }
  RefreshSessionStart(false);
  if (TrackingManager* tracking = TrackingManager::Instance()) tracking->LogAppEvent("init_complete");
}

Grid::LevelView* GameLevelView() {
  GameManager* game = GameManager::Instance();
  return game ? game->LevelView.Get() : nullptr;
}

void GameManager::Init() {
  // Despite its name, FirstLaunch is true once the first launch has been handled.
  if (!_save->FirstLaunch) {
    _save->FirstLaunch = true;
    OnFirstLaunch();
    // Written at once, so that the starting stock is not handed out again if the game closes
    // before the next save.
    SaveImmediate();
  }
  SortLevels();
  if (::BoostController* boosts = BoostController.Get()) boosts->Init();
  if (::QuestManager* quests = QuestManager.Get()) quests->Init();
  if (UIController* ui = UIController::Instance()) ui->Init();
  if (SoundManager* sound = SoundManager::Instance()) sound->Init();
}

void GameManager::OnFirstLaunch() {
  const ::FirstGameValues& values = _firstGameValues;
  // The order must follow BoostName, because the loop below turns each index into that enum.
  _save->Boosts = std::vector<int>{values.HammerCount, values.LaserPistolCount, values.RocketCount, values.ShuffleCount};
  // Each slot gets the count named after its kind: the bomb, the (rocket) firework, the disco ball.
  std::vector<int> stock(3, 0);
  // SlotOf decides the position, so stock needs an entry for each slot it can return for these
  // three kinds.
  stock[_save->SlotOf(TileItem::BombPU)] = values.BombPUCount;
  stock[_save->SlotOf(TileItem::FireworkHPU)] = values.RocketPUCount;
  stock[_save->SlotOf(TileItem::DiscoBallPU)] = values.DiscoBallPUCount;
  _save->PowerUpsInventory = stock;
  _save->PowerUpsInventoryTime = std::vector<DateTime>(3, DateTime::MinValue());
  _save->Coins = values.SoftCurrency;
  _save->AdsUserID = GetRandomUserID(32);
  engine::Log::Info("New ads user id: " + *_save->AdsUserID);

  if (TrackingManager* tracking = TrackingManager::Instance()) {
    for (int i = 0; i < BOOST_COUNT; ++i) {
      tracking->TrackResourceGain(ToString(static_cast<BoostName>(i)), (*_save->Boosts)[i], "First Launch");
    }
  }
}

std::string GameManager::GetRandomUserID(int length) {
  std::string id;
  // A negative length would turn into a huge size in reserve. With the max it simply gives an
  // empty id, as the loop does not run either.
  id.reserve(std::max(length, 0));
  for (int i = 0; i < length; ++i) id += USER_ID_ALPHABET[engine::Random::Range(0, 36)];
  return id;
}

void GameManager::TrackPanel() {
  TrackingManager* tracking = TrackingManager::Instance();
  // Players on the default panel send no panel events at all.
  if (!_save || _save->ABTestPanel == ::Save::DEFAULT_PANEL || !tracking) return;
  tracking->LogAppEvent(VarnixEvents::RefreshPanel());
  // The refresh event goes out on each start-up, the join event only when the panel differs from
  // the last one joined. Remembering it in the save keeps later launches from reporting the same
  // join.
  if (_save->ABTestPanel != _save->joinedABTestPanel) {
    _save->joinedABTestPanel = _save->ABTestPanel;
    tracking->LogAppEvent(VarnixEvents::JoinPanel());
  }
}

void GameManager::RefreshSessionStart(bool pauseStatus) {
  const DateTime now = DateTime::Now();
  DateTime last = _save->LastSessionEvent;
  // now is local time, so a stamp held as UTC has to be converted first; otherwise the gap would
  // be wrong by the time zone offset.
  if (last.Kind() == DateTimeKind::Utc) last = last.ToLocalTime();
  // Pausing stamps the time too, so on return the gap measures the time away. With a last stamp of
  // 10:00, coming back at 10:04 continues the session and at 10:06 starts a new one.
  if (!pauseStatus && last < now.AddMinutes(-NEW_SESSION_MINUTES)) {
    // A save or a script can hold the largest int; the count stops there.
    if (_save->SessionIndex < INT_MAX) _save->SessionIndex += 1;
    _save->SessionPlayTime = 0;
  }
  _save->LastSessionEvent = now;
  SaveImmediate();
}

// ---- save ----

void GameManager::LoadSave() {
  std::optional<::Save> loaded = JsonUtils::LoadJson<::Save>(SaveFile);
  // A save that exists but cannot be read is replaced by a new one at the next write: the
  // player's progress is kept beside it first, the last rejected file only.
  if (!loaded && JsonUtils::DataFileExists(SaveFile)) {
    // With an error code the copy reports failure instead of throwing, so start-up goes on even
    // when the old file cannot be kept.
    std::error_code ec;
    const fs::path rejected = JsonUtils::DataPath(SaveFile + ".bad");
    fs::copy_file(JsonUtils::DataPath(SaveFile), rejected, fs::copy_options::overwrite_existing, ec);
    if (ec)
      engine::Log::Error("The save could not be read, nor kept as " + rejected.string() + ": " + ec.message());
    else
      engine::Log::Warning("The save could not be read; it is kept as " + rejected.string());
  }
  // Whatever happened above, the save is not null from here on.
  _save = loaded ? std::make_shared<::Save>(std::move(*loaded)) : std::make_shared<::Save>();
}

void GameManager::SaveImmediate() {
  if (!_save) return;
  const DateTime now = DateTime::Now();
  // Only a save without an install time gets one, so the moment of the first write is kept from
  // then on.
  if (_save->InstallTime.IsMinValue()) _save->InstallTime = now;
  _save->LastSaveTime = now;
  // A failed write keeps everything in memory; the next save writes it.
  if (!JsonUtils::SaveJson(*_save, SaveFile, false, false)) engine::Log::Error("Could not write the save " + SaveFile);
}

// ---- haptics ----

void GameManager::TriggerHaptics(HapticKind hapticType, bool /*forced*/) {
  // Nothing is enabled before the save is loaded, when the player has switched haptics off, or
  // during instant play.
  HapticsTrigger::Trigger(hapticType, _save && _save->HapticsActive && !Grid::LevelView::InstantPlay,
                          HapticFilterCooldown, _lastHapticTriggerTime);
}

// ---- input blocking and blur ----

void GameManager::BlockAllPlayerInputs() {
  ++_blockInputsCount;
  // Each block is passed on, not just the first, so the true calls match the false calls made by
  // UnblockAllPlayerInputs. After two blocks and one unblock the count is 1 and the input is still
  // held.
  if (UIController* ui = UIController::Instance()) ui->SetBlockClick(true);
  ExtensionMethods::LogColored(engine::Format("Blocked all player inputs. Counter: {0}", _blockInputsCount), "red");
}

void GameManager::UnblockAllPlayerInputs() {
  ExtensionMethods::LogColored(engine::Format("Try unblock all player inputs. Counter: {0}", _blockInputsCount - 1),
                               "yellow");
  // With nothing held there is nothing of ours to release: the click blocker may hold
  // another's request.
  if (_blockInputsCount > 0) {
    if (UIController* ui = UIController::Instance()) ui->SetBlockClick(false);
    --_blockInputsCount;
  }
  if (_blockInputsCount <= 0) {
    _blockInputsCount = 0;
    ExtensionMethods::LogColored("Unblocked all player inputs", "green");
  }
}

void GameManager::ShowBlur() {
  // Must come before the blur is enabled: completing a fade-out that is still running fires its
  // OnComplete, which switches the blur off.
  ExtensionMethods::SafeComplete(_blurTween);
  engine::Ref<::BlurEffect> blur = BlurEffect;
  if (blur) blur->SetEnabled(true);
  BlurEnabled = true;
  // The lambda holds its own reference and tests it on each step, since the effect may be gone
  // before the fade ends.
  _blurTween = engine::TweenManager::Value(0.f, 1.f, 0.2f, [blur](float value) {
                 if (blur) blur->Amount = value;
               }).SetLink(gameObject());
  ShowTopAndBottomPanels(false);
}

void GameManager::HideBlur() {
  // Stops a fade-in still under way, so that two tweens do not write Amount at the same time.
  ExtensionMethods::SafeKill(_blurTween);
  engine::Ref<::BlurEffect> blur = BlurEffect;
  // Changes at once, while the effect itself stays on until the fade has finished.
  BlurEnabled = false;
  _blurTween = engine::TweenManager::Value(1.f, 0.f, 0.2f, [blur](float value) {
                 if (blur) blur->Amount = value;
               })
                   .OnComplete([blur] {
                     if (blur) blur->SetEnabled(false);
                   })
                   .SetLink(gameObject());
  ShowTopAndBottomPanels(true);
}

void GameManager::ShowTopAndBottomPanels(bool show) {
  UIController* ui = UIController::Instance();
  if (UI::IngameScreen* screen = ui ? ui->InGameScreen() : nullptr) screen->ShowTopAndBottomPanels(show);
}

void GameManager::EnableBlur(bool /*enabled*/, float amount) {
  if (::BlurEffect* blur = BlurEffect.Get()) {
    blur->SetEnabled(true);
    blur->Amount = amount;
  }
}

// ---- timed helpers ----

engine::Routine GameManager::EndOfFrameRoutine(std::function<void()> action) {
  // The action is a by-value parameter, so it is kept in the coroutine's frame and outlives the
  // caller's copy during the wait.
  co_await engine::WaitEndOfFrame{};
  if (action) action();
}

engine::Routine GameManager::ConditionRoutine(std::function<bool()> condition, std::function<void()> callback) {
  // A missing condition counts as already met, so the callback still runs.
  if (!condition) condition = [] { return true; };
  // Named: g++ 12 destroys a temporary awaitable twice when its condition holds objects.
  engine::WaitUntil wait{std::move(condition)};
  co_await wait;
  if (callback) callback();
}

engine::RoutineHandle GameManager::WaitForEndOfFrameAndDo(std::function<void()> action) {
  return StartRoutine(EndOfFrameRoutine(std::move(action)));
}

engine::RoutineHandle GameManager::WaitForConditionAndDo(std::function<bool()> condition,
                                                         std::function<void()> callback) {
  return StartRoutine(ConditionRoutine(std::move(condition), std::move(callback)));
}

// ---- debug commands and their helpers ----

void GameManager::AddCoins(int coins) {
  if (::CurrencyManager* currency = CurrencyManager.Get()) currency->AddSoftCurrency(coins);
}

void GameManager::AddPowerUpInInventory(TileItem powerUp, int amount) {
  if (_save) _save->AddPowerUp(powerUp, amount);
}

void GameManager::AddPowerUpMinutesInInventory(TileItem powerUp, float minutes) {
  // The float argument selects the overload that takes minutes; an int would select the one that
  // adds a number of items, as in AddPowerUpInInventory.
  if (_save) _save->AddPowerUp(powerUp, minutes);
}

bool GameManager::TryAskPushNotifications(bool /*force*/) { return false; }

ENGINE_RESET_FOR_TESTS(GameManager) { GameManager::ResetStaticsForTests(); }
