// The metaball program: ten blobs bobbing in a field of blues, one step per drawn frame.
#pragma once

#include <cstdint>

#include "display/VornGFX.h"
#include "platform/win32/win32.h"

// The program is a world of its own: its names stay out of the way of the intro's,
// with which the tools link it.
namespace quovablobs {

// Program-wide state, one instance each; InitBlobs and ShutdownBlobs own it.
extern HWND MainWnd;
extern VornGFX* Gfx;
extern IDirectDrawSurface7* WorkSurf;  // the 320 x 240 field
extern std::int32_t RunState;          // 0 before start-up, 1 drawing frames, 2 closing
extern std::int32_t FrameCount;        // frames shown so far: the animation's time
extern float FieldGain;                // every blob's strength

// The program's WinMain; the entry point's own WinMain calls it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void InitBlobs();
void ShutdownBlobs();
void RenderFrame();

}  // namespace quovablobs
