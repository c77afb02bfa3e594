/*
 * Turns game events into typed analytics parameters and hands them to the service. The resource
 * trackers build a parameter set and pass it to LogAppEvent, which either sends at once or starts
 * a routine that polls the initialized flag and then calls LogAppEvent again. The common
 * parameters are read from the save on the sending pass, so a postponed event carries the values
 * of that later moment. The flag and the service handle are static and shared with the start
 * callback, while the routines need a live component to run on.
 */
#include "frame/TrackingManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/TestReset.h"
#include "engine/Time.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "frame/VarnixParameter.h"

TrackingManager* TrackingManager::_instance = nullptr;
std::atomic<bool> TrackingManager::_initialized{false};
std::shared_ptr<AnalyticsService> TrackingManager::_app;

// Null before Awake and once the component is no longer alive, so callers check the result.
TrackingManager* TrackingManager::Instance() { return engine::Alive(_instance) ? _instance : nullptr; }

void TrackingManager::OnAnalyticsInitialized(std::shared_ptr<AnalyticsService> app) {
  // The handle is stored before the flag, so whoever sees the flag finds the handle.
  _app = std::move(app);
  _initialized.store(true);
}

// The flag drops before the handle, the reverse of the order at start.
void TrackingManager::ResetForTests() {
  _initialized.store(false);
  _app.reset();
}

void TrackingManager::Awake() { _instance = this; }

void TrackingManager::OnDestroy() {
  // Clears the pointer only if it is still this component's; a newer instance that has taken over
  // stays registered.
  if (_instance == this) _instance = nullptr;
}

namespace {

// One "[key, value]" entry per line, with no line break at the end; an empty set gives an empty
// string.
std::string JoinEntries(const AnalyticsParameters& parameters) {
  std::string text;
  for (const auto& [key, value] : parameters.Entries()) {
    if (!text.empty()) text += '\n';
    text += "[" + key + ", " + AnalyticsParameters::Text(value) + "]";
  }
  return text;
}

}  // namespace

void TrackingManager::LogAppEvent(const std::string& eventName, std::optional<AnalyticsParameters> parameters) {
  if (!_initialized.load()) {
    // The parameters move into the routine and this call returns at once; nothing is logged as
    // sent yet.
    StartRoutine(LogAppEventWhenInitialized(eventName, std::move(parameters)));
    return;
  }
  AnalyticsParameters params = parameters ? std::move(*parameters) : AnalyticsParameters();
  // Logged before the common parameters are added, so the line shows just what the caller passed.
  engine::Log::Info(engine::Format("Tracking: Send tracking {0} at {1} with parameters {2}", eventName,
                                   engine::Time::time(), JoinEntries(params)));

  GameManager* game = GameManager::Instance();
  // Without a game or a save the event still goes out, but without the common parameters.
  if (game && game->Save()) {
    ::Save& save = *game->Save();
    params.Set(VarnixParameter::Panel(), save.ABTestPanel);
    // Both ends are cut to local midnight, so this counts calendar days, not spans of 24 hours:
    // installed at 23:00 and sent at 01:00 the next day gives 1.
    const DateTime installDay = save.LocalInstallTime.ToLocalTime().Date();
    const int64_t days = (DateTime::Today().Ticks() - installDay.Ticks()) / TimeSpan::TicksPerDay;
    params.Set(VarnixParameter::DaysSinceInstall(), static_cast<int32_t>(days));
    params.Set(VarnixParameter::SessionIndex(), save.SessionIndex);
    params.Set(VarnixParameter::TotalPlaytime(), save.TotalPlayTime);
    params.Set(VarnixParameter::SessionPlaytime(), save.SessionPlayTime);
  }

  try {
    std::vector<AnalyticsParameter> sent;
    for (const auto& [key, value] : params.Entries()) {
      if (std::holds_alternative<AnalyticsParameters::None>(value)) {
        // An empty value drops the whole event: the throw leaves the loop before LogEvent and is
        // logged below.
        throw std::invalid_argument("Value cannot be null. (Parameter '" + key + "')");
      }
      // Integers widen to 64 bits and floats to double, so the service gets just three kinds of
      // value: int64_t, double and string.
      if (auto* i = std::get_if<int32_t>(&value)) {
        sent.push_back({key, int64_t{*i}});
      } else if (auto* l = std::get_if<int64_t>(&value)) {
        sent.push_back({key, *l});
      } else if (auto* f = std::get_if<float>(&value)) {
        sent.push_back({key, static_cast<double>(*f)});
      } else if (auto* d = std::get_if<double>(&value)) {
        sent.push_back({key, *d});
      } else if (auto* s = std::get_if<std::string>(&value)) {
        sent.push_back({key, *s});
      } else if (auto* b = std::get_if<bool>(&value)) {
        // Booleans travel as the text "True" or "False".
        sent.push_back({key, std::string(*b ? "True" : "False")});
      } else {
        // An unsupported type loses only its own parameter; the rest of the event is still sent.
        engine::Log::Error(engine::Format("Tracking: Unknown parameter type {0}",
                                          std::get<AnalyticsParameters::Unsupported>(value).typeName));
      }
    }
    // The local copy keeps the service alive through the call even if _app is reset meanwhile.
    std::shared_ptr<AnalyticsService> app = _app;
    if (!app) throw std::runtime_error("The analytics service is not available");
    app->LogEvent(eventName, sent);
  } catch (const std::exception& e) {
    // Failures end here as a log line, so tracking an event does not throw these exceptions into
    // game code.
    engine::Log::Error(std::string("Tracking: ") + e.what());
  }
}

// Takes its arguments by value because the routine outlives the call that started it; references
// could dangle after the first wait. It looks at the flag every 0.25 seconds, so an event leaves
// shortly after the service is ready, not at that instant.
engine::Routine TrackingManager::LogAppEventWhenInitialized(std::string eventName,
                                                            std::optional<AnalyticsParameters> parameters) {
  engine::Log::Info(engine::Format("Tracking: Postpone tracking {0} at {1}", eventName, engine::Time::time()));
  while (!_initialized.load()) co_await engine::WaitSeconds{0.25f};
  LogAppEvent(eventName, std::move(parameters));
}

void TrackingManager::TrackResourceGain(const std::string& currencyName, int value, const std::string& context) {
  // A change of zero is no event.
  if (value == 0) return;
  AnalyticsParameters params;
  params.Set(AnalyticsService::PARAMETER_VIRTUAL_CURRENCY_NAME, currencyName);
  params.Set(AnalyticsService::PARAMETER_VALUE, value);
  params.Set(AnalyticsService::PARAMETER_ITEM_NAME, context);
  GameManager* game = GameManager::Instance();
  // The level is fixed now, even if the event is postponed, unlike the common parameters; it is 0
  // without a game or a save.
  params.Set(AnalyticsService::PARAMETER_LEVEL, game && game->Save() ? game->Save()->LevelIndex : 0);
  ExtensionMethods::LogColored(
      engine::Format("Tracking: Track Resource Gain {0} {1} {2}", currencyName, value, context), "green");
  LogAppEvent(AnalyticsService::EVENT_EARN_VIRTUAL_CURRENCY, std::move(params));
}

void TrackingManager::TrackResourceSpend(const std::string& currencyName, int value, const std::string& itemName) {
  if (value == 0) return;
  AnalyticsParameters params;
  params.Set(AnalyticsService::PARAMETER_ITEM_NAME, itemName);
  params.Set(AnalyticsService::PARAMETER_VIRTUAL_CURRENCY_NAME, currencyName);
  params.Set(AnalyticsService::PARAMETER_VALUE, value);
  GameManager* game = GameManager::Instance();
  params.Set(AnalyticsService::PARAMETER_LEVEL, game && game->Save() ? game->Save()->LevelIndex : 0);
  ExtensionMethods::LogColored(
      engine::Format("Tracking: Track Resource Spend {0} {1} {2}", currencyName, value, itemName), "red");
  LogAppEvent(AnalyticsService::EVENT_SPEND_VIRTUAL_CURRENCY, std::move(params));
}

// Both firework directions report as one name. Items outside the listed power-ups log a warning
// and fall back to their enum text.
std::string TrackingManager::FormatPU(Grid::Level::Cell::TileItem item) {
  using TileItem = Grid::Level::Cell::TileItem;
  switch (item) {
    case TileItem::FireworkHPU:
    case TileItem::FireworkVPU: return "Firework";
    case TileItem::BombPU: return "Bomb";
    case TileItem::DiscoBallPU: return "DiscoBall";
    default:
      engine::Log::Warning("This should not happen");
      return Grid::ToString(item);
  }
}

ENGINE_RESET_FOR_TESTS(TrackingManager) { TrackingManager::ResetForTests(); }
