/*
 * Fades out the end of a stereo track and converts float samples to integers.
 */
#include "tools/capture/video_sound.h"

#include <algorithm>
#include <cmath>

namespace capture {

void FadeOutEnd(float* stereo, std::size_t count, std::int64_t first, std::int64_t total) {
  const std::int64_t fade = std::min<std::int64_t>(SoundRate, total);
  for (std::size_t i = 0; i < count; ++i) {
    // Counted in the whole track, so block borders do not matter. Of 144000 frames, frame 96000
    // keeps its full level, 120000 half, and the last 1/48000.
    const std::int64_t left = total - (first + std::int64_t(i));
    if (left >= fade) continue;
    const float level = float(double(left) / double(fade));
    stereo[2 * i] *= level;
    stereo[2 * i + 1] *= level;
  }
}

std::int32_t ToPcm24(float sample) {
  constexpr double FullScale = 8388608.0;  // 2^23
  // The upper limit is one step below full scale: a sample of 1 would give 2^23, which times 256
  // overflows 32 bits.
  const double level = std::clamp(std::nearbyint(double(sample) * FullScale), -FullScale, FullScale - 1);
  return std::int32_t(level) * 256;
}

}  // namespace capture
