// A contact sheet: half-size thumbnails in rows, each with its number underneath, drawn
// in a small digit font of its own. Each frame is drawn into it as it comes.
#include <algorithm>
#include <string>

#include "display/scale.h"
#include "tools/capture/capture.h"

namespace capture {
namespace {

constexpr int Columns = 5;
constexpr int Gap = 8;
constexpr int GlyphScale = 3;  // each font pixel becomes a 3 x 3 square
constexpr int GlyphWidth = 3;
constexpr int GlyphHeight = 5;
constexpr int LabelHeight = GlyphHeight * GlyphScale + Gap;
constexpr std::uint32_t Background = 0x202020;
constexpr std::uint32_t Ink = 0xFFFFFF;

// The digits 0 to 9, 3 x 5 pixels, one row of three bits per entry, top row first.
constexpr std::uint8_t Digits[10][GlyphHeight] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

void Fill(Image* image, int left, int top, int width, int height, std::uint32_t colour) {
  for (int y = std::max(top, 0); y < std::min(top + height, image->height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + width, image->width); ++x) {
      image->pixels[std::size_t(y) * image->width + x] = colour;
    }
  }
}

void DrawNumber(Image* image, int left, int top, const std::string& digits) {
  for (char digit : digits) {
    for (int row = 0; row < GlyphHeight; ++row) {
      for (int column = 0; column < GlyphWidth; ++column) {
        if (Digits[digit - '0'][row] >> (GlyphWidth - 1 - column) & 1) {
          Fill(image, left + column * GlyphScale, top + row * GlyphScale, GlyphScale, GlyphScale, Ink);
        }
      }
    }
    left += (GlyphWidth + 1) * GlyphScale;
  }
}

display::PixelRect RectOf(Image& image, int left, int top, int width, int height) {
  return {reinterpret_cast<std::uint8_t*>(image.pixels.data()), image.width * 4, left, top, width, height};
}

}  // namespace

Sheet::Sheet(std::size_t frameCount) : count_(int(frameCount)) {}

void Sheet::Add(std::int64_t number, const Image& frame) {
  if (added_ == 0) {
    // The frames of one run share a size; the first one sets the grid.
    thumbWidth_ = std::max(1, frame.width / 2);
    thumbHeight_ = std::max(1, frame.height / 2);
    columns_ = std::max(1, std::min(count_, Columns));
    const int rows = std::max(1, (count_ + columns_ - 1) / columns_);
    image_.width = Gap + columns_ * (thumbWidth_ + Gap);
    image_.height = Gap + rows * (thumbHeight_ + LabelHeight + Gap);
    image_.pixels.assign(std::size_t(image_.width) * image_.height, Background);
  }
  const int left = Gap + (added_ % columns_) * (thumbWidth_ + Gap);
  const int top = Gap + (added_ / columns_) * (thumbHeight_ + LabelHeight + Gap);
  // The scaler's rectangles hold writable memory; it only ever reads its source.
  Image& source = const_cast<Image&>(frame);
  display::ScaleNearest(RectOf(source, 0, 0, source.width, source.height),
                        RectOf(image_, left, top, thumbWidth_, thumbHeight_));
  DrawNumber(&image_, left, top + thumbHeight_ + Gap / 2, std::to_string(number));
  ++added_;
}

}  // namespace capture
