// The frame last shown, kept to tell which rows of the next one differ from it, so that a
// present rewrites only the output those rows reach. Most presents repeat the last frame
// (the demos draw at their own tick rate, the screen shows 60 frames a second), and most
// of the others change part of it.
#pragma once

#include <cstdint>
#include <vector>

namespace display {

// Frame rows [first, last].
struct RowRun {
  int first;
  int last;
};

class ShownFrame {
 public:
  // The runs of rows in which `frame` (0x00RRGGBB pixels, pitch in bytes) differs from the
  // frame kept, from the top down: every row when none is kept or its size differs. Keeps
  // `frame` in its place.
  std::vector<RowRun> Changes(const std::uint8_t* frame, std::int32_t pitch, int width, int height);
  // Keeps `frame` without comparing it.
  void Keep(const std::uint8_t* frame, std::int32_t pitch, int width, int height);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace display
