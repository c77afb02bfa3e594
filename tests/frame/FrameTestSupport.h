#pragma once
// A fresh data folder and a fixed time zone for each test of the frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "tests/support/DataFolder.h"
#include "engine/Platform.h"
#include "frame/DateTime.h"

namespace frametest {

// Central European rules, written out so that no time-zone database is needed.
inline constexpr const char* TEST_TZ = "CET-1CEST,M3.5.0,M10.5.0/3";

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", TEST_TZ, 1);
    tzset();
    _dir = UseNewDataFolder("frame");
  }
  void TearDown() override {
    DateTime::SetClock(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  // Freezes the clock at a UTC moment.
  void SetUtcNow(DateTime utc) {
    DateTime::SetClock([this] { return _now; });
    _now = utc;
  }
  void AdvanceMinutes(double minutes) { _now = _now.AddMinutes(minutes); }
  std::filesystem::path Dir() const { return _dir; }

 private:
  std::filesystem::path _dir;
  DateTime _now;
};

}  // namespace frametest
