/*
 * Scales the 4K limits by pixel count and applies each one only where it is lower than the value
 * it would replace.
 */
#include "tools/capture/x264_limits.h"

#include <algorithm>
#include <cstdint>
#include <thread>

#include "tools/capture/video_options.h"

namespace capture {

namespace {

constexpr std::int64_t Pixels1080p = 1920 * 1080;
constexpr std::int64_t Pixels4K = 3840 * 2160;

int PresetLookahead(const std::string& name) {
  for (const H264Preset& preset : H264Presets) {
    if (name == preset.name) return preset.lookahead;
  }
  return 0;
}

}  // namespace

X264Limits X264LimitsFor(int width, int height, const std::string& preset) {
  const std::int64_t pixels = std::int64_t(width) * height;
  if (pixels <= Pixels1080p) return {};
  X264Limits limits;
  // At 7680x4320, 8 * 8294400 / 33177600 gives 2 threads. The floor of 1 keeps a huge frame from
  // yielding 0, which would mean x264's own choice.
  const int threads = int(std::max<std::int64_t>(1, MaxThreads4K * Pixels4K / pixels));
  if (threads < int(std::thread::hardware_concurrency()) * 3 / 2) limits.threads = threads;
  const int lookahead = int(MaxLookahead4K * Pixels4K / pixels);
  if (lookahead < PresetLookahead(preset)) limits.lookahead = lookahead;
  return limits;
}

}  // namespace capture
