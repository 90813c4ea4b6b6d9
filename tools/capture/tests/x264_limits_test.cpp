// x264's limits: none up to 1080p, so that those files stay as x264 makes them by itself;
// above, the frames x264 holds shrink as the frames grow, and a preset's own shorter
// look-ahead is kept.
#include "tools/capture/x264_limits.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(X264Limits, ShrinkWithTheFrameAboveFullHd) {
  const int own = int(std::thread::hardware_concurrency()) * 3 / 2;  // x264's own thread count
  const auto threads = [own](int limit) { return limit < own ? limit : 0; };
  const struct {
    int width, height;
    const char* preset;
    int threads, lookahead;
  } cases[] = {
      {800, 600, "medium", 0, -1},
      {1920, 1080, "medium", 0, -1},
      {1080, 1920, "placebo", 0, -1},
      {3840, 2160, "medium", threads(capture::MaxThreads4K), capture::MaxLookahead4K},
      {3840, 2160, "ultrafast", threads(capture::MaxThreads4K), -1},
      {7680, 4320, "medium", threads(capture::MaxThreads4K / 4), capture::MaxLookahead4K / 4},
      {8192, 8192, "slow", threads(1), capture::MaxLookahead4K * 3840 * 2160 / (8192 * 8192)},
  };
  for (const auto& c : cases) {
    const capture::X264Limits limits = capture::X264LimitsFor(c.width, c.height, c.preset);
    EXPECT_EQ(limits.threads, c.threads) << c.width << "x" << c.height << " " << c.preset;
    EXPECT_EQ(limits.lookahead, c.lookahead) << c.width << "x" << c.height << " " << c.preset;
  }
}

}  // namespace
