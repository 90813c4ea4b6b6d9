// Writes frames and stereo sound into a video file through FFmpeg's libraries, in the
// container and codecs chosen (video_container.h): H.264 (yuv420p, BT.709, at the preset
// and CRF given) or VP9 (yuv420p, BT.709) with AAC or Opus; or, lossless, FFV1 keeping the
// frames' own 0x00RRGGBB pixels with 24-bit FLAC. The caller only copies each
// frame: several threads scale and convert frames at once, one more hands them to the
// encoder in order, and the encoder has its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "tools/capture/video_container.h"

namespace capture {

struct VideoFormat {
  const VideoContainer* container = nullptr;
  int drawnWidth = 0;  // the frames as they come
  int drawnHeight = 0;
  int width = 0;  // the video's, to which they are scaled sharp
  int height = 0;
  int fps = 0;
  bool sound = false;  // a stereo track at SoundRate
  std::string preset;  // x264's, for H.264
  int crf = 0;
};

class VideoEncoder {
 public:
  // Opens `path` for writing; throws std::runtime_error saying what failed.
  VideoEncoder(const std::string& path, const VideoFormat& format);
  ~VideoEncoder();  // closes the file, which is complete only after Finish()
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  // The next frame: drawnWidth x drawnHeight pixels 0x00RRGGBB, rows `pitch` bytes
  // apart, copied before it returns.
  void AddFrame(const std::uint8_t* pixels, std::int32_t pitch);
  // The next `frames` stereo frames, interleaved, full scale 1.
  void AddSound(const float* stereo, std::size_t frames);
  // Drains the encoders, completes the file and closes it.
  void Finish();

 private:
  struct Files;
  std::unique_ptr<Files> files_;
};

}  // namespace capture
