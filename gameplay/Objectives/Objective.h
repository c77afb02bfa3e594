#pragma once
// An objective that takes reports of one class.

#include <stdexcept>
#include <typeinfo>

#include "gameplay/Objectives/ObjectiveBase.h"
#include "gameplay/Objectives/ObjectiveReport.h"

namespace Objectives {

template <class T>
class Objective : public ObjectiveBase {
 public:
  // The manager hands over only reports of class T; any other is a programming error.
  void Report(const ObjectiveReport& report) override {
    if (typeid(report) != typeid(T)) throw std::invalid_argument("Report of another class");
    const auto& typed = static_cast<const T&>(report);
    if (CheckReportValidity(typed)) Increment(typed.Value);
  }

  virtual bool CheckReportValidity(const T& report) const = 0;

 protected:
  explicit Objective(int target) : ObjectiveBase(typeid(T), target) {}
  explicit Objective(const ObjectiveBase& objective) : ObjectiveBase(objective) {}
};

}  // namespace Objectives
