// The window, its messages and the frame loop, on the headless layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/headless.h"
#include "platform/win32/headless.h"
#include "platform/win32/state.h"
#include "quovablobs/blobs.h"
#include "quovablobs/headless/blob_frames.h"

namespace quovablobs {
namespace {

TEST(Flow, WindowIsTheCentredPopupOfClassVornWin) {
  bool seen = false;
  StartHeadless([&](int frame, const IDirectDrawSurface7&) {
    if (frame > 0) return;
    HWND window = win32::LastWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->className, "VornWin");
    EXPECT_EQ(window->title, "Simple Window ...ayta");
    EXPECT_EQ(window->style, WS_POPUP);
    EXPECT_EQ(window->x, (1366 - 400) / 2);
    EXPECT_EQ(window->y, (768 - 300) / 2);
    EXPECT_EQ(window->width, 400);
    EXPECT_EQ(window->height, 300);
    EXPECT_TRUE(window->visible);
    EXPECT_EQ(Gfx->ScreenX, 640);
    EXPECT_EQ(Gfx->ScreenY, 480);
    EXPECT_EQ(WorkSurf->width, 320);
    EXPECT_EQ(WorkSurf->height, 240);
    seen = true;
    win32::InjectMessage(WM_CLOSE, 0, 0);
  });
  win32::SetTestScreen(1366, 768);
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, SW_SHOWDEFAULT), 0);
  EXPECT_TRUE(seen);
}

TEST(Flow, EscapeClosesAfterShutdownAndNoFrameFollows) {
  int framesAfterClose = 0;
  int frames = 0;
  StartHeadless([&](int frame, const IDirectDrawSurface7&) {
    ++frames;
    if (RunState != 1) ++framesAfterClose;
    if (frame == 2) win32::InjectMessage(WM_KEYDOWN, VK_ESCAPE, 1);
  });
  std::vector<int> runStateAtRelease;
  display::SetReleaseObserver([&](const IDirectDrawSurface7&) { runStateAtRelease.push_back(RunState); });

  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, SW_SHOWDEFAULT), 0);
  // The pass after the third frame takes the Escape, the next one the WM_CLOSE it posted.
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(FrameCount, 3);
  EXPECT_EQ(framesAfterClose, 0);
  EXPECT_EQ(RunState, 2);
  EXPECT_EQ(runStateAtRelease, (std::vector<int>{2, 2}));  // the field, then the back buffer
  EXPECT_EQ(Gfx, nullptr);
  EXPECT_EQ(win32::LastWindow(), nullptr);
}

TEST(Flow, EscapePressedDuringStartUpWaitsForTheLoopAndNoFrameIsDrawn) {
  int frames = 0;
  StartHeadless([&](int, const IDirectDrawSurface7&) { ++frames; });
  std::vector<int> runStateAtPass;
  win32::SetPeekObserver([&](int pass) {
    runStateAtPass.push_back(RunState);
    if (pass == 0) win32::InjectMessage(WM_KEYDOWN, VK_ESCAPE, 1);  // queued while starting
  });
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, SW_SHOWDEFAULT), 0);
  // Pass 0 takes the Escape, pass 1 the WM_CLOSE it posted, pass 2 the WM_QUIT.
  EXPECT_EQ(runStateAtPass, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(frames, 0);
}

TEST(Flow, OtherKeysChangeNothing) {
  StartHeadless([&](int frame, const IDirectDrawSurface7&) {
    if (frame == 1) {
      win32::InjectMessage(WM_KEYDOWN, 'A', 1);
      win32::InjectMessage(WM_KEYDOWN, VK_SPACE, 1);
      win32::InjectMessage(WM_KEYDOWN, VK_RETURN, 1);
      win32::InjectMessage(WM_KEYUP, VK_ESCAPE, 1 | LPARAM(3) << 30);  // releasing Escape is not pressing it
    }
    if (frame == 5) win32::InjectMessage(WM_KEYDOWN, VK_ESCAPE, 1);
  });
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, SW_SHOWDEFAULT), 0);
  // Had any of those keys closed the program, fewer than six frames would have been drawn.
  EXPECT_EQ(FrameCount, 6);
}

TEST(Flow, CloseRequestTakesTheSamePathAndLaterPassesDrawNothing) {
  int frames = 0;
  StartHeadless([&](int frame, const IDirectDrawSurface7&) {
    ++frames;
    if (frame == 0) {
      win32::InjectMessage(WM_CLOSE, 0, 0);                                  // the window system's close
      for (int i = 0; i < 5; ++i) win32::InjectMessage(WM_KEYDOWN, 'X', 1);  // passes before WM_QUIT
      win32::InjectMessage(WM_CLOSE, 0, 0);                                  // asked twice
    }
  });
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, SW_SHOWDEFAULT), 0);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(RunState, 2);
  EXPECT_EQ(Gfx, nullptr);
}

TEST(Flow, ShutdownWithoutADisplayReleasesNothing) {
  StartHeadless();
  int released = 0;
  display::SetReleaseObserver([&](const IDirectDrawSurface7&) { ++released; });
  ShutdownBlobs();
  EXPECT_EQ(released, 0);
  EXPECT_EQ(Gfx, nullptr);
  display::SetReleaseObserver(nullptr);
}

}  // namespace
}  // namespace quovablobs
