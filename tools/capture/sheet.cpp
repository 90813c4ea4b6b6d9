// A contact sheet: half-size thumbnails in rows, each with its number underneath, drawn
// in a small digit font of its own.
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

Image MakeSheet(const std::vector<std::pair<std::int64_t, Image>>& frames) {
  int thumbWidth = 1;
  int thumbHeight = 1;
  for (const auto& [number, frame] : frames) {
    thumbWidth = std::max(thumbWidth, frame.width / 2);
    thumbHeight = std::max(thumbHeight, frame.height / 2);
  }
  int count = int(frames.size());
  int columns = std::max(1, std::min(count, Columns));
  int rows = std::max(1, (count + columns - 1) / columns);
  Image sheet;
  sheet.width = Gap + columns * (thumbWidth + Gap);
  sheet.height = Gap + rows * (thumbHeight + LabelHeight + Gap);
  sheet.pixels.assign(std::size_t(sheet.width) * sheet.height, Background);

  for (int i = 0; i < count; ++i) {
    const auto& [number, frame] = frames[std::size_t(i)];
    int left = Gap + (i % columns) * (thumbWidth + Gap);
    int top = Gap + (i / columns) * (thumbHeight + LabelHeight + Gap);
    Image source = frame;  // the scaler takes writable memory
    display::ScaleNearest(RectOf(source, 0, 0, source.width, source.height),
                          RectOf(sheet, left, top, thumbWidth, thumbHeight));
    DrawNumber(&sheet, left, top + thumbHeight + Gap / 2, std::to_string(number));
  }
  return sheet;
}

}  // namespace capture
