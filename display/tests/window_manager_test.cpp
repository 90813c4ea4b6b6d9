// Whether a window manager runs, asked of the test's own X server, which has none until
// the test announces one as a manager does.
#include "display/window_manager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "display/tests/announced_manager.h"
#include "testing/real_window.h"

namespace {

TEST(WindowManager, RunsOnlyWhileOneAnnouncesItself) {
  test::PrivateScreen screen(1024, 768);
  ASSERT_TRUE(screen.Started()) << "Xvfb did not start";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("window manager test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    test::AnnouncedManager manager;
    EXPECT_FALSE(display::WindowManagerRuns(window)) << "none announced";
    manager.Announce(false);
    EXPECT_FALSE(display::WindowManagerRuns(window)) << "named, but not naming itself";
    manager.Announce(true);
    EXPECT_TRUE(display::WindowManagerRuns(window)) << "announced";
    manager.Vanish();
    EXPECT_FALSE(display::WindowManagerRuns(window)) << "gone, its name left behind";
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
