// Turns a drawn frame into a frame for the encoder: scaled sharp when the video's size is
// not the drawn one, then converted to the encoder's pixel format (full-range 0x00RRGGBB
// into limited-range BT.709 for YUV formats). One per thread: each keeps its own
// converter state and scratch memory, reused from frame to frame.
#pragma once

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <cstdint>
#include <optional>
#include <vector>

#include "display/sharp_scale.h"

struct SwsContext;

namespace capture {

// 0x00RRGGBB in native byte order, exactly how the frames hold their pixels.
constexpr AVPixelFormat FramePixels = AV_PIX_FMT_0RGB32;

class FrameConversion {
 public:
  // Frames drawn at drawnWidth x drawnHeight become `format` frames of width x height.
  // Throws std::runtime_error when FFmpeg cannot convert to `format`.
  FrameConversion(int drawnWidth, int drawnHeight, int width, int height, AVPixelFormat format);
  ~FrameConversion();
  FrameConversion(const FrameConversion&) = delete;
  FrameConversion& operator=(const FrameConversion&) = delete;

  // Writes `into`, a writable frame of the size and format above.
  void Convert(const std::uint8_t* drawn, std::int32_t pitch, AVFrame* into);

 private:
  int width_;
  int height_;
  std::optional<display::SharpScaler> scaler_;
  int bandRows_ = 0;
  std::vector<std::uint32_t> band_;  // rows of the scaled frame, before their colour conversion
  SwsContext* toFormat_ = nullptr;   // none when `format` is the frames' own
};

}  // namespace capture
