/*
 * Synthesises the bass, lead and pluck samples. Each fills a buffer from Partials, shapes its
 * level and hands it to ToEightBit, which scales to the peak, so the factors within a sample
 * matter only relative to each other. Bass and lead end in a loop of whole cycles.
 */
#include "tools/make-assets/song/tones.h"

#include <cmath>

#include "tools/make-assets/song/waveform.h"

namespace song {

namespace {

// Moves from `from` at x = 0 to `to` at x = 1 and rests there: no jump where a loop
// begins.
double Settle(double from, double to, double x) {
  // Squaring also brings the slope to zero at x = 1.
  const double rest = x >= 1 ? 0.0 : (1 - x) * (1 - x);
  return to + (from - to) * rest;
}

}  // namespace

ModSample MakeBass() {
  constexpr int SettleCycles = 24;
  const std::size_t settle = std::size_t(SettleCycles) * BassCycle;
  std::vector<double> signal(settle + BassCycle);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double x = double(i) / double(settle);
    const double phase = double(i) / BassCycle;
    // From settle on, x is at least 1, so cutoff and level stand still at 4.0 and 0.6 and the
    // looped cycle repeats exactly.
    const double cutoff = Settle(18.0, 4.0, x);
    const double level = Settle(1.0, 0.6, x) * std::min(1.0, double(i) / 24.0);
    signal[i] = level * Partials(phase, 40, cutoff, false);
  }
  return {"bass", ToEightBit(signal), 48, settle, std::size_t(BassCycle)};
}

ModSample MakeLead() {
  constexpr int AttackCycles = 16;
  constexpr int LoopCycles = 128;  // the outer voices drift one cycle per loop
  const std::size_t attack = std::size_t(AttackCycles) * LeadCycle;
  const std::size_t loop = std::size_t(LoopCycles) * LeadCycle;
  std::vector<double> signal(attack + loop);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double cycles = double(i) / LeadCycle;
    // Grows by exactly 1 over the loop: the sharp voice runs 129 cycles and the flat one 127, so
    // all three voices are back at their starting phase when it repeats.
    const double drift = double(i) / double(loop);
    const double level = Settle(0.0, 1.0, double(i) / double(attack) * 2.0);
    const double center = Partials(cycles, 15, 7.0, false);
    const double sharp = Partials(cycles + drift, 15, 7.0, false);
    const double flat = Partials(cycles - drift, 15, 7.0, false);
    signal[i] = level * (0.5 * center + 0.35 * sharp + 0.35 * flat);
  }
  return {"lead", ToEightBit(signal), 64, attack, loop};
}

ModSample MakePluck() {
  constexpr int Cycles = 96;
  std::vector<double> signal(std::size_t(Cycles) * PluckCycle);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double cycles = double(i) / PluckCycle;
    const double cutoff = 2.0 + 9.0 * std::exp(-cycles / 10.0);
    // The last factor fades out the final 8 cycles, as the decay alone would still leave about 1%
    // there.
    const double level =
        std::exp(-cycles / 22.0) * std::min(1.0, double(i) / 8.0) * std::min(1.0, (Cycles - cycles) / 8.0);
    signal[i] = level * Partials(cycles, 15, cutoff, true);
  }
  return {"pluck", ToEightBit(signal), 36, 0, 0};
}

}  // namespace song
