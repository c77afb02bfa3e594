#pragma once
// Full-frame blurs behind popups. BoxBlur is the exact filter: two passes of a box of 2r+1
// pixels each way, which costs tens of milliseconds on a phone-sized frame. Apply gives nearly
// the same picture for a small part of that: the frame averaged down by a factor that grows with
// the radius, box-blurred there with a radius giving about the same spread, and scaled back up
// bilinearly. Pixels are 32-bit words of four 8-bit channels, in any channel order.

#include <cstdint>
#include <vector>

namespace engine::sdl {

class BlurFilter {
 public:
  // Without `vectorised`, every pass takes its one-pixel-at-a-time form (the vector forms are
  // checked against it).
  explicit BlurFilter(bool vectorised = true) : _vectorised(vectorised) {}

  static void BoxBlur(std::vector<unsigned char>& rgba, int width, int height, int radius);

  // out receives width x height pixels; pixels and out must not overlap.
  void Apply(const std::uint32_t* pixels, int width, int height, int radius, std::vector<std::uint32_t>& out);

  // The factor the frame is shrunk by for a radius, and the radius used at that size.
  static int ScaleFor(int radius);
  static int ScaledRadius(int radius, int scale);

 private:
  void Downsample(const std::uint32_t* pixels, int width, int height, int scale);
  void BlurLow(int radius);
  // The box passes on whole columns of 16-bit lane sums, rows done as columns of the transposed
  // picture; false where the sums or the means do not fit that form.
  bool BlurLowColumns(int radius);
  void Upsample(int width, int height, int scale, std::vector<std::uint32_t>& out);
  // One row of the low picture, lerped between two low rows, grown to width pixels.
  void UpsampleRow(const std::uint32_t* row, std::uint32_t* dst, int width) const;
  // Where each output column samples the low picture, worked out once for a width.
  void PlaceColumns(int width, int scale);

  bool _vectorised;
  int _lowW = 0, _lowH = 0;
  std::vector<std::uint32_t> _low, _tmp, _tmp2;
  std::vector<std::uint32_t> _rowA, _rowB;
  std::vector<int> _x0, _weight;
  std::vector<std::uint16_t> _lanes;
  struct Steps {
    std::uint8_t step;
    int count;
  };
  std::vector<Steps> _steps;  // the upsample's runs of like steps along a row
  int _placedW = 0, _placedLowW = 0, _placedScale = 0;
  std::vector<int> _rowIn, _rowOut;
  std::vector<std::uint8_t> _mean;
  std::uint32_t _meanWindow = 0;
  // n / window == (n * _divMul >> 16) >> _divShift for every rounded sum n; _divMul 0 if none.
  std::uint32_t _divMul = 0, _divShift = 0;
};

}  // namespace engine::sdl
