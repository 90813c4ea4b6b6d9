// One frame of the intro: the tick, the phase table and the drives of the line fan,
// the blob chain and the wobble.
#pragma once

#include "platform/win32/win32.h"

extern DWORD Tick;  // 20 per second since StartTime

void RenderFrame();
void DrawLineFan(DWORD t);
void DrawBlobs(DWORD t);
void WobbleGlim1(DWORD t);
