/*
 * Runs a table of segments through ClipSegment against one 800 x 600 rectangle, comparing both the
 * accept result and the end points, which the call changes in place. A rejected segment has to
 * come back as it went in.
 */
#include "quovaintro/effects/line_clip.h"

#include <gtest/gtest.h>

namespace {

struct Segment {
  std::int32_t x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};

// GoogleTest finds this by argument lookup and prints end points in a failure message.
void PrintTo(const Segment& s, std::ostream* os) {
  *os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

struct ClipCase {
  const char* what;
  Segment in;
  int result;
  Segment out;  // equals `in` when rejected
};

TEST(ClipSegment, CutsToTheIntrosRectangle) {
  // The rounding shows which end a cut is measured from. For {100, 100, 900, 301} the right edge
  // lies 100 back from the second end: 100 * 201 / 800 = 25.125 drops to 25, and 301 - 25 = 276,
  // where measuring from the first end would give 275.
  const ClipCase cases[] = {
      {"inside, unchanged", {10, 20, 790, 590}, 1, {10, 20, 790, 590}},
      {"on the bounds, unchanged", {0, 600, 800, 0}, 1, {0, 600, 800, 0}},
      {"both above-left", {-5, -5, -1, -1}, 0, {-5, -5, -1, -1}},
      {"both right", {1000, 100, 1000, 200}, 0, {1000, 100, 1000, 200}},
      {"across horizontally", {-100, 300, 900, 300}, 1, {0, 300, 800, 300}},
      {"across vertically", {400, -50, 400, 700}, 1, {400, 0, 400, 600}},
      {"corner code falls back to the left edge", {-50, -10, 100, 90}, 1, {0, 23, 100, 90}},
      {"corner code takes the top edge first", {-10, -50, 100, 90}, 1, {29, 0, 100, 90}},
      {"second crossing from the incoming first end", {-56, 12, 721, -43}, 1, {0, 9, 114, 0}},
      {"second end cut at the right edge", {100, 100, 900, 300}, 1, {100, 100, 800, 275}},
      {"negative crossing raised by one half", {-3, -2, 5, 6}, 1, {0, 0, 5, 6}},
      {"passes outside the corner", {-10, 5, 5, -10}, 0, {-10, 5, 5, -10}},
      {"second end below-right, bottom crossing used", {400, 300, 900, 700}, 1, {400, 300, 775, 600}},
      {"negative quotient truncated toward zero", {100, 100, 900, 301}, 1, {100, 100, 800, 276}},
      {"both ends clipped, crossings from incoming values", {-400, 300, 1200, 700}, 1, {0, 400, 800, 600}},
  };
  for (const ClipCase& c : cases) {
    Segment s = c.in;
    EXPECT_EQ(effects::ClipSegment({0, 0, 800, 600}, s.x1, s.y1, s.x2, s.y2), c.result) << c.what;
    EXPECT_EQ(s, c.out) << c.what;
  }
}

}  // namespace
