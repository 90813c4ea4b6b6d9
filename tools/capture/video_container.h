// The kinds of video file `capture video` writes, chosen by OUT's extension: each
// container with the codecs its players expect in it.
#pragma once

#include <string>

namespace capture {

enum class VideoCodec { h264, ffv1, vp9 };
enum class SoundCodec { aac, flac, opus };

struct VideoContainer {
  const char* extension;  // as OUT ends, in lower case: ".mp4"
  bool lossless;          // what --lossless chooses
  const char* muxer;      // FFmpeg's name of the container
  const char* name;       // as the summary names it: "MP4"
  VideoCodec video;
  SoundCodec sound;
  bool indexFirst;  // MP4's index ahead of the frames, so that a player can start early
  // A fresh identifier and the date in each file, unless the muxer is told to write only
  // what the streams decide (Matroska, WebM).
  bool stampsEachFile;
};

// FFmpeg's encoders, and the codecs' names as people know them.
const char* EncoderName(VideoCodec codec);
const char* EncoderName(SoundCodec codec);
const char* DisplayName(VideoCodec codec);
const char* DisplayName(SoundCodec codec);

// The container and codecs for OUT, with or without --lossless. Returns an empty string
// after setting *chosen, or why OUT cannot be written so.
std::string ChooseContainer(const std::string& output, bool lossless, const VideoContainer** chosen);

}  // namespace capture
