// Reads a video file back through FFmpeg's libraries, for checking what `capture video`
// wrote: the streams' parameters, every decoded frame's hash and the decoded sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace capture_test {

struct StreamFacts {
  std::string codec;  // FFmpeg's codec name: "h264", "ffv1", "vp9", "aac", "flac", "opus"
  int width = 0;
  int height = 0;
  std::string pixelFormat;   // e.g. "yuv420p", "bgr0"
  std::string colourMatrix;  // e.g. "bt709"
  std::string pixelAspect;   // "1:1"; "0:1" when the file does not say
  bool isDefault = false;    // the track a player picks first
  double fps = 0;
  int sampleRate = 0;
  int channels = 0;
  std::int64_t packets = 0;
  double seconds = 0;  // from time 0 (or a later first packet) to the last packet's end;
                       // the encoder's lead-in before 0 is not played
};

struct FileFacts {
  std::string container;  // FFmpeg's demuxer name
  bool hasVideo = false;
  bool hasSound = false;
  StreamFacts video;
  StreamFacts sound;
};

// Every packet of the file is read; nothing is decoded.
FileFacts ProbeVideo(const std::string& path);

struct Decoded {
  std::vector<std::uint64_t> frameHashes;          // the frame hash of each 0x00RRGGBB frame
  std::vector<std::vector<std::uint32_t>> frames;  // the pixels, when asked for
  std::vector<std::int32_t> sound;                 // interleaved stereo as 32-bit samples
};

// Decodes every frame (which must be 0x00RRGGBB) and all the sound (which must be
// 32-bit integers). Failures are reported as test failures.
Decoded DecodeVideo(const std::string& path, bool keepPixels = false);

}  // namespace capture_test
