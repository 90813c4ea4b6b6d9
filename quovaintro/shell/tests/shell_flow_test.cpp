// The intro's window, loop, start-up and shutdown on the headless layers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <utility>
#include <vector>

#include "display/headless.h"
#include "headless/start.h"
#include "platform/win32/headless.h"
#include "quovaintro/shell/program_state.h"

namespace {

// Runs the whole of WinMain inside the test. Each frame the display layer shows calls OnFrame,
// which moves the clock on and then hands the frame number to the test's own onFrame; there, or in
// an observer, the test injects the messages that end the loop.
class ShellFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A relative path in the intro resolves against the working directory, which stays changed for
    // the rest of the process.
    ASSERT_EQ(chdir(SHIPPED_DATA_DIR), 0) << "the intro reads its pictures from " SHIPPED_DATA_DIR;
    headless::StartLayers([this](int, const IDirectDrawSurface7&) { OnFrame(); });
    // The same 1000 ms base that OnFrame counts on from.
    win32::SetTestClock(1000);
    ResetIntroState();
  }

  // The checks come before the test's hook, so a close made in frame n counts only against the
  // frames after it. Numbering starts at 1.
  void OnFrame() {
    ++frames;
    framesAfterClose += RunState == 2;
    // Win32 hides the cursor while its counter is below zero. One frame with it showing leaves the
    // flag false for good.
    cursorHiddenInEveryFrame &= win32::CursorCounter() < 0;
    win32::SetTestClock(1000 + 50 * frames);  // one tick per frame
    // Calling an empty std::function throws, and a test may leave the hook unset.
    if (onFrame) onFrame(frames);
  }

  static int RunIntro() { return WinMain(nullptr, nullptr, nullptr, SW_SHOWDEFAULT); }

  int frames = 0;
  int framesAfterClose = 0;
  bool cursorHiddenInEveryFrame = true;
  std::function<void(int frame)> onFrame;
};

TEST_F(ShellFlow, EscapeDuringStartUpClosesBeforeTheFirstFrame) {
  // The message is queued while the window is being created, before the loop has drawn anything.
  win32::SetWindowCreatedObserver([](HWND) { win32::InjectMessage(WM_KEYDOWN, VK_ESCAPE, 0); });
  EXPECT_EQ(RunIntro(), 0);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(RunState, 2);
}

TEST_F(ShellFlow, EscapeOrACloseRequestEndsTheLoopAndNoFrameFollowsTheClose) {
  struct Case {
    const char* what;
    UINT message;
    WPARAM wParam;
    int atFrame;
  };
  for (const Case& c :
       {Case{"Escape", WM_KEYDOWN, VK_ESCAPE, 3}, Case{"the window system's close", WM_CLOSE, 0, 2}}) {
    // Both cases share one fixture. Were frames not zeroed, the second run would start counting at
    // 4 and never meet its atFrame of 2, so nothing would close it.
    win32::Reset();
    frames = framesAfterClose = 0;
    onFrame = [c](int frame) {
      if (frame == c.atFrame) win32::InjectMessage(c.message, c.wParam, 0);
    };
    EXPECT_EQ(RunIntro(), 0) << c.what;
    EXPECT_EQ(frames, c.atFrame) << c.what;
    EXPECT_EQ(framesAfterClose, 0) << c.what;
    EXPECT_EQ(RunState, 2) << c.what;
    EXPECT_EQ(win32::LastWindow(), nullptr) << c.what << ": the window is destroyed";
  }
}

TEST_F(ShellFlow, NoFrameOnceClosingHasBegunHoweverManyPassesTheLoopMakes) {
  int passesAfterClosing = 0;
  // Counts only the passes made while RunState is 2. The test for exactly 50 sends WM_CLOSE once,
  // and until then the loop has had 49 chances to draw a frame too many.
  win32::SetPeekObserver([&](int) {
    if (RunState == 2 && ++passesAfterClosing == 50) win32::InjectMessage(WM_CLOSE, 0, 0);
  });
  onFrame = [](int frame) {
    if (frame == 3) RunState = 2;  // as WM_CLOSE leaves it, with the queue still empty
  };
  EXPECT_EQ(RunIntro(), 0);
  EXPECT_EQ(frames, 3);
  EXPECT_GE(passesAfterClosing, 50);
}

TEST_F(ShellFlow, OtherKeysChangeNothing) {
  onFrame = [](int frame) {
    if (frame == 1) {
      // Neither other keys nor the release of Escape may end the run; the loop must still be
      // drawing at frame 8, where the real key press comes.
      for (WPARAM key : {VK_RETURN, VK_SPACE, WPARAM{'Q'}, VK_F1}) win32::InjectMessage(WM_KEYDOWN, key, 0);
      win32::InjectMessage(WM_KEYUP, VK_ESCAPE, 0);
    }
    if (frame == 8) win32::InjectMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  };
  EXPECT_EQ(RunIntro(), 0);
  EXPECT_EQ(frames, 8);
}

TEST_F(ShellFlow, CursorHiddenFromStartUpToTheEndOfShutdown) {
  onFrame = [](int frame) {
    if (frame == 2) win32::InjectMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  };
  EXPECT_EQ(RunIntro(), 0);
  EXPECT_TRUE(cursorHiddenInEveryFrame);
  // Back at 0, not merely above the hidden range: the hide and show calls balance.
  EXPECT_EQ(win32::CursorCounter(), 0) << "shown again at the end of shutdown";
}

TEST_F(ShellFlow, ShutdownGivesBackSongSurfacesDisplaySpansAndCursorInOrder) {
  std::vector<std::pair<int, int>> released;
  bool songGoneDisplayAndSpansKept = true;
  // Runs at every surface's release, the back buffer's included. The flag therefore holds only if
  // the song went before the first surface, and Gfx, the spans and the hidden cursor outlast the
  // last one.
  display::SetReleaseObserver([&](const IDirectDrawSurface7& surface) {
    released.emplace_back(surface.width, surface.height);
    songGoneDisplayAndSpansKept &= RunState == 2 && Song == nullptr && Gfx != nullptr &&
                                   SpanMinX != nullptr && SpanMaxX != nullptr && win32::CursorCounter() < 0;
  });
  onFrame = [](int frame) {
    if (frame == 1) win32::InjectMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  };
  EXPECT_EQ(RunIntro(), 0);
  // The thirteen surfaces in creation order, then the back buffer as the display goes.
  const std::vector<std::pair<int, int>> expected = {
      {400, 300}, {400, 300}, {400, 300}, {400, 300}, {300, 300}, {400, 600}, {400, 1200},
      {640, 480}, {400, 300}, {400, 300}, {400, 300}, {400, 300}, {800, 600}, {800, 600}};
  // Vector equality checks the count as well as the order, so a surface released twice or left out
  // fails here too.
  EXPECT_EQ(released, expected);
  EXPECT_TRUE(songGoneDisplayAndSpansKept);
  EXPECT_EQ(Gfx, nullptr);
  EXPECT_EQ(SpanMinX, nullptr);
  EXPECT_EQ(SpanMaxX, nullptr);
  EXPECT_EQ(win32::CursorCounter(), 0);
}

TEST_F(ShellFlow, OneBorderlessWindowCentredOnTheDesktopEvenWhenTheDesktopIsSmaller) {
  // Half the spare room on each side: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84. On a
  // smaller desktop the window hangs over evenly: (640 - 800) / 2 = -80.
  struct Case {
    int screenWidth, screenHeight, left, top;
  };
  // The division truncates toward zero: 799 wide gives 0, not -1.
  for (const Case& c :
       {Case{1024, 768, 112, 84}, Case{801, 601, 0, 0}, Case{799, 599, 0, 0}, Case{640, 480, -80, -60}}) {
    win32::Reset();
    win32::SetTestScreen(c.screenWidth, c.screenHeight);
    // Filled in while the window exists, since it is destroyed by the time WinMain returns. The
    // same observer presses Escape to end the run early.
    win32::WindowFacts facts{};
    win32::SetWindowCreatedObserver([&](HWND window) {
      facts = win32::DescribeWindow(window);
      win32::InjectMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    });
    ASSERT_EQ(RunIntro(), 0);
    EXPECT_EQ(facts.className, "VornWin");
    EXPECT_EQ(facts.title, "Zefa/KRB");
    EXPECT_EQ(facts.style, WS_POPUP);
    EXPECT_EQ(facts.rect.left, c.left) << c.screenWidth;
    EXPECT_EQ(facts.rect.top, c.top) << c.screenHeight;
    EXPECT_EQ(facts.rect.right - facts.rect.left, 800);
    EXPECT_EQ(facts.rect.bottom - facts.rect.top, 600);
  }
  // The screen size belongs to the process, not the fixture, so it is set back for the tests that
  // follow.
  win32::SetTestScreen(1024, 768);
}

}  // namespace
