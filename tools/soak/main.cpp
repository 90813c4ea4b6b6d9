// soak: runs a demo for a long time and checks that its resident memory stays flat.
//   soak intro --frames N [--data DIR]   headless, one frame per tick from tick 0
//   soak blobs --frames N                headless, FrameCount 0 to N - 1
//   soak live PROGRAM --seconds S [--data DIR]   for real, on an X server of its own (Xvfb)
// Memory is read after the first thousand frames (live: after a sixth of the time) and at
// the end; the run fails when it grew by more than MaxGrowthPercent.
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "quovablobs/headless/blob_frames.h"
#include "quovaintro/headless/intro_frames.h"
#include "testing/real_window.h"
#include "tools/soak/resident.h"

namespace {

constexpr double MaxGrowthPercent = 3.0;
constexpr std::int64_t WarmUpFrames = 1000;

int Usage() {
  std::fprintf(stderr,
               "usage: soak intro --frames N [--data DIR] | soak blobs --frames N |\n"
               "       soak live PROGRAM --seconds S [--data DIR]\n");
  return 2;
}

int Verdict(const std::string& what, std::int64_t first, std::int64_t last) {
  const double growth = soak::GrowthPercent(first, last);
  std::printf("%s: resident %" PRId64 " KiB after warming up, %" PRId64 " KiB at the end (%+.2f%%)\n",
              what.c_str(), first, last, growth);
  if (growth <= MaxGrowthPercent) return 0;
  std::fprintf(stderr, "soak: %s: resident memory grew by %.2f%%, more than %.0f%%\n", what.c_str(), growth,
               MaxGrowthPercent);
  return 1;
}

int Headless(const std::string& what, std::int64_t frames, const std::function<void(std::int64_t)>& render) {
  if (frames <= WarmUpFrames) {
    std::fprintf(stderr, "soak: --frames must be more than %" PRId64 "\n", WarmUpFrames);
    return 2;
  }
  std::int64_t first = 0;
  for (std::int64_t frame = 0; frame < frames; ++frame) {
    render(frame);
    if (frame + 1 == WarmUpFrames) first = soak::ResidentKiB(getpid()).value_or(0);
  }
  return Verdict(what + ", " + std::to_string(frames) + " frames", first,
                 soak::ResidentKiB(getpid()).value_or(0));
}

int Live(const std::string& program, double seconds, const std::string& folder) {
  const std::string name = program.substr(program.rfind('/') + 1);
  const std::string title = name == "quovaintro" ? "Zefa/KRB" : "Simple Window ...ayta";
  // In the sanitizer build, blocks freed by the libraries' per-frame work wait in a
  // quarantine of up to 256 MiB, which would count as resident.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string asan = std::string(sanitizer ? sanitizer : "") + ":quarantine_size_mb=0";
  const test::PrivateScreen screen(1024, 768);
  if (!screen.Started()) {
    std::fprintf(stderr, "soak: cannot start Xvfb\n");
    return 1;
  }
  test::WindowedProgram running(
      {program, {}, {{"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", asan}}, folder});
  const std::string window = running.WaitForWindow(title, 30);
  if (window.empty()) {
    std::fprintf(stderr, "soak: %s showed no window: %s", name.c_str(), running.Errors().c_str());
    return 1;
  }
  const auto sleep = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
  sleep(seconds / 6);
  const std::int64_t first = soak::ResidentKiB(running.Pid()).value_or(0);
  sleep(seconds * 5 / 6);
  const std::int64_t last = soak::ResidentKiB(running.Pid()).value_or(0);
  const int verdict = Verdict(name + " live for " + std::to_string(int(seconds)) + " s", first, last);
  test::PressKey(window, "Escape");
  const std::optional<int> status = running.WaitForExit(30);
  if (status != 0) {
    std::fprintf(stderr, "soak: %s did not end with status 0 after Escape: %s", name.c_str(),
                 running.Errors().c_str());
    return 1;
  }
  return verdict;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string mode = argv[1];
  std::string program;
  int next = 2;
  if (mode == "live") {
    if (argc < 3) return Usage();
    program = argv[2];
    next = 3;
  }
  std::int64_t frames = 0;
  double seconds = 0;
  std::string data = SHIPPED_DATA_DIR;
  for (int i = next; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--frames") {
      frames = std::atoll(argv[i + 1]);
    } else if (option == "--seconds") {
      seconds = std::atof(argv[i + 1]);
    } else if (option == "--data") {
      data = argv[i + 1];
    } else {
      return Usage();
    }
  }
  if ((argc - next) % 2 != 0) return Usage();
  if (mode == "intro" && frames > 0) {
    IntroFrames intro(data);
    return Headless("intro", frames, [&](std::int64_t tick) { intro.Render(std::uint32_t(tick)); });
  }
  if (mode == "blobs" && frames > 0) {
    quovablobs::BlobFrames blobs;
    return Headless("blobs", frames, [&](std::int64_t frame) { blobs.Render(std::int32_t(frame)); });
  }
  // The program starts in the data folder: its path must not depend on where soak runs.
  if (mode == "live" && seconds > 0) return Live(std::filesystem::absolute(program), seconds, data);
  return Usage();
}
