// The X server going away under the running intro, while its song is mixed on the audio
// thread (of SDL's silent driver, which mixes as a sound card's would): one message and
// status 1 every time, never a crash.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "display/tests/private_screen.h"

namespace {

TEST(LostScreen, EndsTheIntroWithOneMessageAndStatus1) {
  for (int run = 0; run < 20; ++run) {
    // At different moments of start-up and the frames, by a crash or a shutdown.
    const int running = run * 97 % 1000;
    const int signal = run % 2 == 0 ? SIGKILL : SIGTERM;
    const realwindow::LostScreen lost = realwindow::LoseTheScreenUnder(
        INTRO_PATH, DATA_DIR, {{"SDL_AUDIODRIVER", "dummy"}}, "Zefa/KRB", running, signal);
    ASSERT_FALSE(lost.display.empty()) << "Xvfb did not start";
    ASSERT_TRUE(lost.windowShown) << "run " << run << ": " << lost.errors;
    ASSERT_TRUE(lost.status.has_value()) << "run " << run << ": still running 30 s after the screen went";
    EXPECT_EQ(*lost.status, 1) << "run " << run << ": " << lost.errors;
    EXPECT_EQ(lost.errors, "quovaintro: lost the connection to the screen (DISPLAY=" + lost.display + ")\n")
        << "run " << run;
  }
}

}  // namespace
