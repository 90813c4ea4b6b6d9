#include "quovablobs/blobs.h"

#include "quovablobs/field.h"

namespace quovablobs {

HWND MainWnd = nullptr;
VornGFX* Gfx = nullptr;
IDirectDrawSurface7* WorkSurf = nullptr;
std::int32_t RunState = 0;
std::int32_t FrameCount = 0;
float FieldGain = 40000.0f;

namespace {

constexpr int WindowWidth = 400;
constexpr int WindowHeight = 300;

// The field's loops run twice as wide where the processor has AVX2; the choice is made
// once at start. Integer arithmetic: the pixels are the same either way.
#if defined(__x86_64__) && defined(__GNUC__)
#define FIELD_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define FIELD_VECTOR_CLONES
#endif

// Steps 3 and 4 of a frame: the blob rows at FrameCount, then every pixel of the locked
// work surface, row by row. Bits and pitch come as arguments: a pixel store could
// otherwise be the display's pitch member itself for all the compiler knows, and it
// would read it again for every pixel.
FIELD_VECTOR_CLONES void DrawField(std::uint8_t* bits, std::int32_t pitch) {
  int rows[BlobCount];
  BlobRows(FrameCount, rows);
  std::uint8_t values[FieldWidth];
  for (int y = 0; y < FieldHeight; ++y) {
    FieldRow(y, rows, values);
    for (int x = 0; x < FieldWidth; ++x) {
      VornGFX::PutPixel32(std::uint16_t(x), std::uint16_t(y), std::uint32_t(values[x]), bits, pitch);
    }
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previousInstance*/, LPSTR /*commandLine*/,
                   int showCommand) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WndProc;
  windowClass.cbClsExtra = 0;
  windowClass.cbWndExtra = 0;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszMenuName = nullptr;
  windowClass.lpszClassName = "VornWin";
  windowClass.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);
  RegisterClassExA(&windowClass);

  MainWnd = CreateWindowExA(0, "VornWin", "Simple Window ...ayta", WS_POPUP,
                            (GetSystemMetrics(SM_CXSCREEN) - WindowWidth) / 2,
                            (GetSystemMetrics(SM_CYSCREEN) - WindowHeight) / 2, WindowWidth, WindowHeight,
                            nullptr, nullptr, instance, nullptr);
  ShowWindow(MainWnd, showCommand);
  UpdateWindow(MainWnd);

  InitBlobs();
  RunState = 1;

  // Never waits: a frame whenever no message is queued.
  for (;;) {
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return int(message.wParam);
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
      PostMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_CLOSE:
      RunState = 2;  // first, so that no frame is drawn with what shutdown releases
      ShutdownBlobs();
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void InitBlobs() {
  Gfx = new VornGFX(640, 480, 32, 1, 2);
  Gfx->CreateSurface(FieldWidth, FieldHeight, &WorkSurf);
}

void ShutdownBlobs() {
  Gfx->ReleaseSurface(WorkSurf);
  WorkSurf = nullptr;
  if (Gfx != nullptr) {
    delete Gfx;
    Gfx = nullptr;
  }
}

void RenderFrame() {
  Gfx->ClearSurf(0, 0, 0, WorkSurf);
  Gfx->Lock(WorkSurf);
  DrawField(Gfx->SurfBits, Gfx->SurfPitch);
  Gfx->UnLock(WorkSurf);
  Gfx->Blt(Gfx->BackBuffer, WorkSurf);
  Gfx->Flip();
  // After the largest count the time wraps to the most negative, in unsigned arithmetic,
  // where wrapping is defined.
  FrameCount = std::int32_t(std::uint32_t(FrameCount) + 1u);
}

}  // namespace quovablobs
