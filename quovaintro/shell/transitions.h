// The picture phases worked out at 400 x 300 and scaled onto the back buffer.
#pragma once

#include "platform/win32/win32.h"

void WipeInvite(DWORD t);
void FadeInvite(DWORD t);
void PulseGlims(DWORD t);
