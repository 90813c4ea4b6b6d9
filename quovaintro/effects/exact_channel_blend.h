// The fade and the pulse in integers, for a weight that has an exact multiplier M (see
// ChannelWeight): each channel's int(float(c) * weight) is (c * M) >> 16, the high half of
// one 16-bit product. Written in the `Lanes` of the including file's instruction set; each
// blend does the whole vectors of a row and returns how many pixels that is.
#pragma once

#include <cstdint>

#include "quovaintro/effects/byte_lanes.h"

#if BYTE_LANES
namespace effects {
namespace {

constexpr std::uint32_t ColourBytes = 0x00FFFFFF;

int FadeToBlackExact(const std::uint32_t* a, std::uint32_t* out, int count, std::uint16_t multiplier) {
  const Lanes::Multiplier m = Lanes::MultiplierOf(multiplier);
  const Lanes::V colour = Lanes::Pixel(ColourBytes);
  int i = 0;
  for (; i + Lanes::Pixels <= count; i += Lanes::Pixels) {
    const Lanes::V x = Lanes::And(Lanes::Load(a + i), colour);
    Lanes::Store(out + i, Lanes::Narrow(Lanes::MulHigh(Lanes::WidenLow(x), m),
                                        Lanes::MulHigh(Lanes::WidenHigh(x), m)));
  }
  return i;
}

// Each channel b + int(float(a - b) * weight). The product of -d is minus the product of d
// (rounding is symmetric) and truncation is too, so the step is the one of |a - b| with
// a's side's sign: up from b where a > b, down where a < b. The result lies between a
// and b, so byte arithmetic, which wraps, gives it exactly.
int PulseExact(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count,
               std::uint16_t multiplier) {
  const Lanes::Multiplier m = Lanes::MultiplierOf(multiplier);
  const Lanes::V colour = Lanes::Pixel(ColourBytes);
  int i = 0;
  for (; i + Lanes::Pixels <= count; i += Lanes::Pixels) {
    const Lanes::V x = Lanes::Load(a + i);
    const Lanes::V y = Lanes::Load(b + i);
    const Lanes::V low = Lanes::MinBytes(x, y);
    const Lanes::V difference = Lanes::SubBytes(Lanes::MaxBytes(x, y), low);
    const Lanes::V step = Lanes::Narrow(Lanes::MulHigh(Lanes::WidenLow(difference), m),
                                        Lanes::MulHigh(Lanes::WidenHigh(difference), m));
    // All ones where a <= b (where a == b the step is 0 either way): (s ^ down) - down is -s
    // there and s elsewhere.
    const Lanes::V down = Lanes::EqualBytes(low, x);
    const Lanes::V signedStep = Lanes::SubBytes(Lanes::Xor(step, down), down);
    Lanes::Store(out + i, Lanes::And(Lanes::AddBytes(y, signedStep), colour));
  }
  return i;
}

}  // namespace
}  // namespace effects
#endif
