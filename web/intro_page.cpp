// quovaintro.html?capture=TICKS: the intro's ticks as `capture intro --ticks` renders them;
// quovaintro.html?bench: a frame of each phase timed.
#include <memory>
#include <utility>
#include <vector>

#include "platform/win32/web_page.h"
#include "quovaintro/headless/intro_frames.h"
#include "web/bench_page.h"
#include "web/capture_page.h"

int CapturePage(const std::string& list) {
  IntroFrames intro("/");  // the page's files hold the intro's data at the root
  return web::WriteCaptures(
      list, IntroFrames::LastTick,
      [&](std::int64_t tick) -> const IDirectDrawSurface7& { return intro.Render(std::uint32_t(tick)); });
}

int BenchPage() {
  // A tick inside each phase, as the benchmark suite has them.
  const std::pair<const char*, std::uint32_t> phases[] = {
      {"intro/wipe", 100},  {"intro/fade", 225},   {"intro/linefan", 300},
      {"intro/blobs", 400}, {"intro/pulse", 500},  {"intro/wobble", 650},
      {"intro/iris", 800},  {"intro/cubes", 1000}, {"intro/scroll", 1500}};
  std::unique_ptr<IntroFrames> intro;
  std::vector<web::Benchmark> benchmarks;
  for (const auto& [name, tick] : phases) {
    benchmarks.push_back({name,
                          [&] {
                            intro.reset();
                            intro = std::make_unique<IntroFrames>("/");
                          },
                          [&, tick = tick] { intro->Render(tick); }});
  }
  return web::WriteBenchmarks(benchmarks);
}
