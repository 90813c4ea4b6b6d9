// The X server going away under the running intro, while its song is mixed on the audio
// thread (of SDL's silent driver, which mixes as a sound card's would): one message and
// status 1 every time, never a crash.
#include "testing/lost_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(LostScreen, EndsTheIntroWithOneMessageAndStatus1) {
  EXPECT_EQ(test::ProblemsLosingTheScreen({INTRO_PATH, {}, {{"SDL_AUDIODRIVER", "dummy"}}, SHIPPED_DATA_DIR},
                                          "Zefa/KRB", 20),
            "");
}

}  // namespace
