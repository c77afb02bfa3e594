// Local notification texts; scheduling comes with the notification service.
#include "frame/GameManager.h"

void GameManager::NotificationManager_OnRefreshPushNotification() {}
