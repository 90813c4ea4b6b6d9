// What can be told of a JPEG file before decoding it: whether its markers are all there,
// and whether the size its header claims is one worth allocating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace display {

enum class JpegStream {
  Whole,      // from the start marker to the end marker
  Empty,      // no bytes at all
  NotJpeg,    // does not start with a JPEG start marker
  Truncated,  // ends before the end marker
  Irregular,  // something between the markers that the decoder must judge
};

// Walks the marker segments and the coded data after each scan header.
JpegStream ReadJpegMarkers(const std::uint8_t* data, std::size_t size);

// The pictures fill surfaces of at most 800 x 600; these allow generous scaling while
// keeping a decoded picture to 128 MiB.
constexpr int PictureSideLimit = 8192;
constexpr std::int64_t PicturePixelLimit = std::int64_t(32) << 20;  // 32 Mpixel: 8192 x 4096

// Empty when a picture of the size its header gives may be decoded, else why not.
std::string PictureSizeProblem(int width, int height);

}  // namespace display
