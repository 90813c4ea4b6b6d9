// The headless layer: classes, windows, the queue, dispatching, the cursor and the clock.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "headless/start.h"
#include "platform/win32/headless.h"
#include "platform/win32/state.h"

namespace {

// Whether the window was live is noted during the call, because a test that looks afterwards may
// find it destroyed already.
struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  bool windowWasLive;
};
// At file scope because a WNDPROC is a plain function pointer and can't carry a reference to the
// fixture. SetUp empties it for each test.
std::vector<Received> received;

// Records first and processes after, so a close stands before the destroy it causes:
// DefWindowProcA destroys the window on WM_CLOSE, which calls this procedure again with
// WM_DESTROY. The odd result for a key press lets a test see that the return value came from here.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  received.push_back({window, message, wParam, win32::IsLiveWindow(window)});
  if (message == WM_KEYDOWN) return LRESULT(wParam) + 1000;
  return DefWindowProcA(window, message, wParam, lParam);
}

class Win32Layer : public testing::Test {
 protected:
  void SetUp() override {
    // This has to leave the class list empty: a "TestWin" kept from an earlier test would make the
    // registration below return 0 and fail the set-up.
    headless::StartLayers();
    received.clear();
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.lpszClassName = "TestWin";
    ASSERT_NE(RegisterClassExA(&windowClass), 0);
    window = CreateWindowExA(0, "TestWin", "title", WS_POPUP, 10, 20, 400, 300, nullptr, nullptr, nullptr,
                             nullptr);
    ASSERT_NE(window, nullptr);
  }

  // Every message PeekMessageA hands out, up to and including WM_QUIT.
  std::vector<MSG> Drain() {
    std::vector<MSG> taken;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      taken.push_back(message);
      if (message.message == WM_QUIT) break;
    }
    return taken;
  }

  // Not owned by the fixture: the record belongs to the layer's state and outlives DestroyWindow.
  HWND window = nullptr;
};

TEST_F(Win32Layer, PopupWindowIsHiddenUntilShown) {
  EXPECT_EQ(window->title, "title");
  EXPECT_EQ(window->x, 10);
  EXPECT_EQ(window->height, 300);
  EXPECT_FALSE(window->visible);
  EXPECT_FALSE(ShowWindow(window, SW_SHOWDEFAULT));  // it was hidden before
  EXPECT_TRUE(window->visible);
  EXPECT_EQ(win32::LastWindow(), window);
}

// The second registration fails for its name alone, although the rest of the class is acceptable.
// A failed registration gives 0 and a failed creation gives null.
TEST_F(Win32Layer, UnknownClassesAndSecondRegistrationsFail) {
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  WNDCLASSEXA again{};
  again.lpfnWndProc = RecordingProc;
  again.lpszClassName = "TestWin";
  EXPECT_EQ(RegisterClassExA(&again), 0);
}

// The quit is kept apart from the queued messages. Posted third, it is handed out fourth, after
// 'A', Escape and the close, with its exit code 7 in wParam.
TEST_F(Win32Layer, QueueIsFirstInFirstOutAndQuitComesWhenItIsEmpty) {
  PostMessageA(window, WM_KEYDOWN, 'A', 0);
  win32::InjectMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  PostQuitMessage(7);
  PostMessageA(window, WM_CLOSE, 0, 0);  // posted after the quit, still taken before it

  std::vector<MSG> taken = Drain();
  ASSERT_EQ(taken.size(), 4u);
  EXPECT_EQ(taken[0].wParam, WPARAM('A'));
  EXPECT_EQ(taken[1].wParam, VK_ESCAPE);
  EXPECT_EQ(taken[2].message, WM_CLOSE);
  EXPECT_EQ(taken[3].message, WM_QUIT);
  EXPECT_EQ(taken[3].wParam, 7u);
  MSG message;
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));  // the quit is taken once
}

// Passes count from 0. Pass 0 injects nothing, so the first peek finds an empty queue; pass 1
// injects 'P' and the same peek returns it, which shows that the observer runs before the queue is
// looked at.
TEST_F(Win32Layer, PeekObserverSeesEveryPassBeforeTheQueue) {
  std::vector<int> passes;
  win32::SetPeekObserver([&](int pass) {
    passes.push_back(pass);
    if (pass == 1) win32::InjectMessage(WM_KEYDOWN, 'P', 1);
  });
  MSG message;
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));  // injected just before it looked
  EXPECT_EQ(message.wParam, WPARAM('P'));
  // The observer refers to the local vector, so it is removed before that goes out of scope.
  win32::SetPeekObserver(nullptr);
  EXPECT_EQ(passes, (std::vector<int>{0, 1}));
}

TEST_F(Win32Layer, PeekWithoutRemovingLeavesTheMessage) {
  PostMessageA(window, WM_KEYDOWN, 'B', 0);
  MSG message;
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.wParam, WPARAM('B'));
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

// 'C' is 67, so the dispatch returns 67 + 1000 = 1067, the procedure's own result. The single
// record also shows that TranslateMessage does not call the procedure.
TEST_F(Win32Layer, DispatchCallsTheClassWindowProcedure) {
  PostMessageA(window, WM_KEYDOWN, 'C', 0);
  MSG message;
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  TranslateMessage(&message);
  EXPECT_EQ(DispatchMessageA(&message), LRESULT('C') + 1000);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].window, window);
  EXPECT_EQ(received[0].message, WM_KEYDOWN);
}

// No message is taken or dispatched here, so the WM_DESTROY can only have come from a direct call.
// The handle may still be passed in afterwards because the record is kept, and both later calls
// refuse it.
TEST_F(Win32Layer, DestroyWindowSendsDestroyAtOnceWhileTheWindowStillExists) {
  ASSERT_TRUE(DestroyWindow(window));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].message, WM_DESTROY);
  EXPECT_TRUE(received[0].windowWasLive);
  EXPECT_EQ(win32::LastWindow(), nullptr);
  EXPECT_FALSE(DestroyWindow(window));
  EXPECT_FALSE(PostMessageA(window, WM_CLOSE, 0, 0));
}

TEST_F(Win32Layer, MessagesQueuedForAWindowThatIsGoneAreDropped) {
  PostMessageA(window, WM_CLOSE, 0, 0);
  PostMessageA(window, WM_CLOSE, 0, 0);  // the system may ask twice
  // Drain takes both closes out while the window is still live, so it is DispatchMessageA that has
  // to drop the second one.
  for (const MSG& message : Drain()) DispatchMessageA(&message);
  ASSERT_EQ(received.size(), 2u);  // the first close and the destroy it caused
  EXPECT_EQ(received[0].message, WM_CLOSE);
  EXPECT_EQ(received[1].message, WM_DESTROY);
}

TEST_F(Win32Layer, DefaultProcessingDestroysOnCloseOnly) {
  EXPECT_EQ(DefWindowProcA(window, WM_KEYDOWN, VK_ESCAPE, 0), 0);
  EXPECT_TRUE(win32::IsLiveWindow(window));
  EXPECT_EQ(DefWindowProcA(window, WM_CLOSE, 0, 0), 0);
  EXPECT_FALSE(win32::IsLiveWindow(window));
}

// Calls add up: after two hides the counter is -2, and one show brings it to -1, which still hides
// the pointer.
TEST_F(Win32Layer, CursorCounterShowsThePointerWhileNotNegative) {
  EXPECT_EQ(win32::CursorCounter(), 0);
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(ShowCursor(FALSE), -2);
  EXPECT_EQ(ShowCursor(TRUE), -1);
  EXPECT_EQ(win32::CursorCounter(), -1);
}

TEST_F(Win32Layer, ScreenMetricsAnswerEachAxisAndNothingElse) {
  win32::SetTestScreen(640, 400);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 400);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN + 1), 0);
}

// The time is that of posting, not of taking. The last clock is the largest DWORD, and adding 50
// wraps it to 49, so a layer that stamped messages when they are taken would report 49 instead of
// 4294967295.
TEST_F(Win32Layer, AMessageCarriesTheClockAsItWasPosted) {
  for (DWORD clock : {DWORD(0), DWORD(123456), DWORD(4294967295u)}) {
    win32::SetTestClock(clock);
    PostMessageA(window, WM_KEYDOWN, 'T', 0);
    win32::SetTestClock(clock + 50);
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.time, clock);
  }
}

// The icon, the cursor and the brush a window class names: one object each, the same on
// every call, and none for a name the layer does not provide.
TEST_F(Win32Layer, StockObjectsAreOnePerKnownNameAndNoneForOthers) {
  const void* icon = LoadIconA(nullptr, IDI_APPLICATION);
  const void* cursor = LoadCursorA(nullptr, IDC_ARROW);  // the same number as the icon's name
  const void* brush = GetStockObject(BLACK_BRUSH);
  // Null is put in the set as well, so a size of 4 proves that the three pointers differ from each
  // other and that none of them is null.
  EXPECT_EQ((std::set<const void*>{icon, cursor, brush, nullptr}).size(), 4u) << "three distinct objects";
  EXPECT_EQ(LoadIconA(nullptr, IDI_APPLICATION), icon);
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), cursor);
  EXPECT_EQ(GetStockObject(BLACK_BRUSH), brush);
  const LPCSTR other = reinterpret_cast<LPCSTR>(32513);
  EXPECT_EQ(LoadIconA(nullptr, other), nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, other), nullptr);
  EXPECT_EQ(GetStockObject(BLACK_BRUSH - 1), nullptr);
}

}  // namespace
