#include "quovaintro/effects/channel_blend.h"

#include "display/vector_clones.h"

namespace effects {
namespace {

// Each channel taken out of the pixel, blended in 32-bit lanes and put back: loops over
// whole pixels that the compiler vectorises, the top byte left 0. Every blend lies in
// 0 .. 255.99, so truncating to int and keeping the low byte is the conversion to a byte.
constexpr std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

VECTOR_CLONES void FadePixels(const std::uint32_t* __restrict a, const std::uint32_t* __restrict b,
                              std::uint32_t* __restrict out, int count, float weight, double complement) {
  const auto fade = [=](std::uint32_t ca, std::uint32_t cb) {
    return std::uint32_t(int(double(float(ca) * weight) + double(cb) * complement)) & 0xFF;
  };
  for (int i = 0; i < count; ++i) {
    out[i] = fade(Channel(a[i], 16), Channel(b[i], 16)) << 16 |
             fade(Channel(a[i], 8), Channel(b[i], 8)) << 8 | fade(Channel(a[i], 0), Channel(b[i], 0));
  }
}

VECTOR_CLONES void PulsePixels(const std::uint32_t* __restrict a, const std::uint32_t* __restrict b,
                               std::uint32_t* __restrict out, int count, float weight) {
  const auto pulse = [=](std::uint32_t ca, std::uint32_t cb) {
    const int difference = int(ca) - int(cb);
    return std::uint32_t(int(cb) + int(float(difference) * weight)) & 0xFF;
  };
  for (int i = 0; i < count; ++i) {
    out[i] = pulse(Channel(a[i], 16), Channel(b[i], 16)) << 16 |
             pulse(Channel(a[i], 8), Channel(b[i], 8)) << 8 | pulse(Channel(a[i], 0), Channel(b[i], 0));
  }
}

}  // namespace

void FadeRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count, float weight,
             double complement) {
  FadePixels(a, b, out, count, weight, complement);
}

void PulseRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count, float weight) {
  PulsePixels(a, b, out, count, weight);
}

}  // namespace effects
