// The cube phase's frame in its steps: pose the six cubes at an angle, find the faces that
// turn towards the viewer, draw them on black within a window of the screen, and the angle
// of the next frame.
#pragma once

#include <cstdint>

#include "quovaintro/render3d/cube_scene.h"
#include "quovaintro/render3d/triangle_fill.h"

namespace render3d {

// Overwrites every cube's world matrix and vertices from the template, turned by `angle`
// (radians, about y and then x) about its own centre and moved to its place, and projects
// the vertices to the screen. Expects BuildCubes to have run.
void PoseCubes(float angle);

// The faces turned towards the viewer, in cube and face order, ready to fill.
struct FacingFaces {
  PreparedTriangle triangles[CubeCount * CubeFaceCount];
  int count = 0;
};

// Works out every face's normal from its projected corners and keeps the faces turned
// towards the viewer.
FacingFaces FindFacingFaces();

// The cubes within the window's columns: black and over it the facing faces in their
// order, into bits and pitch, memory of at least 800 x 600 pixels. Pixels outside the window
// are not touched. The span tables hold 600 rows each.
void DrawFacingFaces(const FacingFaces& faces, const ScreenWindow& window, std::int32_t* spanMinX,
                     std::int32_t* spanMaxX, std::uint8_t* bits, std::int32_t pitch);

// The spin angle for the next frame: the seconds in `elapsedMilliseconds`, in float.
float SpinAngleAfter(std::uint32_t elapsedMilliseconds);

}  // namespace render3d
