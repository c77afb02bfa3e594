#pragma once
// The counts a new player starts with.

struct FirstGameValues {
  int HammerCount = 0;
  int LaserPistolCount = 0;
  int RocketCount = 0;
  int ShuffleCount = 0;
  int RocketPUCount = 0;
  int BombPUCount = 0;
  int DiscoBallPUCount = 0;
  int SoftCurrency = 0;
};
