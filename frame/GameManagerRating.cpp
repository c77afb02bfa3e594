// The rating request; the popup and the store review come with their own work.
#include "frame/GameManager.h"

bool GameManager::TryShowingRating(bool /*force*/) { return false; }

void GameManager::TestAndroidNativeReview() {}
