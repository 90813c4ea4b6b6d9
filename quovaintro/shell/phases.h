// The intro's phases in the order of the timeline, each in the file named beside it, their
// ticks in phase_table.h. A phase is called with the frame's tick t.
#pragma once

#include "platform/win32/win32.h"

namespace render3d {
struct ScreenWindow;  // render3d/triangle_fill.h
}  // namespace render3d

void WipeInvite(DWORD t);   // phase_wipe.cpp: the invitation comes in from the left
void FadeInvite(DWORD t);   // phase_fade.cpp: the invitation fades to black
void DrawLineFan(DWORD t);  // phase_line_fan.cpp: crossing lines toggled into moire
void DrawBlobs(DWORD t);    // phase_blob_chain.cpp: eighty blue blobs on a curve
void PulseGlims(DWORD t);   // phase_pulse.cpp: two pictures cross-fading to and fro
void WobbleGlim1(DWORD t);  // phase_wobble.cpp: a picture with waving edges
void DrawCubes();           // phase_cubes.cpp: six flat-shaded spinning cubes
void DrawCubesWithin(
    const render3d::ScreenWindow& window);  // phase_cubes.cpp: the same, only within the window
void IrisReveal(DWORD t);                   // phase_iris.cpp: the cubes through a growing circle
void ScrollStrip(DWORD t);                  // phase_scroller.cpp: a scroller repeating for ever
