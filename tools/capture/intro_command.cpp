// capture intro: the intro's start-up in a data folder, then one RenderFrame per listed tick.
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
  std::string problem = ReadArguments(arguments, "--ticks", {"--data"}, &read);
  if (!problem.empty()) return UsageError(problem);
  for (std::int64_t tick : read.numbers) {
    if (tick > IntroFrames::LastTick)
      return UsageError("--ticks: " + std::to_string(tick) + " is past the last tick the clock can reach, " +
                        std::to_string(IntroFrames::LastTick));
  }
  // The intro reads its pictures from the working directory, so fix the output paths first.
  if (!read.pngDirectory.empty()) read.pngDirectory = std::filesystem::absolute(read.pngDirectory);
  if (!read.sheetFile.empty()) read.sheetFile = std::filesystem::absolute(read.sheetFile);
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
  return RunCaptures("intro", read,
                     [&](std::int64_t tick) { return CopyFrame(intro->Render(std::uint32_t(tick))); });
}

}  // namespace capture
