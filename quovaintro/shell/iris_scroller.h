// The two phases that compose straight onto the back buffer.
#pragma once

#include "platform/win32/win32.h"

void IrisReveal(DWORD t);
void ScrollStrip(DWORD t);
