// The fade's and the pulse's per-channel blends over rows of 32-bit 0x00RRGGBB pixels:
// red, green and blue each blended on their own, the top byte of every result 0.
#pragma once

#include <cstdint>
#include <optional>

namespace effects {

// A blend's weight in [0, 1], with what the blends' integer form needs, worked out once for
// all the rows of a frame.
class ChannelWeight {
 public:
  explicit ChannelWeight(float weight);

  float Weight() const { return weight_; }
  // The M in 0 .. 65535 for which (c * M) >> 16 is int(float(c) * weight) for every channel
  // value c in 0 .. 255, where there is one; the blends then run in integers.
  std::optional<std::uint16_t> Multiplier() const { return multiplier_; }

 private:
  float weight_;
  std::optional<std::uint16_t> multiplier_;
};

// The instructions the blends run on; every choice writes the same pixels.
enum class BlendVectors {
  Widest,    // the widest that this processor has
  Baseline,  // 128-bit vectors
};

// The fade of a picture with a black one, for a weight in [0, 1] and any complement in
// [0, 1]: each channel trunc(double(float(a) * weight) + double(0) * complement), which is
// trunc(float(a) * weight), so the black picture is never read.
void FadeToBlackRow(const std::uint32_t* a, std::uint32_t* out, int count, const ChannelWeight& weight,
                    BlendVectors vectors = BlendVectors::Widest);

// For a weight in [0, 1], each channel: b + trunc(float(a - b) * weight), the difference
// a signed integer.
void PulseRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count,
              const ChannelWeight& weight, BlendVectors vectors = BlendVectors::Widest);

}  // namespace effects
