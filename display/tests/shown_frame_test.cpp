// Which rows of a frame differ from the frame shown before: every row of the first frame
// and of one of another size, then the runs of changed rows, none for the same frame.
#include "display/shown_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Frame {
  int width, height, pitch;  // pitch in pixels, past the width
  std::vector<std::uint32_t> pixels;
  Frame(int w, int h) : width(w), height(h), pitch(w + 3), pixels(std::size_t(pitch) * h, 0x00102030u) {}
  const std::uint8_t* Bits() const { return reinterpret_cast<const std::uint8_t*>(pixels.data()); }
};

using Runs = std::vector<std::pair<int, int>>;

Runs ChangedRuns(display::ShownFrame& shown, const Frame& frame) {
  Runs runs;
  for (const display::RowRun& run : shown.Changes(frame.Bits(), frame.pitch * 4, frame.width, frame.height))
    runs.emplace_back(run.first, run.last);
  return runs;
}

TEST(ShownFrame, ChangedRowsComeAsRunsFromTheTop) {
  display::ShownFrame shown;
  Frame frame(5, 10);
  EXPECT_EQ(ChangedRuns(shown, frame), (Runs{{0, 9}}));  // nothing shown yet
  EXPECT_EQ(ChangedRuns(shown, frame), Runs{});
  frame.pixels[0] ^= 1;                    // the first pixel
  frame.pixels[4 * frame.pitch + 4] ^= 1;  // the last pixel of rows 4 to 6
  frame.pixels[5 * frame.pitch + 4] ^= 1;
  frame.pixels[6 * frame.pitch + 4] ^= 1;
  frame.pixels[9 * frame.pitch + 2] ^= 1;
  frame.pixels[8 * frame.pitch + frame.width] ^= 1;  // past the width: not the frame's
  EXPECT_EQ(ChangedRuns(shown, frame), (Runs{{0, 0}, {4, 6}, {9, 9}}));
  EXPECT_EQ(ChangedRuns(shown, frame), Runs{});  // the changed frame is the one kept now

  Frame taller(5, 11);
  EXPECT_EQ(ChangedRuns(shown, taller), (Runs{{0, 10}}));
  shown.Keep(frame.Bits(), frame.pitch * 4, frame.width, frame.height);
  EXPECT_EQ(ChangedRuns(shown, frame), Runs{});
}

}  // namespace
