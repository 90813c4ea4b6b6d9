/*
 * Defines both globals, null and zero until start-up sets them.
 */
#include "quovaintro/state/intro_state.h"

VornGFX* Gfx = nullptr;
DWORD StartTime = 0;
