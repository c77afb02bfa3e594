#pragma once
// The kinds of haptic feedback; stored as integers in piece visual templates.

enum class HapticKind {
  SelectionChange = 0,
  ImpactLight = 1,
  ImpactMedium = 2,
  ImpactHeavy = 3,
  Success = 4,
  Warning = 5,
  Failure = 6,
  None = 7,
};
