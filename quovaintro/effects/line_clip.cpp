#include "quovaintro/effects/line_clip.h"

namespace effects {
namespace {

// The bits of a region code: a horizontal part and a vertical part added together.
enum RegionBit : int { Left = 1, Right = 2, Below = 4, Above = 8 };

int RegionCode(const ClipBounds& b, std::int64_t x, std::int64_t y) {
  int code = 0;
  if (y < b.minY) {
    code += Above;
  } else if (y > b.maxY) {
    code += Below;
  }
  if (x < b.minX) {
    code += Left;
  } else if (x > b.maxX) {
    code += Right;
  }
  return code;
}

// v + 1/2 truncated toward zero: negative values rise by one.
std::int64_t HalfUp(std::int64_t v) { return v < 0 ? v + 1 : v; }

// The products are exact in 64 bits for every coordinate DrawLine can pass; C++ division
// truncates toward zero.
std::int64_t Quotient(std::int64_t a, std::int64_t b) { return a / b; }

struct Point {
  std::int64_t x, y;
};

// Where the segment from `from` to `to` crosses the line y = edgeY.
Point CrossHorizontal(Point from, Point to, std::int64_t edgeY) {
  return {HalfUp(from.x + Quotient((to.x - from.x) * (edgeY - from.y), to.y - from.y)), edgeY};
}

// Where the segment from `from` to `to` crosses the line x = edgeX.
Point CrossVertical(Point from, Point to, std::int64_t edgeX) {
  return {edgeX, HalfUp(from.y + Quotient((to.y - from.y) * (edgeX - from.x), to.x - from.x))};
}

// Moves `from` onto the rectangle's edge named by its code; for a corner code the
// horizontal edge is tried first and the vertical one used when that crossing misses.
Point ClipEnd(const ClipBounds& b, Point from, Point to, int code) {
  Point p = from;
  if (code & (Above | Below)) {
    p = CrossHorizontal(from, to, (code & Above) ? b.minY : b.maxY);
    if (!(code & (Left | Right)) || (p.x >= b.minX && p.x <= b.maxX)) return p;
  }
  if (code & (Left | Right)) p = CrossVertical(from, to, (code & Left) ? b.minX : b.maxX);
  return p;
}

bool Inside(const ClipBounds& b, Point p) {
  return p.x >= b.minX && p.x <= b.maxX && p.y >= b.minY && p.y <= b.maxY;
}

}  // namespace

int ClipSegment(const ClipBounds& bounds, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2,
                std::int32_t& y2) {
  const Point first{x1, y1};
  const Point second{x2, y2};
  const int code1 = RegionCode(bounds, first.x, first.y);
  const int code2 = RegionCode(bounds, second.x, second.y);
  if (code1 & code2) return 0;  // both beyond the same edge; also rules out a zero divisor
  if (code1 == 0 && code2 == 0) return 1;

  // Both crossings come from the incoming end points.
  const Point clipped1 = ClipEnd(bounds, first, second, code1);
  const Point clipped2 = ClipEnd(bounds, second, first, code2);
  if (!Inside(bounds, clipped1) || !Inside(bounds, clipped2)) return 0;

  x1 = std::int32_t(clipped1.x);
  y1 = std::int32_t(clipped1.y);
  x2 = std::int32_t(clipped2.x);
  y2 = std::int32_t(clipped2.y);
  return 1;
}

}  // namespace effects
