#include "quovaintro/render3d/cube_scene.h"

#include <cmath>
#include <cstdint>

using render3d::CubeCorners;
using render3d::CubeCount;
using render3d::CubeFaceCount;

MeshVertex CubeTemplate[CubeCorners];
MeshVertex CubeVertices[CubeCount][CubeCorners];
MeshFace CubeFaces[CubeCount][CubeFaceCount];
Matrix4 CubeWorld[CubeCount];
Matrix4 CubePlacement[CubeCount];

float FieldOfView = 3.1415927f * 0.25f;
float CameraFov = FieldOfView;
float FocalLength = float(800 / (2 * std::tan(double(CameraFov * 0.5f))));
Vector3 ViewVector{0.0f, 0.0f, 1.0f};

namespace {

const Vector3 CornerPositions[CubeCorners] = {
    {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, 1},
};

// Each corner order winds so that ComputeNormal points out of the cube.
struct FaceEntry {
  int corners[3];
  std::uint8_t red, green, blue;
};
const FaceEntry Faces[CubeFaceCount] = {
    {{0, 1, 2}, 150, 0, 250},                            // z = -1, towards the viewer when unrotated
    {{0, 2, 3}, 150, 0, 250}, {{3, 2, 6}, 0, 50, 250},   // x = -1
    {{3, 6, 7}, 0, 50, 250},  {{4, 7, 6}, 0, 100, 250},  // z = +1
    {{4, 6, 5}, 0, 100, 250}, {{0, 4, 5}, 0, 150, 250},  // x = +1
    {{0, 5, 1}, 0, 150, 250}, {{7, 4, 0}, 50, 0, 250},   // y = +1
    {{7, 0, 3}, 50, 0, 250},  {{5, 6, 2}, 100, 0, 250},  // y = -1
    {{5, 2, 1}, 100, 0, 250},
};

const Vector3 Placements[CubeCount] = {
    {-2, 4, 20}, {-4, 0, 20}, {2, 0, 20}, {-6, -4, 20}, {0, -4, 20}, {6, -4, 20},
};

}  // namespace

void BuildCubes() {
  for (int corner = 0; corner < CubeCorners; ++corner)
    CubeTemplate[corner].position = CornerPositions[corner];
  for (int cube = 0; cube < CubeCount; ++cube) {
    for (int face = 0; face < CubeFaceCount; ++face) {
      const FaceEntry& entry = Faces[face];
      MeshFace& target = CubeFaces[cube][face];
      for (int i = 0; i < 3; ++i) target.corners[i] = &CubeVertices[cube][entry.corners[i]];
      target.SetColour(entry.red, entry.green, entry.blue);
    }
    // Translated from the identity, so the offsets land in m[12], m[13], m[14]; the world
    // matrices of the cube pass rely on exactly that. Starting from a fresh identity keeps a
    // second start-up in the same process from translating twice.
    const Vector3& p = Placements[cube];
    CubePlacement[cube].SetIdentity();
    CubePlacement[cube].Translate(p.x, p.y, p.z);
  }
}
