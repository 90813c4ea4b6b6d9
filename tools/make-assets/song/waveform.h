// Building blocks of the synthesised samples: noise, band-limited partial sums, and the
// conversion to the module's 8-bit signed data.
#pragma once

#include <cstdint>
#include <vector>

namespace song {

// Rate at which the tracker plays a sample at a given period (PAL Amiga clock).
double PlaybackRate(int period);

// White noise in [-1, 1], the same sequence for the same seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double Next();

 private:
  std::uint32_t state_;
};

// Sum of the harmonics 1..count of a wave at phase (in cycles), each weighted by 1/k
// and by a gentle low-pass around harmonic `cutoff`: a sawtooth, or a square with only
// the odd harmonics.
double Partials(double phase, int count, double cutoff, bool oddOnly);

// Scales the signal so its largest magnitude is full scale and rounds it to 8-bit
// samples, padded to an even length.
std::vector<std::int8_t> ToEightBit(const std::vector<double>& signal);

}  // namespace song
