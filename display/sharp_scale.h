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

  // The instructions the filtering runs on; every choice writes the same pixels.
  enum class Vectors {
    None,  // plain C++
    Sse2,
    Avx2,
  };
  // The widest that this processor has.
  static Vectors Widest();

  // Writes every output pixel: the scaled frame inside Placement(), black outside.
  // Pixels are 0x00RRGGBB, pitches in bytes; the top byte of the output is 0.
  void Scale(const std::uint8_t* frame, std::int32_t framePitch, std::uint8_t* output,
             std::int32_t outputPitch, Vectors vectors = Widest()) const;
  // Output rows [first, first + count) alone, bars and all, `output` holding row `first`:
  // the whole output a band at a time, each band as Scale writes it.
  void ScaleRows(const std::uint8_t* frame, std::int32_t framePitch, std::uint8_t* output,
                 std::int32_t outputPitch, int first, int count, Vectors vectors = Widest()) const;
  // The same inside Placement() only, for an output that keeps its black bars from before.
  void ScaleInsideRows(const std::uint8_t* frame, std::int32_t framePitch, std::uint8_t* output,
                       std::int32_t outputPitch, int first, int count, Vectors vectors = Widest()) const;
  // The output rows [first, end) that frame rows [firstFrameRow, lastFrameRow] reach: all
  // that a change to those rows alone can change (none: first == end).
  struct Rows {
    int first;
    int end;
  };
  Rows OutputRowsReached(int firstFrameRow, int lastFrameRow) const;

 public:
  // One output column or row: the two frame pixels it blends and the second one's weight
  // in 256ths.
  struct Tap {
    int first;
    int second;
    int weight;
  };
  // Four output columns for the AVX2 form, two in each 128-bit half: the right pixel's
  // weight for every byte (blue, green, red, top) of the four columns, the first frame
  // pixel of each half's 16-byte load, and the byte offset of the group's shuffle. A group
  // whose columns do not lie within those bytes loads from pixel 0 with the first shuffle,
  // and is listed to be filtered again in plain code.
  struct alignas(32) ColumnGroup {  // so that loading the weights never splits a cache line
    std::int16_t weights[16];
    std::int32_t pixel[2];
    std::int32_t shuffle;
  };

 private:
  static std::vector<Tap> Taps(int frameSize, int factor, int fittedSize);

  int frameWidth_;
  int outputWidth_;
  int outputHeight_;
  ScreenRect placement_;
  int factor_;
  std::vector<Tap> rows_;
  // Per output column: the left one of the two neighbouring frame pixels it blends, and
  // per byte of it (blue, green, red, top) the two pixels' weights as one word pair
  // (left | right << 16); the top byte weighs nothing.
  std::vector<std::int32_t> columnPixel_;
  std::vector<std::int32_t> columnWeights_;
  // The AVX2 form's groups, two per eight columns (display/sharp_scale_vectors.h gives their
  // order), the distinct shuffles they name, 32 bytes each, and the groups that do not fit.
  std::vector<ColumnGroup> columnGroups_;
  std::vector<std::int8_t> groupShuffles_;
  std::vector<std::uint32_t> plainGroups_;
};

}  // namespace display
