// The benchmark suite: every entry is registered by its own file; after the usual table
// this prints each entry's time as a multiple of floor/memcpy_frame from the same run,
// the measure the performance targets are stated in (the median over repetitions, when
// --benchmark_repetitions asks for them).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/colour.h"
#include "cli/command_line.h"
#include "cli/standard_output.h"

namespace {

// The entry names repeat those registered in the bench files, and the 50 tries repeat LoginTries
// in bench/login.cpp, so a change there has to be made here too.
constexpr cli::Program Bench{
    "quova-bench",
    "usage: quova-bench [--benchmark_filter=REGEX] [--benchmark_repetitions=N] [other --benchmark_ flags]\n"
    "\n"
    "Measures copying one 800 x 600 frame (floor/memcpy_frame), clearing one and writing one\n"
    "(floor/memset_frame, floor/write_frame), one whole frame of the intro in\n"
    "each of its phases (intro/wipe ... intro/scroll), one frame of the metaball program\n"
    "(blobs/frame) and presents of a frame onto screens of several sizes (present/...), then\n"
    "prints each time as a multiple of floor/memcpy_frame from the same run (the medians,\n"
    "with repetitions); an entry at a screen size WxH also as a multiple of writing a frame\n"
    "of that size (floor/write/WxH). flightdesk's login (login/...) is timed over 50 tries\n"
    "each, for a known and an unknown user name on accounts of mixed costs: its figures\n"
    "must not tell the names apart. Colours are used only on a terminal, and never when\n"
    "NO_COLOR is set. The SSE2 baseline's figures on a processor with AVX2 come from the\n"
    "build without the AVX2 paths:\n"
    "cmake --preset baseline && cmake --build --preset baseline --target bench.\n"
    "\n"
    "  --benchmark_filter=REGEX       only the entries whose names match\n"
    "  --benchmark_repetitions=N      run each entry N times; the ratios use the medians\n"
    "  --benchmark_list_tests         list the entries and stop\n"
    "  --benchmark_format=json|csv    another format for the table (not the ratios)\n"
    "  -h, --help                     this text\n"
    "  --version                      the version\n"
    "\n"
    "Exit status: 0 measured, 1 the figures could not be written, 2 wrong use.\n"};

benchmark::ConsoleReporter::OutputOptions ChooseOutput() {
  const bool colour =
      bench::UsesColour(isatty(STDOUT_FILENO) == 1, std::getenv("TERM"), std::getenv("NO_COLOR"));
  return colour ? benchmark::ConsoleReporter::OO_ColorTabular : benchmark::ConsoleReporter::OO_Tabular;
}

// Prints the library's usual table while it keeps the times of the runs, since the ratios need the
// floor's median, which is known only when all its runs are done.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(ChooseOutput()) {}

  // Times are added to those already held under a name, so the repetitions of an entry gather in
  // one list.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregate rows such as the mean would count as extra measurements, and a run ended by
      // SkipWithError has no time to use. The login entries report aggregates only, so they get no
      // ratio.
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        std::string name = run.benchmark_name();
        if (times_.find(name) == times_.end()) order_.push_back(name);
        // This is the time per iteration in the entry's own unit, so a ratio holds only between
        // entries that share a unit.
        times_[name].push_back(run.GetAdjustedRealTime());
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    auto floor = times_.find("floor/memcpy_frame");
    // A filter can leave the floor out, and then there is nothing to divide by.
    if (floor == times_.end()) return;
    double floorTime = Median(floor->second);
    std::printf("\nTime per frame as a multiple of floor/memcpy_frame:\n");
    for (const std::string& name : order_) {
      const double time = Median(times_[name]);
      std::printf("  %-28s %6.2f", name.c_str(), time / floorTime);
      // An entry at a screen size, ".../WxH", also against writing a frame of that size.
      const std::string sizeFloor = "floor/write" + name.substr(std::min(name.rfind('/'), name.size()));
      // "present/sharp/1920x1080" looks up "floor/write/1920x1080"; "present/sharp" looks up
      // "floor/write/sharp", which no entry is called, so it gets no second figure. The test
      // against name keeps a write entry from being compared with itself.
      auto size = times_.find(sizeFloor);
      if (size != times_.end() && sizeFloor != name)
        std::printf("   %6.2f x %s", time / Median(size->second), sizeFloor.c_str());
      std::printf("\n");
    }
  }

 private:
  // Sorts a copy, so the stored times keep their order. The list must not be empty, which holds
  // because a name enters the map together with its first time. 3, 1, 2 give 2; 4, 1, 2, 3 give
  // 2.5.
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
  // Comes before Initialize, which would answer --help with the library's own text.
  if (auto answered = cli::AnswerHelpOrVersion(Bench, argc, argv)) return *answered;
  benchmark::Initialize(&argc, argv);
  // Initialize takes away every flag it knows; what is left is not the suite's.
  if (argc > 1) return cli::RefuseCommandLine(Bench, std::string("unknown option ") + argv[1]);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Comes last because it closes standard output, and the ratios are printed there as the run
  // ends.
  return cli::FinishStandardOutput("quova-bench") ? 0 : 1;
}
