// The shipped song keeps time with the pictures: played by libopenmpt as the intro plays it,
// the order position of every cue begins within 60 ms of its picture change, and the end
// goes on with the scroller's section, one scroller pass after it began.
#include "tools/make-assets/song/timeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <libopenmpt/libopenmpt.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "testing/temporary_folder.h"

namespace {

constexpr int Rate = 44100;
constexpr double Tolerance = 0.060;  // seconds
constexpr double TickSeconds = 0.050;

struct OrderChange {
  double seconds;
  int order;
};

// Plays the song, looping, for the given time and notes every change of order position,
// to the millisecond.
std::vector<OrderChange> PlayAndWatch(double seconds) {
  const std::string file = test::ReadFile(SHIPPED_DATA_DIR "/quova.mod");
  const std::vector<char> bytes(file.begin(), file.end());
  std::ostream quiet(nullptr);
  openmpt::module module(bytes, quiet);
  module.set_repeat_count(-1);
  std::vector<OrderChange> changes;
  constexpr std::size_t Block = Rate / 1000;
  std::vector<float> left(Block), right(Block);
  std::size_t frames = 0;
  int order = module.get_current_order();
  while (double(frames) / Rate < seconds) {
    const std::size_t got = module.read(Rate, Block, left.data(), right.data());
    if (got == 0) break;
    frames += got;
    if (module.get_current_order() != order) {
      order = module.get_current_order();
      // The new row began within the block just played.
      changes.push_back({double(frames - got) / Rate, order});
    }
  }
  return changes;
}

TEST(SongTimeline, EveryPictureChangeBeginsItsOrderPositionOnTime) {
  const double songSeconds = song::SongRows * song::SecondsPerRow;
  const std::vector<OrderChange> changes = PlayAndWatch(songSeconds + 2);
  ASSERT_FALSE(changes.empty()) << "the song does not play";
  for (std::size_t i = 0; i < song::Cues.size(); ++i) {
    const song::Cue& cue = song::Cues[i];
    const double wanted = cue.row * TickSeconds;  // a cue's row is the tick of its phase change
    const OrderChange* found = nullptr;
    for (const OrderChange& change : changes)
      if (change.order == cue.order && change.seconds < songSeconds) found = &change;
    ASSERT_NE(found, nullptr) << cue.change << ": order " << cue.order << " never plays";
    EXPECT_NEAR(found->seconds, wanted, Tolerance) << cue.change << ", order " << cue.order;
    EXPECT_NEAR(found->seconds, cue.row * song::SecondsPerRow, 0.005) << cue.change << ": the table's row";
  }

  // The end jumps back to the scroller's section, a scroller pass after the scroller began.
  const double loopWanted = (ScrollPhase.first + ScrollPassTicks) * TickSeconds;
  const OrderChange* loop = nullptr;
  for (const OrderChange& change : changes)
    if (change.seconds > songSeconds - 1 && change.order == song::LoopOrder) loop = &change;
  ASSERT_NE(loop, nullptr) << "the song's end does not go back to the scroller's section";
  EXPECT_NEAR(loop->seconds, loopWanted, Tolerance);
}

}  // namespace
