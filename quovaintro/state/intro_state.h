// The intro's program-wide state that more than one part of it reads: the display object
// and the clock value of tick 0. Start-up sets them, shutdown clears them.
#pragma once

#include "display/VornGFX.h"
#include "platform/win32/win32.h"

extern VornGFX* Gfx;
extern DWORD StartTime;
