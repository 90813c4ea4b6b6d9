// The shipped song keeps time with the pictures in every player: played by libopenmpt as the
// intro plays it, and by libxmp, the order position of every cue begins within 60 ms of its
// picture change, and the end goes on with the scroller's section, one scroller pass after
// it began.
#include "tools/make-assets/song/timeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "testing/temporary_folder.h"
#include "tools/make-assets/song/tests/song_players.h"

namespace {

constexpr double Tolerance = 0.060;  // seconds
constexpr double TickSeconds = 0.050;

class SongTimeline : public testing::TestWithParam<test::SongPlayer> {};

TEST_P(SongTimeline, EveryPictureChangeBeginsItsOrderPositionOnTime) {
  const double songSeconds = song::SongRows * song::SecondsPerRow;
  const std::vector<test::OrderChange> changes =
      GetParam().watchOrders(test::ReadFile(SHIPPED_DATA_DIR "/quova.mod"), songSeconds + 2);
  ASSERT_FALSE(changes.empty()) << "the song does not play";
  for (std::size_t i = 0; i < song::Cues.size(); ++i) {
    const song::Cue& cue = song::Cues[i];
    const double wanted = cue.row * TickSeconds;  // a cue's row is the tick of its phase change
    const test::OrderChange* found = nullptr;
    for (const test::OrderChange& change : changes)
      if (change.order == cue.order && change.seconds < songSeconds) found = &change;
    ASSERT_NE(found, nullptr) << cue.change << ": order " << cue.order << " never plays";
    EXPECT_NEAR(found->seconds, wanted, Tolerance) << cue.change << ", order " << cue.order;
    EXPECT_NEAR(found->seconds, cue.row * song::SecondsPerRow, 0.005) << cue.change << ": the table's row";
  }

  // The end jumps back to the scroller's section, a scroller pass after the scroller began.
  const double loopWanted = (ScrollPhase.first + ScrollPassTicks) * TickSeconds;
  const test::OrderChange* loop = nullptr;
  for (const test::OrderChange& change : changes)
    if (change.seconds > songSeconds - 1 && change.order == song::LoopOrder) loop = &change;
  ASSERT_NE(loop, nullptr) << "the song's end does not go back to the scroller's section";
  EXPECT_NEAR(loop->seconds, loopWanted, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Players, SongTimeline, testing::ValuesIn(test::SongPlayers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
