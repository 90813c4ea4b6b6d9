// The cube phase's fixed scene: six cubes of 8 corners and 12 triangles each, their
// placements and world matrices, the template cube every frame starts from, and the camera.
#pragma once

#include "quovaintro/render3d/mesh.h"
#include "quovaintro/render3d/vector_math.h"

constexpr int CubeCount = 6;
constexpr int CubeCorners = 8;
constexpr int CubeFaceCount = 12;

extern MeshVertex CubeTemplate[CubeCorners];
extern MeshVertex CubeVertices[CubeCount][CubeCorners];
extern MeshFace CubeFaces[CubeCount][CubeFaceCount];
extern Matrix4 CubeWorld[CubeCount];
extern Matrix4 CubePlacement[CubeCount];

extern float FieldOfView;
extern float CameraFov;
extern float FocalLength;  // in pixels, for a display 800 pixels wide
extern Vector3 ViewVector;

// Sets the template corners, points every face at its own cube's vertices with its colour,
// and sets each placement to the identity translated to its cube's place.
void BuildCubes();
