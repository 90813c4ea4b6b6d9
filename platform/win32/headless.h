// Test and tool hooks of the Win32-style layer: run it without SDL, with a clock that
// only moves when told to, and with made-up input.
#pragma once

#include "platform/win32/win32.h"

namespace win32 {

// From now on no SDL call is made: windows are records only, GetTickCount reads the
// test clock, and PeekMessageA sees only posted and injected messages.
void EnableHeadless();
bool IsHeadless();

// What GetTickCount returns in headless mode.
void SetTestClock(DWORD milliseconds);

}  // namespace win32
