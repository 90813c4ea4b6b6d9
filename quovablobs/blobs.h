// The metaball program: ten blobs bobbing in a field of blues, one step per drawn frame.
#pragma once

#include <cstdint>

#include "display/VornGFX.h"
#include "platform/win32/win32.h"

// The program is a world of its own: its names stay out of the way of the intro's,
// with which the tools link it. WinMain and WndProc are in main.cpp.
namespace quovablobs {

// Program-wide state, one instance each; InitBlobs and ShutdownBlobs own it.
extern HWND MainWnd;
extern VornGFX* Gfx;
// 320 x 240, made and given back as the program's set has it; nothing draws into it, as the
// frame draws the field doubled straight onto the back buffer.
extern IDirectDrawSurface7* WorkSurf;
extern std::int32_t RunState;    // 0 before start-up, 1 drawing frames, 2 closing
extern std::int32_t FrameCount;  // frames shown so far: the animation's time
extern float FieldGain;          // every blob's strength

// Every variable above back to its value at program load, so that a process can run the
// program again from the start: the headless runner and the tests call it before start-up.
// A new variable is reset here too.
void ResetBlobsState();

// Start-up: the display object, the work surface and the field's quotient table, which is
// built from FieldGain as it stands.
void InitBlobs();
void ShutdownBlobs();
// One animation step: the field at FrameCount, doubled onto the back buffer, flipped.
void RenderFrame();

}  // namespace quovablobs
