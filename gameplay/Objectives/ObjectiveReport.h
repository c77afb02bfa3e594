#pragma once
// What the board sends to the objectives when it destroys a piece or clears a surface.

namespace Objectives {

class ObjectiveReport {
 public:
  explicit ObjectiveReport(int value) : Value(value) {}
  virtual ~ObjectiveReport() = default;

  int Value = 0;
};

}  // namespace Objectives
