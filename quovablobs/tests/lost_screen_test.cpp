// The X server going away under the running program: one message and status 1 every
// time, never a crash.
#include "display/tests/lost_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(LostScreen, EndsTheProgramWithOneMessageAndStatus1) {
  EXPECT_EQ(realwindow::ProblemsLosingTheScreen(QUOVABLOBS_PATH, "/", {}, "Simple Window ...ayta", 20), "");
}

}  // namespace
