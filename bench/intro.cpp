// One whole headless frame of the intro per iteration, with the shipped data. Each entry
// steps through the ticks of its phase in order and starts over after the last, as the
// live program draws a new tick's frame each time, so that work that repeats from tick to
// tick is measured as often as it really is.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "cli/file_layout.h"
#include "quovaintro/headless/intro_frames.h"

namespace {

void IntroFrames(benchmark::State& state, std::uint32_t firstTick, std::uint32_t lastTick) {
  ::IntroFrames intro(cli::OwnLayout().data.string());
  std::uint32_t tick = firstTick;
  for (auto _ : state) {
    const IDirectDrawSurface7& frame = intro.Render(tick);
    benchmark::DoNotOptimize(frame.bits);
    benchmark::ClobberMemory();
    tick = tick == lastTick ? firstTick : tick + 1;
  }
}

BENCHMARK_CAPTURE(IntroFrames, wipe, 0, 200)->Name("intro/wipe");
BENCHMARK_CAPTURE(IntroFrames, fade, 201, 249)->Name("intro/fade");
BENCHMARK_CAPTURE(IntroFrames, linefan, 250, 350)->Name("intro/linefan");
BENCHMARK_CAPTURE(IntroFrames, blobs, 351, 454)->Name("intro/blobs");
BENCHMARK_CAPTURE(IntroFrames, pulse, 457, 571)->Name("intro/pulse");
BENCHMARK_CAPTURE(IntroFrames, wobble, 572, 749)->Name("intro/wobble");
BENCHMARK_CAPTURE(IntroFrames, iris, 750, 849)->Name("intro/iris");
BENCHMARK_CAPTURE(IntroFrames, cubes, 850, 1199)->Name("intro/cubes");
BENCHMARK_CAPTURE(IntroFrames, scroll, 1200, 2099)->Name("intro/scroll");

}  // namespace
