// The X server going away under the running program: one message and status 1 every
// time, never a crash.
#include "testing/lost_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(LostScreen, EndsTheProgramWithOneMessageAndStatus1) {
  EXPECT_EQ(test::ProblemsLosingTheScreen({QUOVABLOBS_PATH, {}, {}, "/"}, "Simple Window ...ayta", 20), "");
}

}  // namespace
