#pragma once

#include <cmath>

namespace Utility {

// A·x² + B·x + C.
struct Polynomial {
  float A = 0;
  float B = 0;
  float C = 0;

  Polynomial() = default;
  Polynomial(float a, float b, float c) : A(a), B(b), C(c) {}

  float Evaluate(float x) const { return A * x * x + B * x + C; }
  // Rounded toward negative infinity.
  int Evaluate(int x) const { return static_cast<int>(std::floor(Evaluate(static_cast<float>(x)))); }
};

}  // namespace Utility
