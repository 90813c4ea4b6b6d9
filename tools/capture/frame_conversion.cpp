#include "tools/capture/frame_conversion.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace capture {

namespace {

constexpr int BandBytes = 512 << 10;

}  // namespace

FrameConversion::FrameConversion(int drawnWidth, int drawnHeight, int width, int height, AVPixelFormat format)
    : width_(width), height_(height) {
  const bool scaled = width != drawnWidth || height != drawnHeight;
  if (scaled) scaler_.emplace(drawnWidth, drawnHeight, width, height);
  if (format == FramePixels) return;
  if (scaled) {
    // Bands of about half a megabyte, an even number of rows, so that each is still in
    // the cache when it is converted.
    bandRows_ = std::clamp((BandBytes / (width * 4)) & ~1, 2, height + (height & 1));
    band_.resize(std::size_t(width) * std::size_t(bandRows_));
  }
  toFormat_ = sws_getContext(width, height, FramePixels, width, height, format,
                             SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
  if (toFormat_ == nullptr) throw std::runtime_error("colour conversion: out of memory");
  // Full-range RGB into limited-range BT.709, as the encoder tags the stream.
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  sws_setColorspaceDetails(toFormat_, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
}

FrameConversion::~FrameConversion() { sws_freeContext(toFormat_); }

void FrameConversion::Convert(const std::uint8_t* drawn, std::int32_t pitch, AVFrame* into) {
  if (toFormat_ == nullptr) {
    // The frames' own pixels: scaled straight into the encoder's frame, or copied.
    if (scaler_) {
      scaler_->Scale(drawn, pitch, into->data[0], into->linesize[0]);
      return;
    }
    for (int y = 0; y < height_; ++y) {
      std::memcpy(into->data[0] + std::ptrdiff_t(y) * into->linesize[0], drawn + std::ptrdiff_t(y) * pitch,
                  std::size_t(width_) * 4);
    }
    return;
  }
  if (!scaler_) {
    const int pitches[] = {pitch};
    sws_scale(toFormat_, &drawn, pitches, 0, height_, into->data, into->linesize);
    return;
  }
  // The converter takes the rows as slices from the top down, each right after it is scaled.
  auto* bits = reinterpret_cast<std::uint8_t*>(band_.data());
  const int pitches[] = {width_ * 4};
  for (int first = 0; first < height_; first += bandRows_) {
    const int rows = std::min(bandRows_, height_ - first);
    scaler_->ScaleRows(drawn, pitch, bits, pitches[0], first, rows);
    const std::uint8_t* const slice[] = {bits};
    sws_scale(toFormat_, slice, pitches, first, rows, into->data, into->linesize);
  }
}

}  // namespace capture
