// Plans the local notifications each time the notification manager refreshes them.
#include <set>

#include "engine/Log.h"
#include "engine/Random.h"
#include "frame/DateTime.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "frame/NotificationManager.h"

void GameManager::NotificationManager_OnRefreshPushNotification() {
  if (RND_NOTIFS.empty()) {
    engine::Log::Warning("No notification texts to plan");
    return;
  }
  NotificationManager::ScheduleNotification(ExtensionMethods::RandomItem(RND_NOTIFS), DateTime::Now().AddHours(2), false);

  const DateTime tomorrow = DateTime::Today().AddDays(1);
  const DateTime t1 = tomorrow.AddHours(engine::Random::Range(9.5f, 13.f));
  const DateTime t2 = tomorrow.AddHours(engine::Random::Range(15.f, 20.5f));
  const std::string a = ExtensionMethods::RandomItem(RND_NOTIFS);
  std::string b = a;
  // Drawing until the second text differs would never end with fewer than two distinct
  // texts (a script can replace the list); the two daily notifications then share the text.
  if (std::set<std::string>(RND_NOTIFS.begin(), RND_NOTIFS.end()).size() >= 2) {
    while (b == a) b = ExtensionMethods::RandomItem(RND_NOTIFS);
  }
  NotificationManager::ScheduleNotification(a, t1, true);
  NotificationManager::ScheduleNotification(b, t2, true);
}
