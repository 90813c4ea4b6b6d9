#include "quovaintro/effects/channel_blend.h"

#include "display/vector_clones.h"

namespace effects {
namespace {

// The rows' bytes are all blended alike, so that the loops run over plain byte arrays the
// compiler vectorises; the top byte is then set to 0 as a pixel store of three channels does.
void ClearTopBytes(std::uint32_t* out, int count) {
  for (int i = 0; i < count; ++i) out[i] &= 0x00FFFFFFu;
}

VECTOR_CLONES void FadeBytes(const std::uint8_t* __restrict a, const std::uint8_t* __restrict b,
                             std::uint8_t* __restrict out, int count, float weight, double complement) {
  for (int i = 0; i < count; ++i)
    out[i] = std::uint8_t(double(float(a[i]) * weight) + double(b[i]) * complement);
}

VECTOR_CLONES void PulseBytes(const std::uint8_t* __restrict a, const std::uint8_t* __restrict b,
                              std::uint8_t* __restrict out, int count, float weight) {
  for (int i = 0; i < count; ++i) {
    const int difference = int{a[i]} - int{b[i]};
    out[i] = std::uint8_t(b[i] + int(float(difference) * weight));
  }
}

const std::uint8_t* Bytes(const std::uint32_t* pixels) {
  return reinterpret_cast<const std::uint8_t*>(pixels);
}
std::uint8_t* Bytes(std::uint32_t* pixels) { return reinterpret_cast<std::uint8_t*>(pixels); }

}  // namespace

void FadeRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count, float weight,
             double complement) {
  FadeBytes(Bytes(a), Bytes(b), Bytes(out), 4 * count, weight, complement);
  ClearTopBytes(out, count);
}

void PulseRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count, float weight) {
  PulseBytes(Bytes(a), Bytes(b), Bytes(out), 4 * count, weight);
  ClearTopBytes(out, count);
}

}  // namespace effects
