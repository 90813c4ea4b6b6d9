// The intro's entry point and window procedure: the Win32-style layer's main() calls WinMain.
#include "display/exported_accessors.h"
#include "quovaintro/shell/program_state.h"
#include "quovaintro/shell/startup.h"
#include "quovaintro/shell/timeline.h"

namespace {

constexpr int WindowWidth = 800;
constexpr int WindowHeight = 600;
constexpr const char* WindowTitle = "Zefa/KRB";

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wParam != VK_ESCAPE) break;
      PostMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_CLOSE:
      RunState = 2;  // first, so that no frame is drawn with what shutdown releases
      ShutdownIntro();
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WndProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  windowClass.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = HBRUSH(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = "VornWin";
  RegisterClassExA(&windowClass);

  MainWnd =
      CreateWindowExA(0, "VornWin", WindowTitle, WS_POPUP, (GetSystemMetrics(SM_CXSCREEN) - WindowWidth) / 2,
                      (GetSystemMetrics(SM_CYSCREEN) - WindowHeight) / 2, WindowWidth, WindowHeight, nullptr,
                      nullptr, instance, nullptr);
  ShowWindow(MainWnd, showCommand);
  UpdateWindow(MainWnd);

  InitIntro();
  RunState = 1;

  // Never waits: one message or one frame per pass. The clock or the frame count paces
  // the animation, Flip's vertical sync the loop.
  MSG message;
  for (;;) {
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return int(message.wParam);
      TranslateMessage(&message);
      DispatchMessageA(&message);
    } else if (RunState == 1) {
      RenderFrame();
    }
  }
}
