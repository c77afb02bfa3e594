#pragma once
// The ad unit ids of one store; an empty id means that format is not used.

#include <string>

struct AdUnits {
  std::string RewardedAdUnit;
  std::string InterstitialAdUnit;
  std::string BannerAdUnit;
};
