// The intro's phases in the order of the timeline, each in the file named beside it. A
// phase is called with the frame's tick t after the back buffer has been cleared.
#pragma once

#include "platform/win32/win32.h"

namespace render3d {
struct ScreenWindow;  // render3d/triangle_fill.h
}  // namespace render3d

void WipeInvite(DWORD t);   // phase_wipe.cpp, ticks 0-200: the invitation comes in from the left
void FadeInvite(DWORD t);   // phase_fade.cpp, ticks 201-249: the invitation fades to black
void DrawLineFan(DWORD t);  // phase_line_fan.cpp, ticks 250-350: crossing lines toggled into moire
void DrawBlobs(DWORD t);    // phase_blob_chain.cpp, ticks 351-454: eighty blue blobs on a curve
void PulseGlims(DWORD t);   // phase_pulse.cpp, ticks 457-571: two pictures cross-fading to and fro
void WobbleGlim1(DWORD t);  // phase_wobble.cpp, ticks 572-849: a picture with waving edges
void DrawCubes();           // phase_cubes.cpp, ticks 850-1199: six flat-shaded spinning cubes
void DrawCubesWithin(
    const render3d::ScreenWindow& window);  // phase_cubes.cpp: the same, only within the window
void IrisReveal(DWORD t);   // phase_iris.cpp, ticks 750-849: the cubes through a growing circle
void ScrollStrip(DWORD t);  // phase_scroller.cpp, ticks 1200 on: a scroller repeating every 900 ticks
