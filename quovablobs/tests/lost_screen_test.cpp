// The X server going away under the running program: one message and status 1 every
// time, never a crash.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "display/tests/private_screen.h"

namespace {

TEST(LostScreen, EndsTheProgramWithOneMessageAndStatus1) {
  for (int run = 0; run < 20; ++run) {
    const int running = run * 97 % 1000;
    const int signal = run % 2 == 0 ? SIGKILL : SIGTERM;
    const realwindow::LostScreen lost =
        realwindow::LoseTheScreenUnder(QUOVABLOBS_PATH, "/", {}, "Simple Window ...ayta", running, signal);
    ASSERT_FALSE(lost.display.empty()) << "Xvfb did not start";
    ASSERT_TRUE(lost.windowShown) << "run " << run << ": " << lost.errors;
    ASSERT_TRUE(lost.status.has_value()) << "run " << run << ": still running 30 s after the screen went";
    EXPECT_EQ(*lost.status, 1) << "run " << run << ": " << lost.errors;
    EXPECT_EQ(lost.errors, "quovablobs: lost the connection to the screen (DISPLAY=" + lost.display + ")\n")
        << "run " << run;
  }
}

}  // namespace
