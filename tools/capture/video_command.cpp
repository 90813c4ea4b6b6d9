// capture video: a demo run on a fixed frame rate and written as a video file with its
// sound, every frame exact however long it takes to draw.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "cli/file_layout.h"
#include "platform/files/pending_file.h"
#include "quovaintro/shell/program_state.h"
#include "tools/capture/capture.h"
#include "tools/capture/subcommands.h"
#include "tools/capture/video_encoder.h"
#include "tools/capture/video_options.h"
#include "tools/capture/video_output.h"
#include "tools/capture/video_programs.h"
#include "tools/capture/video_progress.h"
#include "tools/capture/video_sound.h"

namespace capture {

namespace {

// Draws and encodes every frame with its share of the sound, into `file`.
// Returns false when a stop signal cut it short.
bool WriteVideo(const VideoOptions& options, VideoProgram& program, const std::string& file) {
  // Zero stands for a size that was not given, and the drawn size takes its place. The encoder
  // gets both sizes, since the frames handed to it are always as drawn.
  const int width = options.width > 0 ? options.width : program.Width();
  const int height = options.height > 0 ? options.height : program.Height();
  const bool sound = program.HasSound();
  VideoEncoder encoder(file, {.container = options.container,
                              .drawnWidth = program.Width(),
                              .drawnHeight = program.Height(),
                              .width = width,
                              .height = height,
                              .fps = options.fps,
                              .sound = sound,
                              .preset = options.preset,
                              .crf = options.crf});

  // The length of the whole track, which FadeOutEnd needs with every piece to tell how far that
  // piece is from the end.
  const std::int64_t soundFrames = SoundFramesBefore(options.frames, options.fps);
  std::vector<float> stereo;

  ProgressBar progress(options.frames);
  for (std::int64_t n = 0; n < options.frames; ++n) {
    // Asked before each frame, so a stop takes effect after at most one more frame. The encoder is
    // then destroyed without Finish, and the caller discards the file.
    if (Interrupted()) return false;
    const IDirectDrawSurface7& frame = program.Render(n);
    encoder.AddFrame(frame.bits, frame.pitch);
    if (sound) {
      // Each share is the difference of two rounded-down totals, so rounding errors never add up.
      // At 7 frames a second the first six frames get 6857 sound frames and the seventh 6858,
      // together exactly 48000.
      const std::int64_t first = SoundFramesBefore(n, options.fps);
      const std::size_t count = std::size_t(SoundFramesBefore(n + 1, options.fps) - first);
      stereo.resize(2 * count);
      // No position is passed: the mix goes on from the previous call, so this must run once for
      // each frame, in order.
      program.MixSound(count, stereo.data());
      FadeOutEnd(stereo.data(), count, first, soundFrames);
      encoder.AddSound(stereo.data(), count);
    }
    progress.Done(n + 1);
  }
  encoder.Finish();
  // A signal that arrived during the last frame or during Finish still counts as a stop, and the
  // file is not kept.
  return !Interrupted();
}

// "quova-capture: wrote FILE: MP4, H.264 and AAC, 105.00 s, 23.4 MB" on standard error.
void ReportWritten(const VideoOptions& options, bool sound) {
  const VideoContainer& container = *options.container;
  // With an error code file_size does not throw. The video is already in place by now, so trouble
  // reading its size must not end in status 1.
  std::error_code error;
  const double bytes = double(std::filesystem::file_size(options.output, error));
  // Units are decimal: 23400000 bytes print as 23.4 MB, 840000 as 840.0 kB.
  const bool large = bytes >= 1e6;
  std::fprintf(stderr, "quova-capture: wrote %s: %s, %s%s%s, %.2f s, %.1f %s\n", options.output.c_str(),
               container.name, DisplayName(container.video), sound ? " and " : ", no sound",
               sound ? DisplayName(container.sound) : "", double(options.frames) / options.fps,
               large ? bytes / 1e6 : bytes / 1e3, large ? "MB" : "kB");
}

}  // namespace

int CaptureVideo(const std::vector<std::string>& arguments) {
  VideoOptions options;
  std::string shippedData;
  try {
    shippedData = cli::OwnLayout().data.string();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "quova-capture: %s\n", failure.what());
    return 1;
  }
  const std::string problem = ReadVideoOptions(arguments, shippedData, &options);
  if (!problem.empty()) return UsageError(problem);
  // Comes before the start-up, so a signal during loading is noticed by the check that follows it.
  CatchStopSignals();
  try {
    std::unique_ptr<VideoProgram> program =
        options.program == "intro" ? StartIntroVideo(options.dataFolder, options.fps) : StartBlobsVideo();
    // A song that did not load is only a warning: the export goes on with a picture track alone.
    if (options.program == "intro" && !program->HasSound())
      std::fprintf(stderr, "quova-capture: the intro's song %s did not load; the video has no sound\n",
                   SongFile.c_str());
    if (Interrupted()) return InterruptedStatus();
    // Checked before start-up already; this catches what the permissions did not show.
    std::optional<files::PendingFile> file;
    // Has its own try so that an output that cannot be created is reported as a usage error; the
    // outer handler would return 1.
    try {
      file.emplace(options.output);
    } catch (const std::exception& unwritable) {
      return UsageError(unwritable.what());
    }
    // Leaving before Commit, here or through an exception, destroys file and with it the
    // temporary, so OUT never appears half written.
    if (!WriteVideo(options, *program, file->TemporaryPath())) return InterruptedStatus();
    file->Commit();
    ReportWritten(options, program->HasSound());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "quova-capture: %s\n", failure.what());
    return 1;
  }
  return 0;
}

}  // namespace capture
