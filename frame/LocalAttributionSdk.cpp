/*
 * Keeps one instance per key in a process-wide map and counts connections twice, per instance and
 * in a total shared by them all. GetInstance creates an instance on first use, and ResetForTests
 * drops instances and total together.
 */
#include "frame/LocalAttributionSdk.h"

#include <map>

#include "engine/Log.h"
#include "engine/TestReset.h"

namespace {

std::map<std::string, LocalAttributionSdk>& Instances() {
  static std::map<std::string, LocalAttributionSdk> instances;
  return instances;
}

int totalConnections = 0;

}  // namespace

LocalAttributionSdk& LocalAttributionSdk::GetInstance(const std::string& key) {
  // Map entries do not move when others are added, so the returned reference holds until
  // ResetForTests clears the map.
  LocalAttributionSdk& sdk = Instances()[key];
  sdk._key = key;
  return sdk;
}

void LocalAttributionSdk::Connect() {
  ++_connections;
  ++totalConnections;
  // The key stays out of the log.
  engine::Log::Debug("Attribution: connected");
}

int LocalAttributionSdk::TotalConnections() { return totalConnections; }

void LocalAttributionSdk::ResetForTests() {
  Instances().clear();
  totalConnections = 0;
}

ENGINE_RESET_FOR_TESTS(LocalAttributionSdk) { LocalAttributionSdk::ResetForTests(); }
