#include "web/bench_page.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

namespace web {

namespace {

constexpr int Batches = 5;
constexpr double BatchMilliseconds = 200;
constexpr int MaxIterations = 10000;  // a clock that stands still (virtual time) ends too

// The best batch's time per iteration, in microseconds; none when the clock never moved
// during a batch, as then the batch measured nothing.
std::optional<double> Time(const std::function<void()>& run) {
  run();  // warm
  std::optional<double> best;
  for (int batch = 0; batch < Batches; ++batch) {
    int iterations = 0;
    const double start = emscripten_get_now();
    double now = start;
    while (now - start < BatchMilliseconds && iterations < MaxIterations) {
      run();
      ++iterations;
      now = emscripten_get_now();
    }
    if (now <= start) return std::nullopt;
    best = std::min(best.value_or(1e300), (now - start) * 1000 / iterations);
  }
  return best;
}

void WriteLine(const std::string& line) {
  EM_ASM({ Module.page.captureLines(UTF8ToString($0)); }, line.c_str());
}

}  // namespace

int WriteBenchmarks(const std::vector<Benchmark>& benchmarks) {
  std::vector<std::uint32_t> from(800 * 600, 0x00123456u);
  std::vector<std::uint32_t> to(800 * 600);
  std::vector<Benchmark> all{{"floor/memcpy_frame", [] {},
                              [&] {
                                std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
                                EM_ASM({}, to.data());  // the copy is used
                              }}};
  all.insert(all.end(), benchmarks.begin(), benchmarks.end());
  int unmeasured = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Benchmark& benchmark = all[i];
    benchmark.prepare();
    const std::optional<double> microseconds = Time(benchmark.run);
    if (!microseconds) {
      // Without the floor no figure means anything; a still clock stays still.
      if (i == 0) {
        unmeasured = int(all.size());
        break;
      }
      WriteLine(benchmark.name + " not measured\n");
      ++unmeasured;
    } else {
      char line[128];
      std::snprintf(line, sizeof line, "%s %.1f\n", benchmark.name.c_str(), *microseconds);
      WriteLine(line);
    }
    emscripten_sleep(0);
  }
  std::string problem;
  if (unmeasured > 0)
    problem = "bench: " + std::to_string(unmeasured) + " of " + std::to_string(all.size()) +
              " figures not measured: the page's clock did not advance";
  EM_ASM({ Module.page.captureDone(UTF8ToString($0)); }, problem.c_str());
  return unmeasured == 0 ? 0 : 1;
}

}  // namespace web
