// Made-up SDL events through the one translation function.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/win32/headless.h"
#include "platform/win32/sdl_bridge.h"
#include "platform/win32/state.h"
#include "testing/environment.h"

namespace {

// The event starts zeroed, so fields not named here, such as the scancode, stay 0. A translation
// that went by scancode instead of by key symbol would fail these tests.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  event.key.repeat = repeat;
  return event;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

SDL_Event Plain(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

// Each row gives one SDL event and the message and wParam expected for it. Letters change case on
// the way: SDLK_q is the code of 'q', 113, while the virtual-key code is that of 'Q', 81. F12 is
// VK_F1 + 11, so 0x70 + 11 = 0x7B.
TEST(TranslateEvent, GivesTheMessageTheWindowSystemWouldPost) {
  struct Case {
    const char* what;
    SDL_Event event;
    UINT message;
    WPARAM wParam;
  };
  const Case cases[] = {
      {"Escape pressed", Key(SDL_KEYDOWN, SDLK_ESCAPE), WM_KEYDOWN, VK_ESCAPE},
      {"Escape released", Key(SDL_KEYUP, SDLK_ESCAPE), WM_KEYUP, VK_ESCAPE},
      {"a letter is its capital", Key(SDL_KEYDOWN, SDLK_q), WM_KEYDOWN, 'Q'},
      {"a digit", Key(SDL_KEYDOWN, SDLK_7), WM_KEYDOWN, '7'},
      {"Return", Key(SDL_KEYDOWN, SDLK_RETURN), WM_KEYDOWN, VK_RETURN},
      {"space", Key(SDL_KEYDOWN, SDLK_SPACE), WM_KEYDOWN, VK_SPACE},
      {"an arrow", Key(SDL_KEYDOWN, SDLK_LEFT), WM_KEYDOWN, VK_LEFT},
      {"F12", Key(SDL_KEYDOWN, SDLK_F12), WM_KEYDOWN, VK_F1 + 11},
      {"the window's close button", WindowEvent(SDL_WINDOWEVENT_CLOSE), WM_CLOSE, 0},
      {"the session asks to quit", Plain(SDL_QUIT), WM_CLOSE, 0},
  };
  // A made-up handle that points at no window: translation has to copy it into the message without
  // reading through it.
  HWND window = reinterpret_cast<HWND>(0x1234);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MSG message{};
    ASSERT_TRUE(win32::TranslateEvent(c.event, window, &message));
    EXPECT_EQ(message.hwnd, window);
    EXPECT_EQ(message.message, c.message);
    EXPECT_EQ(message.wParam, c.wParam);
  }
}

// The low bits hold the repeat count 1. A first press has no further bits, a repeated press adds
// bit 30 (the key was down before), and a release adds bits 30 and 31, which gives 0xC0000001.
TEST(TranslateEvent, KeyMessagesCarryRepeatAndTransitionBits) {
  MSG message{};
  ASSERT_TRUE(win32::TranslateEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE), nullptr, &message));
  EXPECT_EQ(message.lParam, 1);
  ASSERT_TRUE(win32::TranslateEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), nullptr, &message));
  EXPECT_EQ(message.lParam, 1 | LPARAM(1) << 30);
  ASSERT_TRUE(win32::TranslateEvent(Key(SDL_KEYUP, SDLK_ESCAPE), nullptr, &message));
  EXPECT_EQ(message.lParam, 1 | LPARAM(1) << 30 | LPARAM(1) << 31);
}

// A false result means that there is no message to queue; what the MSG holds then is not checked.
TEST(TranslateEvent, IgnoresWhatTheProgramsDoNotHandle) {
  const SDL_Event ignored[] = {
      Plain(SDL_MOUSEMOTION),
      Plain(SDL_MOUSEBUTTONDOWN),
      Plain(SDL_TEXTINPUT),
      WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
      WindowEvent(SDL_WINDOWEVENT_EXPOSED),
      Key(SDL_KEYDOWN, SDLK_CAPSLOCK),  // no virtual-key code here
  };
  for (const SDL_Event& event : ignored) {
    MSG message{};
    EXPECT_FALSE(win32::TranslateEvent(event, nullptr, &message)) << "event type " << event.type;
  }
}

// Releases count as well as presses, so that the second half of a switching key can be kept from
// the program too. Return without Alt and Alt with another key stay false, because those belong to
// the program.
TEST(DisplayToggle, IsAltEnterOrF11AndNothingElse) {
  const struct {
    SDL_Event event;
    bool toggles;
  } cases[] = {
      {Key(SDL_KEYDOWN, SDLK_F11), true},
      {Key(SDL_KEYUP, SDLK_F11), true},
      {Key(SDL_KEYDOWN, SDLK_RETURN, 0, KMOD_LALT), true},
      {Key(SDL_KEYDOWN, SDLK_KP_ENTER, 0, KMOD_RALT), true},
      {Key(SDL_KEYUP, SDLK_RETURN, 0, KMOD_LALT), true},
      {Key(SDL_KEYDOWN, SDLK_RETURN), false},
      {Key(SDL_KEYDOWN, SDLK_RETURN, 0, KMOD_LCTRL), false},
      {Key(SDL_KEYDOWN, SDLK_F10), false},
      {Key(SDL_KEYDOWN, SDLK_ESCAPE, 0, KMOD_LALT), false},
      {Key(SDL_KEYDOWN, SDLK_LALT, 0, KMOD_LALT), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(win32::IsDisplayToggle(c.event), c.toggles)
        << "key " << c.event.key.keysym.sym << " modifiers " << c.event.key.keysym.mod;
  }
}

// Through the real queue on SDL's window-less video driver: the switching keys reach the
// display's toggle once per press, and the program's window procedure gets nothing of them.
TEST(DisplayToggle, ActsBelowTheProgramsAndPostsNoMessage) {
  // SDL reads the driver's name when its video starts, so this has to come before the window is
  // created below.
  test::SetEnvironment("SDL_VIDEODRIVER", "dummy");
  // Not headless, whatever the tests before this one chose, and with no window of theirs left.
  win32::EnableHeadless();
  win32::Reset();
  // With this off, CreateWindowExA opens a window through the window system; headless it would
  // skip that step, and SDL would have no part in the test.
  win32::State().headless = false;
  WNDCLASSEXA windowClass{};
  windowClass.lpszClassName = "ToggleTest";
  windowClass.lpfnWndProc = DefWindowProcA;
  RegisterClassExA(&windowClass);
  HWND window =
      CreateWindowExA(0, "ToggleTest", "toggle", WS_POPUP, 0, 0, 64, 48, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  int toggles = 0;
  win32::SetDisplayToggle([&] { ++toggles; });
  for (SDL_Event event : {Key(SDL_KEYDOWN, SDLK_F11), Key(SDL_KEYDOWN, SDLK_F11, 1), Key(SDL_KEYUP, SDLK_F11),
                          Key(SDL_KEYDOWN, SDLK_RETURN, 0, KMOD_LALT),
                          Key(SDL_KEYUP, SDLK_RETURN, 0, KMOD_LALT), Key(SDL_KEYDOWN, SDLK_ESCAPE)}) {
    // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on failure, so only 1 proves that the layer will get to see it.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  std::vector<MSG> delivered;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) delivered.push_back(message);
  // Of the six events, the first F11 press and the Alt+Enter press call the toggle. The F11 repeat
  // and the two releases are swallowed without effect, and Escape is the one left to be delivered.
  EXPECT_EQ(toggles, 2);  // F11 once, its repeat not, Alt+Enter once
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].message, UINT(WM_KEYDOWN));
  EXPECT_EQ(delivered[0].wParam, WPARAM(VK_ESCAPE));
  // The toggle holds a reference to the local counter, so it must be gone before this function
  // returns.
  win32::SetDisplayToggle(nullptr);
  // Destroyed before the layer turns headless again: DestroyWindow closes the system's window only
  // while headless is off.
  DestroyWindow(window);
  win32::EnableHeadless();
  win32::Reset();
}

}  // namespace
