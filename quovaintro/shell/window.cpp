/*
 * Puts a borderless 800 x 600 window in the middle of the primary screen and runs the message loop
 * until WM_QUIT. RunState becomes 1 only after InitIntro returns, so no frame is drawn before the
 * intro is set up. Escape posts WM_CLOSE, whose handler stops the frames, shuts the intro down and
 * destroys the window; WM_DESTROY then posts the quit message that ends WinMain.
 */
#include "quovaintro/shell/shell.h"
#include "quovaintro/shell/timeline.h"

HWND MainWnd = nullptr;
int RunState = 0;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WndProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  windowClass.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = "VornWin";
  RegisterClassExA(&windowClass);

  // On a 1920 x 1080 screen the top left corner comes to (560, 240).
  MainWnd = CreateWindowExA(0, "VornWin", "Zefa/KRB", WS_POPUP, (GetSystemMetrics(SM_CXSCREEN) - 800) / 2,
                            (GetSystemMetrics(SM_CYSCREEN) - 600) / 2, 800, 600, nullptr, nullptr, instance,
                            nullptr);
  ShowWindow(MainWnd, showCommand);
  UpdateWindow(MainWnd);

  InitIntro();
  RunState = 1;

  // Busy loop: one message or one frame per pass. The clock paces the intro, Flip's
  // vertical sync paces the loop.
  MSG message;
  for (;;) {
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
      TranslateMessage(&message);
      DispatchMessageA(&message);
    } else if (RunState == 1) {
      RenderFrame();
    }
  }
}

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wParam != VK_ESCAPE) break;
      // Posted, not sent, so the shutdown starts from the message loop after this key press has
      // been handled.
      PostMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_CLOSE:
      RunState = 2;  // before anything is released, so no frame can use it
      ShutdownIntro();
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
