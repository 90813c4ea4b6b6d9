// The command line of `capture video`:
//   capture video intro [--data DIR] [--fps N] [--seconds S] [--lossless] [--preset NAME] [--crf N]
//                       [--size WxH] OUT
//   capture video blobs [--fps N] [--seconds S] [--lossless] [--preset NAME] [--crf N] [--size WxH] OUT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/capture/video_container.h"

namespace capture {

struct VideoOptions {
  std::string program;     // "intro" or "blobs"
  std::string dataFolder;  // the intro's pictures and song
  int fps = 60;
  std::int64_t frames = 0;  // --seconds at fps, or one whole pass of the program
  bool lossless = false;
  const VideoContainer* container = nullptr;  // chosen by OUT's extension
  std::string preset = "medium";              // H.264's speed for size
  int crf = 18;                               // and its quality, 0 (lossless in YUV) to 51
  int width = 0;                              // --size; 0 keeps the program's own
  int height = 0;
  std::string output;  // absolute, its links followed
};

constexpr int MaxFps = 1000;  // the clock counts milliseconds: more would repeat readings
constexpr double MaxSeconds = 24 * 60 * 60;
constexpr int MinSide = 16;
constexpr int MaxSide = 8192;
// x264's presets, fastest first, with the look-ahead each sets (frames).
struct H264Preset {
  const char* name;
  int lookahead;
};
constexpr H264Preset H264Presets[] = {{"ultrafast", 0}, {"superfast", 0}, {"veryfast", 10}, {"faster", 20},
                                      {"fast", 30},     {"medium", 40},   {"slow", 50},     {"slower", 60},
                                      {"veryslow", 60}, {"placebo", 60}};
constexpr int MaxCrf = 51;

// One whole pass: the intro through the end of its first scroller pass (tick 2100), and
// 20 seconds of the blobs.
constexpr int IntroSeconds = 105;
constexpr int BlobsSeconds = 20;

// Reads the arguments after "video" and checks that OUT can be written, creating nothing.
// Returns an empty string, or one line saying what is wrong.
std::string ReadVideoOptions(const std::vector<std::string>& arguments, const std::string& shippedData,
                             VideoOptions* options);

// The clock reading of frame `frame`, in milliseconds after the first.
constexpr std::uint32_t FrameClock(std::int64_t frame, int fps) { return std::uint32_t(frame * 1000 / fps); }

}  // namespace capture
