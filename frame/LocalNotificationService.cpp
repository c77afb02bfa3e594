/*
 * Keeps planned and displayed notifications in memory and mirrors both lists to a JSON file. The
 * public calls that use the lists go through Load first, which reads the file only when the data
 * folder has changed, and those that change them end in Store, which rewrites the whole file.
 * Channels live in memory only and must be registered again in each run.
 */
#include "frame/LocalNotificationService.h"

#include "engine/JsonDepth.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "frame/JsonUtils.h"

namespace {

using nlohmann::json;

json ToJson(const GameNotification& n) {
  json j;
  j["title"] = n.Title;
  j["text"] = n.Text;
  j["intent"] = n.IntentData;
  j["icon"] = n.SmallIcon;
  j["color"] = {n.Color.r, n.Color.g, n.Color.b, n.Color.a};
  j["fireTime"] = n.FireTime.ToIsoString();
  if (n.RepeatInterval) {
    j["repeatSeconds"] = n.RepeatInterval->TotalSeconds();
  } else {
    j["repeatSeconds"] = nullptr;
  }
  return j;
}

// Title, text and fire time are required and throw when absent or malformed; the other fields fall
// back to defaults. Load catches the exception.
GameNotification FromJson(const json& j) {
  GameNotification n;
  n.Title = j.at("title").get<std::string>();
  n.Text = j.at("text").get<std::string>();
  n.IntentData = j.value("intent", std::string());
  n.SmallIcon = j.value("icon", std::string());
  if (j.contains("color") && j["color"].is_array() && j["color"].size() == 4) {
    const json& c = j["color"];
    n.Color = engine::Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>());
  }
  std::optional<DateTime> fire = DateTime::ParseIso(j.at("fireTime").get<std::string>());
  if (!fire) throw std::runtime_error("bad fire time");
  // ShowDue compares fire times with local time, so the parsed time is converted here.
  n.FireTime = fire->ToLocalTime();
  if (j.contains("repeatSeconds") && j["repeatSeconds"].is_number()) {
    n.RepeatInterval = TimeSpan::FromSeconds(j["repeatSeconds"].get<double>());
  }
  return n;
}

// A missing key gives an empty list, while one bad item throws and so costs the whole file's plan.
std::vector<GameNotification> ListFrom(const json& root, const char* key) {
  std::vector<GameNotification> list;
  if (!root.contains(key)) return list;
  for (const json& item : root.at(key)) list.push_back(FromJson(item));
  return list;
}

}  // namespace

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
  auto same = [&](const NotificationChannel& c) { return c.Id == channel.Id; };
  // Registering an id again replaces the earlier channel, so ids stay unique.
  _channels.erase(std::remove_if(_channels.begin(), _channels.end(), same), _channels.end());
  _channels.push_back(channel);
}

void LocalNotificationService::SendNotification(const GameNotification& notification, const std::string& channelId) {
  // Without this, Store would overwrite a plan saved by an earlier run with this one notification.
  Load();
  bool known = std::any_of(_channels.begin(), _channels.end(),
                           [&](const NotificationChannel& c) { return c.Id == channelId; });
  // An unknown channel only warns; the notification is planned all the same.
  if (!known) engine::Log::Warning("Notification channel not registered: " + channelId);
  _planned.push_back(notification);
  Store();
}

void LocalNotificationService::CancelAllNotifications() {
  Load();
  // With nothing to cancel the file is left untouched.
  if (_planned.empty() && _displayed.empty()) return;
  _planned.clear();
  _displayed.clear();
  Store();
}

void LocalNotificationService::ShowDue(const DateTime& localNow) {
  Load();
  bool changed = false;
  // The index advances only when the entry stays in the plan, because erasing moves the next one
  // into its place.
  for (size_t i = 0; i < _planned.size();) {
    GameNotification& n = _planned[i];
    if (n.FireTime > localNow) {
      ++i;
      continue;
    }
    engine::Log::Info("Notification: " + n.Title + " | " + n.Text);
    // Copied before the fire time moves on or the entry is erased, so the displayed record keeps
    // the time that came due.
    _displayed.push_back(n);
    changed = true;
    if (n.RepeatInterval && n.RepeatInterval->Ticks > 0) {
      // Missed firings while the game was closed are not shown one by one.
      int64_t step = n.RepeatInterval->Ticks;
      // Whole intervals passed, plus one, gives the first firing strictly after now. Due at 10:00
      // daily and seen three days later at 12:00: 74 h / 24 h is 3, plus 1 is 4, so it moves to
      // 10:00 on the fourth day. A zero or negative interval never gets here, which keeps the
      // division valid.
      int64_t behind = (localNow - n.FireTime).Ticks / step + 1;
      n.FireTime = n.FireTime + TimeSpan(behind * step);
      ++i;
    } else {
      _planned.erase(_planned.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (changed) Store();
}

const std::vector<GameNotification>& LocalNotificationService::Planned() {
  Load();
  return _planned;
}

const std::vector<GameNotification>& LocalNotificationService::Displayed() {
  Load();
  return _displayed;
}

void LocalNotificationService::Load() {
  // Asked every frame: the folder is compared before a path is built.
  const std::string folder = engine::Platform::PersistentDataPath();
  if (folder == _loadedFolder) return;
  std::string path = JsonUtils::DataPath(_fileName).string();
  // Recorded before the read, so a missing or damaged file is not tried again every frame.
  _loadedFolder = folder;
  _planned.clear();
  _displayed.clear();
  std::optional<std::string> text = engine::Platform::ReadFile(path);
  if (!text) return;
  try {
    json root = json::parse(*text);
    if (engine::NestedDeeperThan(root, engine::MAX_JSON_DEPTH)) throw std::runtime_error("nested too deeply");
    _planned = ListFrom(root, "planned");
    _displayed = ListFrom(root, "displayed");
  } catch (const std::exception& e) {
    // A damaged plan is dropped: the next pause plans again from scratch.
    engine::Log::Warning("Could not read " + _fileName + ": " + e.what());
    _planned.clear();
    _displayed.clear();
  }
}

void LocalNotificationService::Store() {
  json root;
  root["planned"] = json::array();
  root["displayed"] = json::array();
  for (const auto& n : _planned) root["planned"].push_back(ToJson(n));
  for (const auto& n : _displayed) root["displayed"].push_back(ToJson(n));
  // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
  // throw and nothing would be saved.
  engine::Platform::WriteFileAtomic(JsonUtils::DataPath(_fileName),
                                    root.dump(-1, ' ', false, json::error_handler_t::replace));
}
