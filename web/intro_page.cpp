// quovaintro.html?capture=TICKS: the intro's ticks as `capture intro --ticks` renders them;
// quovaintro.html?bench: a frame of each phase timed.
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/web_page.h"
#include "quovaintro/headless/intro_frames.h"
#include "quovaintro/shell/phase_table.h"
#include "web/bench_page.h"
#include "web/capture_page.h"

int CapturePage(const std::string& list) {
  IntroFrames intro("/");  // the page's files hold the intro's data at the root
  return web::WriteCaptures(
      list, IntroFrames::LastTick,
      [&](std::int64_t tick) -> const IDirectDrawSurface7& { return intro.Render(std::uint32_t(tick)); });
}

int BenchPage() {
  // Each phase at the tick that stands for it, under the benchmark suite's names.
  std::unique_ptr<IntroFrames> intro;
  std::vector<web::Benchmark> benchmarks;
  for (const IntroPhase& phase : IntroPhases) {
    benchmarks.push_back({"intro/" + std::string(phase.name),
                          [&] {
                            intro.reset();
                            intro = std::make_unique<IntroFrames>("/");
                          },
                          [&, tick = phase.shown] { intro->Render(tick); }});
  }
  return web::WriteBenchmarks(benchmarks);
}
