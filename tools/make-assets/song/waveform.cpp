/*
 * Computes playback rates, noise and harmonic sums, and converts a finished signal to the 8-bit
 * data a module stores.
 */
#include "tools/make-assets/song/waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace song {

double PlaybackRate(int period) { return 3546895.0 / period; }

// A state of 0 would stay 0 for good, so the seed must not be 0.
double Noise::Next() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return double(state_) / 2147483648.0 - 1.0;
}

double Partials(double phase, int count, double cutoff, bool oddOnly) {
  double sum = 0;
  for (int k = 1; k <= count; k += oddOnly ? 2 : 1) {
    const double ratio = k / cutoff;
    // Halves the harmonic at k = cutoff; far above it the weight falls with the fourth power.
    const double lowPass = 1.0 / (1.0 + ratio * ratio * ratio * ratio);
    sum += lowPass * std::sin(2 * std::numbers::pi * k * phase) / k;
  }
  return sum;
}

std::vector<std::int8_t> ToEightBit(const std::vector<double>& signal) {
  double peak = 0;
  for (double value : signal) peak = std::max(peak, std::abs(value));
  std::vector<std::int8_t> out;
  out.reserve(signal.size() + 1);
  for (double value : signal) {
    const double scaled = peak > 0 ? std::round(value / peak * 127.0) : 0.0;
    out.push_back(std::int8_t(std::clamp(scaled, -128.0, 127.0)));
  }
  // MOD files count sample lengths in 16-bit words.
  if (out.size() % 2 != 0) out.push_back(0);
  return out;
}

}  // namespace song
