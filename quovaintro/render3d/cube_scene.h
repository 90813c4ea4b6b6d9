// The cube phase's fixed scene: six cubes of 8 corners and 12 triangles each, their
// placements and world matrices, the template cube every frame starts from, and the camera.
#pragma once

#include "quovaintro/render3d/mesh.h"
#include "quovaintro/render3d/vector_math.h"

namespace render3d {

constexpr int CubeCount = 6;
constexpr int CubeCorners = 8;
constexpr int CubeFaceCount = 12;

}  // namespace render3d

extern MeshVertex CubeTemplate[render3d::CubeCorners];
extern MeshVertex CubeVertices[render3d::CubeCount][render3d::CubeCorners];
extern MeshFace CubeFaces[render3d::CubeCount][render3d::CubeFaceCount];
extern Matrix4 CubeWorld[render3d::CubeCount];
extern Matrix4 CubePlacement[render3d::CubeCount];

extern float FieldOfView;
extern float CameraFov;
extern float FocalLength;  // in pixels, for a display 800 pixels wide
extern Vector3 ViewVector;

// Sets the template corners, points every face at its own cube's vertices with its colour,
// and sets each placement to the identity translated to its cube's place.
void BuildCubes();
