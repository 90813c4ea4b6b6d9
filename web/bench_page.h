// Benchmark mode of a browser page: frame times in one run against a memcpy floor.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace web {

struct Benchmark {
  std::string name;
  std::function<void()> prepare;  // once, untimed
  std::function<void()> run;      // one timed iteration
};

// Runs floor/memcpy_frame and then each benchmark, and writes "<name> <microseconds per
// iteration>" lines into the page's capture element, the best of several timed batches.
// A figure whose clock never advanced is "<name> not measured", and the capture element's
// error then says how many were not; without the floor, nothing else is measured.
int WriteBenchmarks(const std::vector<Benchmark>& benchmarks);

}  // namespace web
