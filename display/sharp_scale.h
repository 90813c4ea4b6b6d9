// A frame onto an output of any size, scaled "sharp": fitted with its aspect kept and
// centred between black bars, enlarged by nearest sampling to the smallest whole multiple
// of its size that covers the fitted size, then reduced to that size with linear
// filtering. Pixels stay square and crisp and only the seams between them blend. Plain
// arithmetic over pixel memory, for writing frames at another size than they were drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "display/fit.h"

namespace display {

class SharpScaler {
 public:
  SharpScaler(int frameWidth, int frameHeight, int outputWidth, int outputHeight);

  // Where the frame lands on the output, and the whole factor of the enlarging step.
  ScreenRect Placement() const { return placement_; }
  int Factor() const { return factor_; }

  // Writes every output pixel: the scaled frame inside Placement(), black outside.
  // Pixels are 0x00RRGGBB, pitches in bytes; the top byte of the output is 0.
  void Scale(const std::uint8_t* frame, std::int32_t framePitch, std::uint8_t* output,
             std::int32_t outputPitch) const;

 public:
  // One output column or row: the two frame pixels it blends and the second one's weight
  // in 256ths.
  struct Tap {
    int first;
    int second;
    int weight;
  };

 private:
  static std::vector<Tap> Taps(int frameSize, int factor, int fittedSize);

  int outputWidth_;
  int outputHeight_;
  ScreenRect placement_;
  int factor_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<std::uint16_t> leftWeights_;   // per byte of an output row: 256 - wx, 0 for the top byte
  std::vector<std::uint16_t> rightWeights_;  // wx, 0 for the top byte
};

}  // namespace display
