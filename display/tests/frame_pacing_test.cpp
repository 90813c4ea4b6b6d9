// The pacing rule on the headless clock: each present waits for the next refresh interval
// after the one before, a late one counts afresh from itself.
#include "display/frame_pacing.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/win32/headless.h"

namespace {

// Microseconds on the Win32-style layer's clock, which only moves when a test sets it.
std::int64_t ClockAt(DWORD milliseconds) {
  win32::SetTestClock(milliseconds);
  return std::int64_t{GetTickCount()} * 1000;
}

TEST(FramePacing, IntervalIsTheDisplaysRefreshAndSixtyHertzWhenUnknown) {
  EXPECT_EQ(display::RefreshInterval(60), 16666);
  EXPECT_EQ(display::RefreshInterval(75), 13333);
  EXPECT_EQ(display::RefreshInterval(144), 6944);
  EXPECT_EQ(display::RefreshInterval(0), 16666);
  EXPECT_EQ(display::RefreshInterval(-1), 16666);
}

TEST(FramePacing, PresentsWaitForTheNextIntervalAndALateOneStartsAfresh) {
  win32::EnableHeadless();
  display::FramePacing pacing(16666);
  struct Step {
    DWORD readyAt;          // milliseconds
    std::int64_t presents;  // microseconds
  };
  const Step steps[] = {
      {0, 0},         // the first goes at once
      {5, 16666},     // early: held to the next interval
      {20, 33332},    // the cadence holds, whatever the frame took
      {40, 49998},    //
      {70, 70000},    // late, but by less than an interval: at once, and the cadence holds
      {80, 83330},    //
      {200, 200000},  // more than an interval late: at once, counting from here
      {205, 216666},  //
      {216, 233332},  //
  };
  for (const Step& step : steps)
    EXPECT_EQ(pacing.PresentTime(ClockAt(step.readyAt)), step.presents) << step.readyAt;
}

TEST(FramePacing, ALoopThatIsAlwaysReadyRunsAtTheRefreshRate) {
  display::FramePacing pacing(13333);
  std::int64_t now = 1'000'000;
  std::int64_t previous = pacing.PresentTime(now);
  for (int frame = 0; frame < 100; ++frame) {
    now = previous + 700;  // drawing the frame takes 0.7 ms
    const std::int64_t at = pacing.PresentTime(now);
    ASSERT_EQ(at - previous, 13333) << frame;
    previous = at;
  }
}

}  // namespace
