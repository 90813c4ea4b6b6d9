// The benchmark suite: every entry is registered by its own file; after the usual table
// this prints each entry's time as a multiple of floor/memcpy_frame from the same run,
// the measure the performance targets are stated in (the median over repetitions, when
// --benchmark_repetitions asks for them).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        std::string name = run.benchmark_name();
        if (times_.find(name) == times_.end()) order_.push_back(name);
        times_[name].push_back(run.GetAdjustedRealTime());
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    auto floor = times_.find("floor/memcpy_frame");
    if (floor == times_.end()) return;
    double floorTime = Median(floor->second);
    std::printf("\nTime per frame as a multiple of floor/memcpy_frame:\n");
    for (const std::string& name : order_)
      std::printf("  %-28s %6.2f\n", name.c_str(), Median(times_[name]) / floorTime);
  }

 private:
  static double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  }

  std::map<std::string, std::vector<double>> times_;
  std::vector<std::string> order_;  // as the entries ran
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
