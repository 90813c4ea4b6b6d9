// capture intro: the intro's start-up in a data folder, then one RenderFrame per listed tick
// (--ticks) or per listed clock reading in milliseconds after StartTime (--ms).
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli/file_layout.h"
#include "quovaintro/headless/intro_frames.h"
#include "quovaintro/shell/phase_table.h"
#include "tools/capture/capture.h"
#include "tools/capture/subcommands.h"

namespace capture {
namespace {

// The word "phases" in a tick list: the tick that stands for each phase, in timeline order.
std::vector<std::string> WithPhaseTicks(std::vector<std::string> arguments) {
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
    if (arguments[i] != "--ticks") continue;
    std::string list;
    std::size_t start = 0;
    for (std::size_t end = 0; end != std::string::npos; start = end + 1) {
      end = arguments[i + 1].find(',', start);
      const std::string item = arguments[i + 1].substr(start, end == std::string::npos ? end : end - start);
      if (!list.empty()) list += ',';
      if (item != "phases") {
        list += item;
        continue;
      }
      for (const IntroPhase& phase : IntroPhases)
        list += std::to_string(phase.shown) + (&phase == &IntroPhases.back() ? "" : ",");
    }
    arguments[i + 1] = list;
  }
  return arguments;
}

}  // namespace

int CaptureIntro(const std::vector<std::string>& arguments) {
  Arguments read;
  const char* clockEnd = "the last the clock can reach";
  std::string problem = ReadArguments(
      WithPhaseTicks(arguments),
      {{"--ticks", {IntroFrames::LastTick, clockEnd}}, {"--ms", {IntroFrames::LastMillisecond, clockEnd}}},
      {"--data"}, &read);
  if (!problem.empty()) return UsageError(problem);
  const bool inTicks = read.listOption == "--ticks";
  // The intro reads its pictures from the working directory, so fix the output paths first.
  if (!read.pngDirectory.empty()) read.pngDirectory = std::filesystem::absolute(read.pngDirectory).string();
  if (!read.sheetFile.empty()) read.sheetFile = std::filesystem::absolute(read.sheetFile).string();
  const auto data = read.extra.find("--data");

  std::unique_ptr<IntroFrames> intro;
  try {
    intro = std::make_unique<IntroFrames>(data != read.extra.end() ? data->second
                                                                   : cli::OwnLayout().data.string());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "quova-capture: %s\n", failure.what());
    return 1;
  }
  return RunCaptures(inTicks ? "intro" : "intro-ms", read, [&](std::int64_t number) {
    return CopyFrame(inTicks ? intro->Render(std::uint32_t(number))
                             : intro->RenderAtClock(std::uint32_t(number)));
  });
}

}  // namespace capture
