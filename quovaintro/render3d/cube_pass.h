// One frame of the cube phase: six cubes spinning in step about their own centres,
// flat-shaded on black, drawn straight into Gfx's back buffer.
#pragma once

// The angle of the next frame's spin in radians: the seconds since StartTime at the end of
// the frame before, 0 before the first frame.
extern float SpinAngle;

// Poses the cubes from the template, projects them, culls faces turned away from the viewer
// and fills the rest in cube and face order. Expects BuildCubes to have run and the back
// buffer to be unlocked; leaves it unlocked.
void DrawCubes();
