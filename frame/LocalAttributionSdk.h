#pragma once
// The attribution service on the desktop: an instance per key that counts its connections,
// since there is no install attribution without a store.

#include <string>

enum class AppStoreType { GooglePlay, AppleAppStore, Other };

class LocalAttributionSdk {
 public:
  static LocalAttributionSdk& GetInstance(const std::string& key);

  void SetAppStoreType(AppStoreType type) { _storeType = type; }
  AppStoreType appStoreType() const { return _storeType; }
  // Repeated connections are accepted; each one counts.
  void Connect();
  int connectionCount() const { return _connections; }

  // Every connection of every instance since the last reset.
  static int TotalConnections();
  static void ResetForTests();

 private:
  std::string _key;
  AppStoreType _storeType = AppStoreType::Other;
  int _connections = 0;
};
