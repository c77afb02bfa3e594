#pragma once
// What a level snapshot keeps of a piece's visual: a text the visual gives and takes back.

#include <optional>
#include <string>

class IItemDataStateManipulator {
 public:
  virtual ~IItemDataStateManipulator() = default;
  // None when the visual has nothing to keep.
  virtual std::optional<std::string> GetState() = 0;
  virtual void RestoreState(const std::optional<std::string>& state) = 0;
};
