#include "tools/make-assets/song/drums.h"

#include <cmath>
#include <numbers>

#include "tools/make-assets/song/instruments.h"
#include "tools/make-assets/song/pitch.h"
#include "tools/make-assets/song/waveform.h"

namespace song {

namespace {

const double Rate = PlaybackRate(Period(DrumNote));

std::size_t Samples(double seconds) { return std::size_t(seconds * Rate); }

// Shapes the first and last few milliseconds so no hit starts or stops with a click.
double Edges(std::size_t i, std::size_t length) {
  const double attack = std::min(1.0, double(i) / (0.0015 * Rate));
  const double release = std::min(1.0, double(length - i) / (0.01 * Rate));
  return attack * release;
}

// White noise less `tilt` times its previous value: the larger the tilt, the more only the
// highs remain (1 is the first difference).
class TiltedNoise {
 public:
  TiltedNoise(std::uint32_t seed, double tilt) : noise_(seed), tilt_(tilt) {}
  double Next() {
    const double white = noise_.Next();
    const double tilted = white - tilt_ * previous_;
    previous_ = white;
    return tilted;
  }

 private:
  Noise noise_;
  double tilt_;
  double previous_ = 0;
};

}  // namespace

ModSample MakeKick() {
  const std::size_t length = Samples(0.34);
  std::vector<double> signal(length);
  Noise noise(0x4b1c);
  double phase = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const double t = double(i) / Rate;
    const double frequency = 44.0 + 120.0 * std::exp(-t / 0.035);  // the pitch drop is the thump
    phase += frequency / Rate;
    const double body = std::sin(2 * std::numbers::pi * phase) * std::exp(-t / 0.11);
    const double click = noise.Next() * std::exp(-t / 0.002) * 0.25;
    signal[i] = std::tanh(1.6 * (body + click)) * Edges(i, length);
  }
  return {"kick", ToEightBit(signal), 64, 0, 0};
}

ModSample MakeSnare() {
  const std::size_t length = Samples(0.26);
  std::vector<double> signal(length);
  TiltedNoise bright(0x5a4e, 0.6);  // tilted toward the highs
  for (std::size_t i = 0; i < length; ++i) {
    const double t = double(i) / Rate;
    const double rattle = bright.Next() * std::exp(-t / 0.07);
    const double shell =
        (std::sin(2 * std::numbers::pi * 185.0 * t) + 0.5 * std::sin(2 * std::numbers::pi * 330.0 * t)) *
        std::exp(-t / 0.03);
    signal[i] = (0.75 * rattle + 0.6 * shell) * Edges(i, length);
  }
  return {"snare", ToEightBit(signal), 52, 0, 0};
}

ModSample MakeHat(bool open) {
  const double decay = open ? 0.11 : 0.018;
  const std::size_t length = Samples(open ? 0.36 : 0.08);
  std::vector<double> signal(length);
  TiltedNoise high(open ? 0x0be7 : 0xc105, 1.0);  // only the top octaves remain
  for (std::size_t i = 0; i < length; ++i) {
    const double t = double(i) / Rate;
    signal[i] = high.Next() * std::exp(-t / decay) * Edges(i, length);
  }
  return {open ? "open hat" : "closed hat", ToEightBit(signal), open ? 30 : 34, 0, 0};
}

ModSample MakeCrash() {
  const std::size_t length = Samples(1.6);
  std::vector<double> signal(length);
  TiltedNoise bright(0xc4a5, 0.85);  // bright, with a little body left
  for (std::size_t i = 0; i < length; ++i) {
    const double t = double(i) / Rate;
    // The bell of the cymbal: a few clashing partials under the noise.
    double ring = 0;
    for (double frequency : {1320.0, 1870.0, 2460.0, 3190.0})
      ring += std::sin(2 * std::numbers::pi * frequency * t) > 0 ? 0.25 : -0.25;
    const double wash = std::exp(-t / 0.42) * (0.3 + 0.7 * std::exp(-t / 0.05));
    signal[i] = (bright.Next() + 0.18 * ring * std::exp(-t / 0.2)) * wash * Edges(i, length);
  }
  return {"crash", ToEightBit(signal), 40, 0, 0};
}

}  // namespace song
