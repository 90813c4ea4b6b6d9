// One whole headless frame of the intro per iteration, with the shipped data. Each entry
// steps through the ticks of its phase in order and starts over after the last, as the
// live program draws a new tick's frame each time, so that work that repeats from tick to
// tick is measured as often as it really is.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "cli/file_layout.h"
#include "quovaintro/headless/intro_frames.h"
#include "quovaintro/shell/phase_table.h"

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

// One entry per phase of the timeline, intro/<name>, through its ticks.
const bool Registered = [] {
  for (const IntroPhase& phase : IntroPhases)
    benchmark::RegisterBenchmark(("intro/" + std::string(phase.name)).c_str(), IntroFrames, phase.first,
                                 phase.last);
  return true;
}();

}  // namespace
