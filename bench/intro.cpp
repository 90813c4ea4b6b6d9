// One whole headless frame of the intro at a tick inside each phase, with the shipped data.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "cli/installed.h"
#include "quovaintro/headless/intro_frames.h"

namespace {

void IntroFrame(benchmark::State& state, std::uint32_t tick) {
  IntroFrames intro(cli::RunsInstalled() ? cli::InstalledDataFolder() : SHIPPED_DATA_DIR);
  for (auto _ : state) {
    const IDirectDrawSurface7& frame = intro.Render(tick);
    benchmark::DoNotOptimize(frame.bits);
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(IntroFrame, wipe, 100)->Name("intro/wipe");
BENCHMARK_CAPTURE(IntroFrame, fade, 225)->Name("intro/fade");
BENCHMARK_CAPTURE(IntroFrame, linefan, 300)->Name("intro/linefan");
BENCHMARK_CAPTURE(IntroFrame, blobs, 400)->Name("intro/blobs");
BENCHMARK_CAPTURE(IntroFrame, pulse, 500)->Name("intro/pulse");
BENCHMARK_CAPTURE(IntroFrame, wobble, 650)->Name("intro/wobble");
BENCHMARK_CAPTURE(IntroFrame, iris, 800)->Name("intro/iris");
BENCHMARK_CAPTURE(IntroFrame, cubes, 1000)->Name("intro/cubes");
BENCHMARK_CAPTURE(IntroFrame, scroll, 1500)->Name("intro/scroll");

}  // namespace
