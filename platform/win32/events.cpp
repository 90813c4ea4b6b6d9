// The one place where SDL events become Win32-style messages.
#include <SDL.h>

#include <utility>

#include "platform/win32/sdl_bridge.h"
#include "platform/win32/state.h"

namespace {

// Gives the Win32 virtual-key code for an SDL key, or 0 for a key without one here, which
// TranslateEvent then drops. SDL names letters by their lower-case ASCII codes and Win32 by the
// upper-case ones, so SDLK_c becomes 'A' + 2 = 'C'.
WPARAM VirtualKeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
  switch (key) {
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    // Left and right modifier keys share one code, so a program cannot tell them apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_END:
      return VK_END;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_INSERT:
      return VK_INSERT;
    case SDLK_DELETE:
      return VK_DELETE;
    default:
      return 0;
  }
}

}  // namespace

namespace win32 {

// Releases match as well as presses, so TakeSystemEvents can hold both back from the queue while
// acting on the press alone. F11 counts with any modifiers; Enter needs Alt in the modifiers of
// that same event.
bool IsDisplayToggle(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
  return key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
}

void SetDisplayToggle(std::function<void()> toggle) { State().displayToggle = std::move(toggle); }

// The message is overwritten even when the result is false, so callers must go by the result.
bool TranslateEvent(const SDL_Event& event, HWND window, MSG* message) {
  *message = MSG{window, 0, 0, 0, GetTickCount(), {0, 0}};
  switch (event.type) {
    case SDL_QUIT:
      // A request to quit arrives as WM_CLOSE, not WM_QUIT, which leaves the decision to the
      // window procedure.
      message->message = WM_CLOSE;
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_CLOSE) return false;
      message->message = WM_CLOSE;
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      WPARAM virtualKey = VirtualKeyOf(event.key.keysym.sym);
      if (virtualKey == 0) return false;
      *message = KeyMessage(window, virtualKey, event.type == SDL_KEYDOWN, event.key.repeat != 0);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace win32
