#include "web/bench_page.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace web {

namespace {

constexpr int Batches = 5;
constexpr double BatchMilliseconds = 200;
constexpr int MaxIterations = 10000;  // a clock that stands still (virtual time) ends too

// The best batch's time per iteration, in microseconds.
double Time(const std::function<void()>& run) {
  run();  // warm
  double best = 1e300;
  for (int batch = 0; batch < Batches; ++batch) {
    int iterations = 0;
    const double start = emscripten_get_now();
    double now = start;
    while (now - start < BatchMilliseconds && iterations < MaxIterations) {
      run();
      ++iterations;
      now = emscripten_get_now();
    }
    best = std::min(best, (now - start) * 1000 / iterations);
  }
  return best;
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
  for (const Benchmark& benchmark : all) {
    benchmark.prepare();
    char line[128];
    std::snprintf(line, sizeof line, "%s %.1f\n", benchmark.name.c_str(), Time(benchmark.run));
    EM_ASM({ Module.page.captureLines(UTF8ToString($0)); }, line);
    emscripten_sleep(0);
  }
  EM_ASM({ Module.page.captureDone(""); });
  return 0;
}

}  // namespace web
