/*
 * Turns the argument list into a filled VideoOptions, or stops at the first problem and returns it
 * as one line. One pass over the arguments collects them; what depends on several of them is
 * settled afterwards. The frame count needs the final fps, and the rules for --preset, --crf and
 * --size need the container, which the output name and --lossless choose together. An empty string
 * stands for success in the checking helpers too, and after a failure the options may be partly
 * overwritten.
 */
#include "tools/capture/video_options.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "platform/files/pending_file.h"

namespace capture {

namespace {

namespace fs = std::filesystem;

// Comparing `end` with the end of the text refuses trailing characters, so "60fps" fails, though
// *number already holds 60 by then. Refusing a sign here means callers need no test for negative
// numbers.
bool ReadWhole(const std::string& text, int* number) {
  if (text.empty() || text[0] == '+' || text[0] == '-') return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
  return error == std::errc() && end == text.data() + text.size();
}

// The fixed format stops at an exponent, so "1e3" fails the end check. from_chars accepts "inf"
// and "nan", which the isfinite test turns away.
bool ReadDecimal(const std::string& text, double* number) {
  if (text.empty() || text[0] == '+' || text[0] == '-') return false;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), *number, std::chars_format::fixed);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(*number);
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3", which is no
// whole number. The sides go into *options before their ranges are tested, so they mean something
// only when the result is empty.
std::string CheckSize(const std::string& text, bool evenSides, VideoOptions* options) {
  const std::size_t x = text.find('x');
  const std::string range = " from " + std::to_string(MinSide) + " to " + std::to_string(MaxSide);
  if (x == std::string::npos || !ReadWhole(text.substr(0, x), &options->width) ||
      !ReadWhole(text.substr(x + 1), &options->height) || options->width < MinSide ||
      options->width > MaxSide || options->height < MinSide || options->height > MaxSide) {
    return "--size: \"" + text + "\" is not WIDTHxHEIGHT with both" + range;
  }
  if (evenSides && (options->width % 2 != 0 || options->height % 2 != 0))
    return "--size: H.264 and VP9 in yuv420p need an even width and height, not " + text;
  return "";
}

// OUT must be a regular file or none yet (a link to one is written through), and its
// folder must exist and take new files. Turns *output into the file that will be written.
std::string CheckWritable(std::string* output) {
  const std::string named = *output;
  const std::string problem = files::ResolveOutput(named, output);
  if (!problem.empty()) return "OUT " + problem;
  std::error_code error;
  // Taken from the resolved name, so for a link it is the target's folder that gets tested.
  const fs::path folder = fs::path(*output).parent_path();
  if (!fs::is_directory(folder, error))
    return "cannot write \"" + *output + "\": no folder " + folder.string();
  // Creating an entry in a folder takes search permission as well as write permission.
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return "cannot write \"" + *output + "\": the folder " + folder.string() + " is not writable";
  return "";
}

std::string PresetNames() {
  std::string names;
  for (const H264Preset& preset : H264Presets) names += std::string(names.empty() ? "" : ", ") + preset.name;
  return names;
}

}  // namespace

std::string ReadVideoOptions(const std::vector<std::string>& arguments, const std::string& shippedData,
                             VideoOptions* options) {
  if (arguments.empty() || (arguments[0] != "intro" && arguments[0] != "blobs"))
    return "video: give the program, intro or blobs";
  options->program = arguments[0];
  const bool intro = options->program == "intro";
  options->dataFolder = shippedData;
  // Kept as text until the loop is over, since --fps or OUT may still follow and change how they
  // are judged.
  std::string seconds;
  std::string size;
  std::string h264Setting;  // the last of --preset and --crf given
  std::vector<std::string> outputs;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--lossless") {
      options->lossless = true;
      continue;
    }
    // --data counts only for the intro; after blobs it falls through to the unknown option
    // message.
    const bool takesValue = argument == "--fps" || argument == "--seconds" || argument == "--size" ||
                            argument == "--preset" || argument == "--crf" || (intro && argument == "--data");
    if (!takesValue) {
      // A lone "-" is not taken for an option but for an output name.
      if (argument.size() > 1 && argument[0] == '-')
        return "video " + options->program + ": unknown option \"" + argument + "\"";
      outputs.push_back(argument);
      continue;
    }
    if (i + 1 >= arguments.size()) return argument + " needs a value";
    // The next argument is the value whatever it looks like: in "--seconds --fps", "--fps" becomes
    // the length and is refused later as no number.
    const std::string& value = arguments[++i];
    if (argument == "--fps") {
      if (!ReadWhole(value, &options->fps) || options->fps < 1 || options->fps > MaxFps)
        return "--fps: \"" + value + "\" is not a whole number of frames per second from 1 to " +
               std::to_string(MaxFps);
    } else if (argument == "--seconds") {
      seconds = value;
    } else if (argument == "--size") {
      size = value;
    } else if (argument == "--preset") {
      if (std::none_of(std::begin(H264Presets), std::end(H264Presets),
                       [&](const H264Preset& preset) { return value == preset.name; }))
        return "--preset: \"" + value + "\" is none of x264's presets, " + PresetNames();
      options->preset = value;
      h264Setting = argument;
    } else if (argument == "--crf") {
      // ReadWhole has already refused negative numbers, so the upper limit is enough.
      if (!ReadWhole(value, &options->crf) || options->crf > MaxCrf)
        return "--crf: \"" + value + "\" is not a whole number from 0 to " + std::to_string(MaxCrf);
      h264Setting = argument;
    } else {
      options->dataFolder = value;
    }
  }

  double length = intro ? IntroSeconds : BlobsSeconds;
  if (!seconds.empty() && (!ReadDecimal(seconds, &length) || length <= 0 || length > MaxSeconds))
    return "--seconds: \"" + seconds + "\" is not a number of seconds above 0 and up to " +
           std::to_string(int(MaxSeconds));
  // Rounds to the nearest frame, halves upwards: 1.5 s at 25 fps is 37.5, so 38 frames. At 60 fps,
  // 0.01 s (0.6) still makes one frame, but 0.005 s (0.3) makes none and is refused below.
  options->frames = std::llround(length * options->fps);
  if (options->frames < 1)
    return "--seconds: " + seconds + " s is shorter than one frame at " + std::to_string(options->fps) +
           " fps";
  std::error_code error;
  if (intro && !fs::is_directory(options->dataFolder, error))
    return "--data: no folder \"" + options->dataFolder + "\"";
  if (outputs.size() != 1)
    return outputs.empty() ? "video: give the file to write, OUT"
                           : "video: give one OUT, not " + std::to_string(outputs.size());
  // Must succeed before the checks below, which read the container's codec.
  if (std::string problem = ChooseContainer(outputs[0], options->lossless, &options->container);
      !problem.empty())
    return problem;
  if (options->container->video != VideoCodec::h264 && !h264Setting.empty())
    return h264Setting + " sets the H.264 encoder, which " +
           (options->lossless ? std::string("--lossless")
                              : "a " + std::string(options->container->name) + " file") +
           " does not use";
  // FFV1 keeps RGB pixels, so odd sides pass for it.
  if (!size.empty()) {
    // yuv420p halves both sides for its colour.
    std::string problem = CheckSize(size, options->container->video != VideoCodec::ffv1, options);
    if (!problem.empty()) return problem;
  }
  // Made absolute now because starting the intro changes the working directory, after which a
  // relative name would point elsewhere. Normalizing works on the text alone: "a/../b.mp4" becomes
  // "b.mp4" without a look at whether a is a link.
  options->output = fs::absolute(outputs[0], error).lexically_normal();
  if (error) return "cannot write \"" + outputs[0] + "\": " + error.message();
  return CheckWritable(&options->output);
}

}  // namespace capture
