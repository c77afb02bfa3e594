#pragma once
// A stored picture as plain data: its size, whether it has alpha, and the name of the text
// resource holding its bytes. Nothing in the game reads it; scripts may.

#include <cstdint>
#include <string>

class NativeImageData {
 public:
  int32_t Width = 0;
  int32_t Height = 0;
  bool HasAlpha = false;
  // The text resource whose bytes are the picture.
  std::string Data;
};
