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
// a's side's sign: up from b where a > b, down where a < b. Of the two saturated
// differences a - b and b - a one is |a - b| and the other 0, so their OR is |a - b|, and
// as the step s lies in 0 .. |a - b|, min(s, a - b) is s where the channel steps up and 0
// elsewhere, min(s, b - a) likewise down. The result lies between a and b, so byte
// arithmetic, which wraps, gives it exactly.
int PulseExact(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count,
               std::uint16_t multiplier) {
  const Lanes::Multiplier m = Lanes::MultiplierOf(multiplier);
  const Lanes::V colour = Lanes::Pixel(ColourBytes);
  int i = 0;
  for (; i + Lanes::Pixels <= count; i += Lanes::Pixels) {
    const Lanes::V x = Lanes::Load(a + i);
    const Lanes::V y = Lanes::Load(b + i);
    const Lanes::V up = Lanes::SubBytesSaturated(x, y);
    const Lanes::V down = Lanes::SubBytesSaturated(y, x);
    const Lanes::V difference = Lanes::Or(up, down);
    const Lanes::V step = Lanes::Narrow(Lanes::MulHigh(Lanes::WidenLow(difference), m),
                                        Lanes::MulHigh(Lanes::WidenHigh(difference), m));
    const Lanes::V stepped =
        Lanes::SubBytes(Lanes::AddBytes(y, Lanes::MinBytes(step, up)), Lanes::MinBytes(step, down));
    Lanes::Store(out + i, Lanes::And(stepped, colour));
  }
  return i;
}

}  // namespace
}  // namespace effects
#endif
