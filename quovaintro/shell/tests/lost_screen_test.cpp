// The X server going away under the running intro, while its song is mixed on the audio
// thread (of SDL's silent driver, which mixes as a sound card's would): one message and
// status 1 every time, never a crash.
#include "display/tests/lost_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(LostScreen, EndsTheIntroWithOneMessageAndStatus1) {
  EXPECT_EQ(realwindow::ProblemsLosingTheScreen(INTRO_PATH, DATA_DIR, {{"SDL_AUDIODRIVER", "dummy"}},
                                                "Zefa/KRB", 20),
            "");
}

}  // namespace
