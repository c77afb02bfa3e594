/*
 * Runs the boot sequence as a chain of routines. Start launches the consent step, which either
 * goes straight on or ends after showing the popup, whose callback then starts the rest. That rest
 * awaits the analytics start and then loads the game scene. Analytics failures caught on the way
 * are logged and do not stop the game from loading.
 */
#include "frame/WaitForServices.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <random>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/TestReset.h"
#include "engine/Time.h"
#include "engine/canvas/CanvasScaler.h"
#include "frame/LocalAnalyticsApp.h"
#include "frame/PopUpGDPR.h"
#include "frame/TrackingManager.h"

WaitForServices* WaitForServices::_instance = nullptr;

WaitForServices* WaitForServices::Instance() { return _instance; }

// The generator is seeded once, on the first call, and later ids continue its sequence.
std::string WaitForServices::NewGuid() {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  uint64_t high = generator();
  uint64_t low = generator();
  // Version 4, variant 10xx.
  high = (high & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
  // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
  low = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
  // 36 characters and the terminating zero.
  char text[37];
  // The high half fills the first three groups (32, 16 and 16 bits), the low half the last two (16
  // and 48).
  std::snprintf(text, sizeof(text), "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
  return text;
}

void WaitForServices::Awake() {
  _instance = this;
  ScaleCanvas();
}

void WaitForServices::Start() { StartRoutine(WaitForServicesAndInit()); }

void WaitForServices::OnDestroy() {
  // A newer instance that has replaced this one stays registered.
  if (_instance == this) _instance = nullptr;
}

void WaitForServices::HideSplashScreen() {
  if (engine::GameObject* splash = _toDeactivate.Get()) splash->SetActive(false);
}

// Follows the side that is scarcer against 16:9 held upright, about 1.78. A 1080 x 2400 screen has
// ratio 2.22 and matches the width (0); 1536 x 2048 has 1.33 and matches the height (1). An exact
// match leaves the scaler as it was set.
void WaitForServices::ScaleCanvas() {
  engine::CanvasScaler* scaler = _canvasScaler.Get();
  if (!scaler) return;
  float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  if (ratio > REFERENCE_RATIO) {
    scaler->matchWidthOrHeight = 0.f;
  } else if (ratio < REFERENCE_RATIO) {
    scaler->matchWidthOrHeight = 1.f;
  }
}

engine::Routine WaitForServices::WaitForServicesAndInit() {
  if (!Unattended && !engine::Prefs::HasKey(GDPR_KEY)) {
    if (PopUpGDPR* popup = _popUpGDPR.Get()) {
      // This routine ends here instead of waiting; without an accepted popup, neither analytics
      // nor the game scene starts.
      popup->Show([this] { OnConsentAccepted(); });
      co_return;
    }
    // No consent is stored on this path, so the next start comes through here again.
    engine::Log::Error("The boot scene has no consent popup; starting without asking");
  }
  co_await InitAnalyticsAndLoadGame();
}

void WaitForServices::OnConsentAccepted() {
  // Saved before anything else starts, so the answer is kept even if the game closes during
  // loading.
  engine::Prefs::SetInt(GDPR_KEY, 1);
  engine::Prefs::Save();
  StartRoutine(InitAnalyticsAndLoadGame());
}

engine::Routine WaitForServices::InitAnalyticsAndLoadGame() {
  co_await InitAnalytics();
  LoadGameScene();
}

engine::Routine WaitForServices::InitAnalytics() {
  std::string userId;
  // The id is created once and reused on later runs, so the same installation keeps one analytics
  // user.
  if (engine::Prefs::HasKey(USER_ID_KEY)) {
    userId = engine::Prefs::GetString(USER_ID_KEY);
  } else {
    userId = NewGuid();
    engine::Prefs::SetString(USER_ID_KEY, userId);
    engine::Prefs::Save();
  }
  try {
    // The callback owns a copy of the id because it may run on another thread, apart from this
    // routine's locals.
    _analyticsStart = LocalAnalyticsApp::CheckAndFixDependenciesAsync([userId](DependencyStatus status) {
      if (status == DependencyStatus::Available) {
        std::shared_ptr<AnalyticsService> app = LocalAnalyticsApp::DefaultInstance();
        TrackingManager::OnAnalyticsInitialized(app);
        app->SetUserId(userId);
      } else {
        engine::Log::Error(std::string("Could not resolve all analytics dependencies: ") +
                           DependencyStatusName(status));
      }
    }).share();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Analytics start failed: ") + e.what());
    // Ends only this routine; the awaiting one goes on to load the game scene.
    co_return;
  }
  // On the fixed step frames outrun the clock: each one then gives the worker up to its own
  // length of real time, so a run of N frames starts the game as it would in real time.
  co_await engine::WaitUntil{[this] {
    auto patience = engine::Application::usingFixedStep()
                        ? std::chrono::duration<float>(engine::Time::deltaTime())
                        : std::chrono::duration<float>(0.f);
    // Off the fixed step the wait is zero, a plain poll that does not hold up the frame.
    return _analyticsStart.wait_for(patience) == std::future_status::ready;
  }};
  try {
    // The result is empty, but get rethrows an exception stored by the worker, which would
    // otherwise go unnoticed.
    _analyticsStart.get();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Analytics start failed: ") + e.what());
  }
}

void WaitForServices::LoadGameScene() {
  // A game scene that is already there is kept, so it is not loaded twice.
  if (engine::SceneManager::GetSceneByName(GAME_SCENE)) return;
  engine::SceneManager::LoadSceneAsync(GAME_SCENE, engine::LoadSceneMode::Additive);
}

ENGINE_RESET_FOR_TESTS(WaitForServices) { WaitForServices::Unattended = false; }
