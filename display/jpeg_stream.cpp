/*
 * Walks a JPEG's markers to tell a cut-off file from a whole one without decoding it. Segments are
 * skipped by their stored length, while the coded data after a scan header is searched byte by
 * byte for the next marker. Running out of bytes before the end-of-image marker means truncated.
 * PictureSizeProblem is a separate check on dimensions already read from the header.
 */
#include "display/jpeg_stream.h"

namespace display {

namespace {

constexpr std::uint8_t Prefix = 0xFF;
constexpr std::uint8_t StartOfImage = 0xD8;
constexpr std::uint8_t EndOfImage = 0xD9;
constexpr std::uint8_t StartOfScan = 0xDA;

// Markers that stand alone, without a length: the restart markers and TEM.
bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

}  // namespace

JpegStream ReadJpegMarkers(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return JpegStream::Empty;
  // A lone 0xFF passes here and comes out as truncated, since `at` starts beyond it.
  if (data[0] != Prefix || (size > 1 && data[1] != StartOfImage)) return JpegStream::NotJpeg;
  std::size_t at = 2;
  for (;;) {
    if (at >= size) return JpegStream::Truncated;
    if (data[at] != Prefix) return JpegStream::Irregular;
    while (at < size && data[at] == Prefix) ++at;  // fill bytes before a marker
    if (at >= size) return JpegStream::Truncated;
    const std::uint8_t marker = data[at++];
    if (marker == EndOfImage) return JpegStream::Whole;
    if (StandsAlone(marker)) continue;
    if (marker == 0x00 || marker == StartOfImage) return JpegStream::Irregular;
    if (size - at < 2) return JpegStream::Truncated;
    // High byte first: 0x00 0x10 is 16, two length bytes and 14 of content.
    const std::size_t length = std::size_t(data[at]) << 8 | data[at + 1];  // counts itself
    if (length < 2) return JpegStream::Irregular;
    if (size - at < length) return JpegStream::Truncated;
    at += length;
    if (marker != StartOfScan) continue;
    // Coded data: a 0xFF in it is followed by a stuffed 0x00 or a restart marker; any
    // other marker ends it.
    for (;;) {
      if (at >= size) return JpegStream::Truncated;
      if (data[at] != Prefix) {
        ++at;
        continue;
      }
      if (at + 1 >= size) return JpegStream::Truncated;
      const std::uint8_t next = data[at + 1];
      if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
        at += 2;
      } else if (next == Prefix) {
        // Moves one byte only, as the second 0xFF may itself begin the marker: 0xFF 0xFF 0xD9
        // still ends the image.
        ++at;
      } else {
        // Leaves `at` on the 0xFF, where the outer loop expects a marker to begin.
        break;
      }
    }
  }
}

std::string PictureSizeProblem(int width, int height) {
  if (width <= 0 || height <= 0) return "its header gives no picture size";
  if (width <= PictureSideLimit && height <= PictureSideLimit &&
      std::int64_t(width) * height <= PicturePixelLimit)
    return "";
  return "its header claims " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels; pictures of at most " + std::to_string(PictureSideLimit) +
         " on a side and 32 Mpixel are loaded";
}

}  // namespace display
