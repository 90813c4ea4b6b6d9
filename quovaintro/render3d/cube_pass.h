// The cube phase's frame in its steps: pose the six cubes at an angle, fill the faces that
// turn towards the viewer into pixel memory, and the angle of the next frame.
#pragma once

#include <cstdint>

// Overwrites every cube's world matrix and vertices from the template, turned by `angle`
// (radians, about y and then x) about its own centre and moved to its place, and projects
// the vertices to the screen. Expects BuildCubes to have run.
void PoseCubes(float angle);

// Works out every face's normal from its projected corners, then fills the faces turned
// towards the viewer, in cube and face order, into bits and pitch: memory of at least
// 800 x 600 pixels. The span tables hold 600 rows each.
void FillFacingFaces(std::int32_t* spanMinX, std::int32_t* spanMaxX, std::uint8_t* bits, std::int32_t pitch);

// The spin angle for the next frame: the seconds in `elapsedMilliseconds`, in float.
float SpinAngleAfter(std::uint32_t elapsedMilliseconds);
