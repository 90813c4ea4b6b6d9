/*
 * Turns OUT's extension and the --lossless choice into one row of a fixed table, and a row's
 * codecs into FFmpeg's encoder names or names for display. ChooseContainer hands out a pointer
 * into that constant table, so it stays valid for the whole run and must not be freed.
 */
#include "tools/capture/video_container.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace capture {

namespace {

// Every extension with what it holds; an extension not here is refused.
constexpr VideoContainer Containers[] = {
    {".mp4", false, "mp4", "MP4", VideoCodec::h264, SoundCodec::aac, true, false},
    {".mov", false, "mov", "QuickTime", VideoCodec::h264, SoundCodec::aac, true, false},
    {".mkv", false, "matroska", "Matroska", VideoCodec::h264, SoundCodec::aac, false, true},
    {".mkv", true, "matroska", "Matroska", VideoCodec::ffv1, SoundCodec::flac, false, true},
    {".webm", false, "webm", "WebM", VideoCodec::vp9, SoundCodec::opus, false, true},
};

std::string LowerCase(std::string text) {
  // The unsigned char matters: tolower is undefined for the negative values a plain char can hold,
  // as in UTF-8 names.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

}  // namespace

const char* EncoderName(VideoCodec codec) {
  switch (codec) {
    case VideoCodec::h264:
      return "libx264";
    case VideoCodec::ffv1:
      return "ffv1";
    case VideoCodec::vp9:
      return "libvpx-vp9";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

const char* EncoderName(SoundCodec codec) {
  switch (codec) {
    case SoundCodec::aac:
      return "aac";
    case SoundCodec::flac:
      return "flac";
    case SoundCodec::opus:
      return "libopus";
  }
  return "";
}

const char* DisplayName(VideoCodec codec) {
  switch (codec) {
    case VideoCodec::h264:
      return "H.264";
    case VideoCodec::ffv1:
      return "FFV1";
    case VideoCodec::vp9:
      return "VP9";
  }
  return "";
}

const char* DisplayName(SoundCodec codec) {
  switch (codec) {
    case SoundCodec::aac:
      return "AAC";
    case SoundCodec::flac:
      return "FLAC";
    case SoundCodec::opus:
      return "Opus";
  }
  return "";
}

std::string ChooseContainer(const std::string& output, bool lossless, const VideoContainer** chosen) {
  const std::string extension = LowerCase(std::filesystem::path(output).extension().string());
  // Tells an unknown extension from a known one without a lossless form. "a.MKV" with --lossless
  // passes over the first .mkv row and takes the second.
  bool known = false;
  for (const VideoContainer& container : Containers) {
    if (container.extension != extension) continue;
    known = true;
    if (container.lossless != lossless) continue;
    *chosen = &container;
    return "";
  }
  // Right only while every extension has a row without lossless. On either error *chosen is left
  // untouched.
  if (known) return "--lossless writes FFV1 and FLAC, which go into Matroska only: name OUT *.mkv";
  return "OUT \"" + output + "\" must end in .mp4, .mov, .mkv or .webm, which choose the kind of file";
}

}  // namespace capture
