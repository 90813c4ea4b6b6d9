// The presenter's helper threads: every band of a piece runs once, each on a thread of its
// own up to the helpers there are and the rest on the calling thread, pieces after one
// another; a band's failure reaches the caller after every band has finished.
#include "display/band_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(BandThreads, RunsEachBandOnceOnAsManyThreadsAsThereAre) {
  for (int helpers : {0, 1, 2}) {
    display::BandThreads threads(helpers);
    EXPECT_EQ(threads.Helpers(), helpers);
    for (int piece = 0; piece < 200; ++piece) {
      const int bands = 1 + piece % 5;
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(bands));
      std::mutex mutex;
      std::set<std::thread::id> ran;
      std::thread::id firstBand;
      threads.Run(bands, [&](int band) {
        ++runs[std::size_t(band)];
        std::lock_guard<std::mutex> lock(mutex);
        ran.insert(std::this_thread::get_id());
        if (band == 0) firstBand = std::this_thread::get_id();
      });
      for (int band = 0; band < bands; ++band) EXPECT_EQ(runs[std::size_t(band)], 1) << band;
      EXPECT_LE(int(ran.size()), std::min(bands, helpers + 1));
      EXPECT_EQ(firstBand, std::this_thread::get_id()) << "band 0 runs on the caller";
    }
  }
}

TEST(BandThreads, HelpersRunBesideTheCaller) {
  display::BandThreads threads(2);
  std::atomic<int> arrived{0};
  // Each band waits for the others: it finishes only if all three run at once.
  threads.Run(3, [&](int) {
    ++arrived;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (arrived < 3 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  });
  EXPECT_EQ(arrived, 3);
}

TEST(BandThreads, AFailureReachesTheCallerOnceEveryBandHasFinished) {
  display::BandThreads threads(2);
  for (int failing : {0, 1, 2}) {
    std::atomic<int> finished{0};
    EXPECT_THROW(threads.Run(3,
                             [&](int band) {
                               if (band == failing) throw std::runtime_error("band failed");
                               std::this_thread::sleep_for(std::chrono::milliseconds(20));
                               ++finished;
                             }),
                 std::runtime_error);
    EXPECT_EQ(finished, 2) << "band " << failing << " failing";
  }
  int ran = 0;
  threads.Run(1, [&](int) { ++ran; });  // still serves pieces after a failure
  EXPECT_EQ(ran, 1);
}

}  // namespace
