// capture intro: the intro's start-up in a data folder, then one RenderFrame per listed tick
// (--ticks) or per listed clock reading in milliseconds after StartTime (--ms).
#include <exception>
#include <filesystem>
#include <memory>

#include "cli/installed.h"
#include "quovaintro/headless/intro_frames.h"
#include "tools/capture/capture.h"
#include "tools/capture/subcommands.h"

namespace capture {

int CaptureIntro(const std::vector<std::string>& arguments) {
  Arguments read;
  const char* clockEnd = "the last the clock can reach";
  std::string problem = ReadArguments(
      arguments,
      {{"--ticks", {IntroFrames::LastTick, clockEnd}}, {"--ms", {IntroFrames::LastMillisecond, clockEnd}}},
      {"--data"}, &read);
  if (!problem.empty()) return UsageError(problem);
  const bool inTicks = read.listOption == "--ticks";
  // The intro reads its pictures from the working directory, so fix the output paths first.
  if (!read.pngDirectory.empty()) read.pngDirectory = std::filesystem::absolute(read.pngDirectory).string();
  if (!read.sheetFile.empty()) read.sheetFile = std::filesystem::absolute(read.sheetFile).string();
  const auto data = read.extra.find("--data");
  const std::string dataFolder = data != read.extra.end() ? data->second
                                 : cli::RunsInstalled()   ? cli::InstalledDataFolder()
                                                          : SHIPPED_DATA_DIR;

  std::unique_ptr<IntroFrames> intro;
  try {
    intro = std::make_unique<IntroFrames>(dataFolder);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "capture: %s\n", failure.what());
    return 1;
  }
  return RunCaptures(inTicks ? "intro" : "intro-ms", read, [&](std::int64_t number) {
    return CopyFrame(inTicks ? intro->Render(std::uint32_t(number))
                             : intro->RenderAtClock(std::uint32_t(number)));
  });
}

}  // namespace capture
