/*
 * Start and the return from a pause share one path, AttributionConnect, which stops with a warning
 * when there is no game manager or key. ParseMultiplePointVersion stands apart from the connection
 * and uses none of its state.
 */
#include "frame/InitAttribution.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Format.h"
#include "engine/Log.h"
#include "frame/GameManager.h"
#include "frame/LocalAttributionSdk.h"

void InitAttribution::Start() { AttributionConnect(); }

void InitAttribution::OnApplicationPause(bool paused) {
  if (!paused) AttributionConnect();
}

void InitAttribution::AttributionConnect() {
  GameManager* game = GameManager::Instance();
  if (!game || game->AttributionSDKKey.empty()) {
    engine::Log::Warning("Attribution SDK key is not set; skipping the attribution initialisation");
    return;
  }
  LocalAttributionSdk& sdk = LocalAttributionSdk::GetInstance(game->AttributionSDKKey);
  // The store type is set before connecting, so that it is in place when the connection starts.
  sdk.SetAppStoreType(AppStoreType::GooglePlay);
  sdk.Connect();
}

float InitAttribution::ParseMultiplePointVersion(const std::string& version) {
  auto dots = std::count(version.begin(), version.end(), '.');
  engine::Log::Info("Found some '.' " + std::to_string(dots));
  // Without a dot, find gives npos and the whole text is kept.
  std::string rest = version.substr(0, version.find('.'));
  engine::Log::Info("Try to parse" + rest);
  float value = 0.f;
  if (!rest.empty()) {
    char* end = nullptr;
    float parsed = std::strtof(rest.c_str(), &end);
    // The number must fill the whole part: "12b" stops at the b and gives 0.
    if (end == rest.c_str() + rest.size()) value = parsed;
  }
  engine::Log::Info("Parsed version is " + engine::ToString(value));
  return value;
}
